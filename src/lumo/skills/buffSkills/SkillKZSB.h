/*
 * Sets up the KZSB buff; the key here must match the table entry letter for letter.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillKZSB final : public base::SkillBaseBuff {
public:
    SkillKZSB() : SkillBaseBuff(buffRow("KZSB")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillKZSB"; }
};

}
