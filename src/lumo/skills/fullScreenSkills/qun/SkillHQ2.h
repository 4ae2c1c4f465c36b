/*
 * Plays the group row with clip key HQ, using two element entries built by hq2Scales.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillHQ2 final : public base::SkillBaseFullScreenQun {
public:
    SkillHQ2() : SkillBaseFullScreenQun(qunRow("SkillHQ2")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillHQ2"; }
};

}
