/*
 * Sets up the WLKH buff from a key-only row, so the row's remaining fields stay at default.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillWLKH final : public base::SkillBaseBuff {
public:
    SkillWLKH() : SkillBaseBuff(buffRow("WLKH")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillWLKH"; }
};

}
