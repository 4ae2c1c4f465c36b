/*
 * Sets up the GMJWQ buff by passing the row found under that key to the base.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillGMJWQ final : public base::SkillBaseBuff {
public:
    SkillGMJWQ() : SkillBaseBuff(buffRow("GMJWQ")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillGMJWQ"; }
};

}
