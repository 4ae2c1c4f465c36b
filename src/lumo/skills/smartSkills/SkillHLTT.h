/*
 * Plays the smart skill of row HLTT and reports its package-qualified class name.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillHLTT final : public base::SkillBaseSmart {
public:
    SkillHLTT() : SkillBaseSmart(smartRow("HLTT")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillHLTT"; }
};

}
