/*
 * Plays the XFS group row, of kind Plain, with the lowest first number in the table, 5.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillXFS final : public base::SkillBaseFullScreenQun {
public:
    SkillXFS() : SkillBaseFullScreenQun(qunRow("SkillXFS")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillXFS"; }
};

}
