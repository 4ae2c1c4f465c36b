/*
 * Sets up the SMGH buff, whose row also names two parts, "rw0011" and "rw00111".
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillSMGH final : public base::SkillBaseBuff {
public:
    SkillSMGH() : SkillBaseBuff(buffRow("SMGH")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillSMGH"; }
};

}
