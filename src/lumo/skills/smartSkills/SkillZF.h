/*
 * Gives the shared single-target attack base its "ZF" row; no other behaviour is defined here.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillZF final : public base::SkillBaseSmart {
public:
    SkillZF() : SkillBaseSmart(smartRow("ZF")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillZF"; }
};

}
