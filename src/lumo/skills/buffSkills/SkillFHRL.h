/*
 * Sets up the FHRL buff; the row lookup throws if the table loses that key.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillFHRL final : public base::SkillBaseBuff {
public:
    SkillFHRL() : SkillBaseBuff(buffRow("FHRL")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillFHRL"; }
};

}
