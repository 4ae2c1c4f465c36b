/*
 * Plays the XJDFC group row, the only one in the table that is of kind MirroredCycle.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillXJDFC final : public base::SkillBaseFullScreenQun {
public:
    SkillXJDFC() : SkillBaseFullScreenQun(qunRow("SkillXJDFC")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillXJDFC"; }
};

}
