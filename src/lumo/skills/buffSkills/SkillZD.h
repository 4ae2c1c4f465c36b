/*
 * Sets up the ZD buff; its two-letter key is matched in full against the table rows.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillZD final : public base::SkillBaseBuff {
public:
    SkillZD() : SkillBaseBuff(buffRow("ZD")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillZD"; }
};

}
