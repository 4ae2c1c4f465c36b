/*
 * Plays the DTGGX row, which gives only its key and three numbers and leaves the rest default.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillDTGGX final : public base::SkillBaseFullScreenDan {
public:
    SkillDTGGX() : SkillBaseFullScreenDan(danRow("DTGGX")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillDTGGX"; }
};

}
