/*
 * Takes its settings from the "ZWZ" row and its behaviour from the shared attack base.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillZWZ final : public base::SkillBaseSmart {
public:
    SkillZWZ() : SkillBaseSmart(smartRow("ZWZ")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillZWZ"; }
};

}
