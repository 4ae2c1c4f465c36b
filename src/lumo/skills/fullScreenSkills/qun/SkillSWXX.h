/*
 * Plays the SWXX group row, of kind EffectLeaves, with the same numbers as WFLJ and WOJT.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillSWXX final : public base::SkillBaseFullScreenQun {
public:
    SkillSWXX() : SkillBaseFullScreenQun(qunRow("SkillSWXX")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillSWXX"; }
};

}
