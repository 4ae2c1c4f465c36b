/*
 * Plays the smart skill whose row smartRow finds under BFSTP; the class adds only its name.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillBFSTP final : public base::SkillBaseSmart {
public:
    SkillBFSTP() : SkillBaseSmart(smartRow("BFSTP")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillBFSTP"; }
};

}
