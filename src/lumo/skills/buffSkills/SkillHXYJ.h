/*
 * Sets up the HXYJ buff; its row gives a key alone and leaves the other fields at default.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillHXYJ final : public base::SkillBaseBuff {
public:
    SkillHXYJ() : SkillBaseBuff(buffRow("HXYJ")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillHXYJ"; }
};

}
