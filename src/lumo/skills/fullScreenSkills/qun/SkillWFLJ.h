/*
 * Plays the WFLJ group row, of kind EffectLeaves; WOJT and SWXX have the same kind and numbers.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillWFLJ final : public base::SkillBaseFullScreenQun {
public:
    SkillWFLJ() : SkillBaseFullScreenQun(qunRow("SkillWFLJ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillWFLJ"; }
};

}
