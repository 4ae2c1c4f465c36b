/*
 * Plays the smart skill of row JZSJ, which smartRow looks up at each construction.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillJZSJ final : public base::SkillBaseSmart {
public:
    SkillJZSJ() : SkillBaseSmart(smartRow("JZSJ")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillJZSJ"; }
};

}
