/*
 * Plays the single-target ZZB row, with two mirrored and six fitted elements and an added caster.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillZZB final : public base::SkillBaseFullScreenDan {
public:
    SkillZZB() : SkillBaseFullScreenDan(danRow("ZZB")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillZZB"; }
};

}
