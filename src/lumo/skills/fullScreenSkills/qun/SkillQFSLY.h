/*
 * Plays the QFSLY group row, of kind Plain, whose two numbers are both 24, as for SkillBHSD.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillQFSLY final : public base::SkillBaseFullScreenQun {
public:
    SkillQFSLY() : SkillBaseFullScreenQun(qunRow("SkillQFSLY")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillQFSLY"; }
};

}
