/*
 * Plays the MJTEH group row, of kind EffectLeaves, with the numbers 22 and 8 that LST also has.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillMJTEH final : public base::SkillBaseFullScreenQun {
public:
    SkillMJTEH() : SkillBaseFullScreenQun(qunRow("SkillMJTEH")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillMJTEH"; }
};

}
