/*
 * Sets up the TTGF buff by passing its table row to the base; only className() is overridden.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillTTGF final : public base::SkillBaseBuff {
public:
    SkillTTGF() : SkillBaseBuff(buffRow("TTGF")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillTTGF"; }
};

}
