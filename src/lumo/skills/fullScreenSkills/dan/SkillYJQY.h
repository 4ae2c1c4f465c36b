/*
 * Plays the YJQY row, which mirrors two elements, fits two more and turns its last flag off.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillYJQY final : public base::SkillBaseFullScreenDan {
public:
    SkillYJQY() : SkillBaseFullScreenDan(danRow("YJQY")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillYJQY"; }
};

}
