/*
 * Plays the smart skill of row HYX by handing it to the base constructor.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillHYX final : public base::SkillBaseSmart {
public:
    SkillHYX() : SkillBaseSmart(smartRow("HYX")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillHYX"; }
};

}
