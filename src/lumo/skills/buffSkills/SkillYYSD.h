/*
 * Sets up the YYSD buff from its table row and reports its own class name.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillYYSD final : public base::SkillBaseBuff {
public:
    SkillYYSD() : SkillBaseBuff(buffRow("YYSD")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillYYSD"; }
};

}
