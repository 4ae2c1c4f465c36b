#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

// The plain attack: no banner, its number red in the label font.
class SkillCommonAttack final : public base::SkillBaseSmart {
public:
    SkillCommonAttack() : SkillBaseSmart(smartRow("CommonAttack")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillCommonAttack"; }
};

}
