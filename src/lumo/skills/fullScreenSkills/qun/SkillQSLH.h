/*
 * Plays the QSLH group row, of kind Plain, and reports a package-qualified name unlike its lookup
 * name.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillQSLH final : public base::SkillBaseFullScreenQun {
public:
    SkillQSLH() : SkillBaseFullScreenQun(qunRow("SkillQSLH")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillQSLH"; }
};

}
