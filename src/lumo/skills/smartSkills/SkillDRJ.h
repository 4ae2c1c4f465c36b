/*
 * Plays the smart skill of row DRJ, passing that row to the shared base.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillDRJ final : public base::SkillBaseSmart {
public:
    SkillDRJ() : SkillBaseSmart(smartRow("DRJ")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillDRJ"; }
};

}
