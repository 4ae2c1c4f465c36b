/*
 * Plays the WZBQ group row, of kind OwnScales, whose thirteen entries wzbqScales builds partly in
 * a loop.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillWZBQ final : public base::SkillBaseFullScreenQun {
public:
    SkillWZBQ() : SkillBaseFullScreenQun(qunRow("SkillWZBQ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillWZBQ"; }
};

}
