/*
 * Plays the smart skill of row HQ; its package separates it from the full-screen SkillHQ.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillHQ final : public base::SkillBaseSmart {
public:
    SkillHQ() : SkillBaseSmart(smartRow("HQ")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillHQ"; }
};

}
