/*
 * Sets up the MYQH buff; changes to its data belong in the table row, not here.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillMYQH final : public base::SkillBaseBuff {
public:
    SkillMYQH() : SkillBaseBuff(buffRow("MYQH")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillMYQH"; }
};

}
