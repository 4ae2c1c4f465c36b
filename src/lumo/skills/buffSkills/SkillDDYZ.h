/*
 * Sets up the DDYZ buff from its table row; the class itself adds only its name.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillDDYZ final : public base::SkillBaseBuff {
public:
    SkillDDYZ() : SkillBaseBuff(buffRow("DDYZ")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillDDYZ"; }
};

}
