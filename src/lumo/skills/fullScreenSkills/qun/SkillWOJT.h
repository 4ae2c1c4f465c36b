/*
 * Plays the WOJT group row, of kind EffectLeaves, differing from WFLJ only in names and clip key.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillWOJT final : public base::SkillBaseFullScreenQun {
public:
    SkillWOJT() : SkillBaseFullScreenQun(qunRow("SkillWOJT")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillWOJT"; }
};

}
