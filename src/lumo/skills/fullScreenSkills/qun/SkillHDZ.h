/*
 * Plays the HDZ group row, of kind OwnScales, whose eight element entries come from hdzScales.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillHDZ final : public base::SkillBaseFullScreenQun {
public:
    SkillHDZ() : SkillBaseFullScreenQun(qunRow("SkillHDZ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillHDZ"; }
};

}
