/*
 * Plays the THSQ row, which stops after its numbers, so every list in it stays default.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillTHSQ final : public base::SkillBaseFullScreenDan {
public:
    SkillTHSQ() : SkillBaseFullScreenDan(danRow("THSQ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillTHSQ"; }
};

}
