/*
 * Sets up a single-target attack from the "PLZJ" row, leaving playback to the shared base.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillPLZJ final : public base::SkillBaseSmart {
public:
    SkillPLZJ() : SkillBaseSmart(smartRow("PLZJ")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillPLZJ"; }
};

}
