/*
 * Plays the smart skill of row FLHY, looked up while the base is constructed.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillFLHY final : public base::SkillBaseSmart {
public:
    SkillFLHY() : SkillBaseSmart(smartRow("FLHY")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillFLHY"; }
};

}
