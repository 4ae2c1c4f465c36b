/*
 * Sets up the KFHEM buff, whose row also names "rw001" and sets the flag to true.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillKFHEM final : public base::SkillBaseBuff {
public:
    SkillKFHEM() : SkillBaseBuff(buffRow("KFHEM")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillKFHEM"; }
};

}
