/*
 * Feeds the "QLQJ" row to the shared attack base and overrides nothing but the class name.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillQLQJ final : public base::SkillBaseSmart {
public:
    SkillQLQJ() : SkillBaseSmart(smartRow("QLQJ")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillQLQJ"; }
};

}
