/*
 * Sets up the WY buff; the lookup compares whole keys, so the short name cannot match another row.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillWY final : public base::SkillBaseBuff {
public:
    SkillWY() : SkillBaseBuff(buffRow("WY")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillWY"; }
};

}
