/*
 * Sets up the ZSZL buff, taking its configuration from the table row instead of from code here.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillZSZL final : public base::SkillBaseBuff {
public:
    SkillZSZL() : SkillBaseBuff(buffRow("ZSZL")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillZSZL"; }
};

}
