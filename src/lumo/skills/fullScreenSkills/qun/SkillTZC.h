/*
 * Plays the TZC group row, of kind Plain, which is listed after the EffectLeaves block.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillTZC final : public base::SkillBaseFullScreenQun {
public:
    SkillTZC() : SkillBaseFullScreenQun(qunRow("SkillTZC")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillTZC"; }
};

}
