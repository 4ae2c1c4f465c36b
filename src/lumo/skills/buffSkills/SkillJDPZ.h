/*
 * Sets up the JDPZ buff by looking up its row each time an object is constructed.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillJDPZ final : public base::SkillBaseBuff {
public:
    SkillJDPZ() : SkillBaseBuff(buffRow("JDPZ")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillJDPZ"; }
};

}
