/*
 * Plays the YSDJ group row, of kind CentredBody, whose first number, 51, is matched only by
 * SkillZZB2.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillYSDJ final : public base::SkillBaseFullScreenQun {
public:
    SkillYSDJ() : SkillBaseFullScreenQun(qunRow("SkillYSDJ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillYSDJ"; }
};

}
