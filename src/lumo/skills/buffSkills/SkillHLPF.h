/*
 * Sets up the HLPF buff from the last row of the table, found by key, not position.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillHLPF final : public base::SkillBaseBuff {
public:
    SkillHLPF() : SkillBaseBuff(buffRow("HLPF")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillHLPF"; }
};

}
