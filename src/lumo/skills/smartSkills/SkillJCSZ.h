/*
 * Plays the smart skill of row JCSZ, supplying the base with data and a name.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillJCSZ final : public base::SkillBaseSmart {
public:
    SkillJCSZ() : SkillBaseSmart(smartRow("JCSZ")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillJCSZ"; }
};

}
