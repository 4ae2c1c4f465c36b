/*
 * Sets up the SDSL buff; without a matching row, constructing one throws a runtime::Error.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillSDSL final : public base::SkillBaseBuff {
public:
    SkillSDSL() : SkillBaseBuff(buffRow("SDSL")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillSDSL"; }
};

}
