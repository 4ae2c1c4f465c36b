/*
 * Plays the LSYB group row, of kind EffectLeaves; only its names and clip key differ from LST.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillLSYB final : public base::SkillBaseFullScreenQun {
public:
    SkillLSYB() : SkillBaseFullScreenQun(qunRow("SkillLSYB")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillLSYB"; }
};

}
