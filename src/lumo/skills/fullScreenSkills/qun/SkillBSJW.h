/*
 * Plays the BSJW group row, an EffectLeaves one that has 24 as its second number, like MJYZ.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillBSJW final : public base::SkillBaseFullScreenQun {
public:
    SkillBSJW() : SkillBaseFullScreenQun(qunRow("SkillBSJW")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillBSJW"; }
};

}
