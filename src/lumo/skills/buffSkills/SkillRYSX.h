/*
 * Sets up the RYSX buff from the first table row, which holds nothing but the key.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillRYSX final : public base::SkillBaseBuff {
public:
    SkillRYSX() : SkillBaseBuff(buffRow("RYSX")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillRYSX"; }
};

}
