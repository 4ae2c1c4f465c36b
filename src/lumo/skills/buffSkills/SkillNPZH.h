/*
 * Sets up the NPZH buff by giving the base class the row stored under that key.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillNPZH final : public base::SkillBaseBuff {
public:
    SkillNPZH() : SkillBaseBuff(buffRow("NPZH")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillNPZH"; }
};

}
