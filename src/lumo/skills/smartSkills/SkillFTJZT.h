/*
 * Plays the smart skill of row FTJZT; the lookup key leaves out the Skill prefix.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillFTJZT final : public base::SkillBaseSmart {
public:
    SkillFTJZT() : SkillBaseSmart(smartRow("FTJZT")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillFTJZT"; }
};

}
