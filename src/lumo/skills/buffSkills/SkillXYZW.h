/*
 * Sets up the XYZW buff by resolving its table row before the base class is constructed.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillXYZW final : public base::SkillBaseBuff {
public:
    SkillXYZW() : SkillBaseBuff(buffRow("XYZW")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillXYZW"; }
};

}
