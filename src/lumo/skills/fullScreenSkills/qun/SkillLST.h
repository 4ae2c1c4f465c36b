/*
 * Plays the LST group row, of kind EffectLeaves, with the same numbers as LSYB and GQJDL.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillLST final : public base::SkillBaseFullScreenQun {
public:
    SkillLST() : SkillBaseFullScreenQun(qunRow("SkillLST")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillLST"; }
};

}
