/*
 * Plays the smart skill of row JFZJ, leaving the playing itself to the base.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillJFZJ final : public base::SkillBaseSmart {
public:
    SkillJFZJ() : SkillBaseSmart(smartRow("JFZJ")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillJFZJ"; }
};

}
