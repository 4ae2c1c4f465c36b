/*
 * Plays the smart skill of row FLP, with no behaviour of its own here.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillFLP final : public base::SkillBaseSmart {
public:
    SkillFLP() : SkillBaseSmart(smartRow("FLP")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillFLP"; }
};

}
