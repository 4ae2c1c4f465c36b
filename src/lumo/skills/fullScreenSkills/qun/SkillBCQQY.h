/*
 * Plays the BCQQY group row, of kind TwoBodies, which needs no element list of its own.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillBCQQY final : public base::SkillBaseFullScreenQun {
public:
    SkillBCQQY() : SkillBaseFullScreenQun(qunRow("SkillBCQQY")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillBCQQY"; }
};

}
