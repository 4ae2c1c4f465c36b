/*
 * Plays the WTS group row, of kind EffectLeaves, with the lowest second number in the table, 2.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillWTS final : public base::SkillBaseFullScreenQun {
public:
    SkillWTS() : SkillBaseFullScreenQun(qunRow("SkillWTS")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillWTS"; }
};

}
