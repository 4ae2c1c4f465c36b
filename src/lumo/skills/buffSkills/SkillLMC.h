/*
 * Sets up the LMC buff from its table row, with no behaviour of its own added.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillLMC final : public base::SkillBaseBuff {
public:
    SkillLMC() : SkillBaseBuff(buffRow("LMC")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillLMC"; }
};

}
