/*
 * Plays the smart skill of row JCJS, a key one must not confuse with JCSZ.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillJCJS final : public base::SkillBaseSmart {
public:
    SkillJCJS() : SkillBaseSmart(smartRow("JCJS")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillJCJS"; }
};

}
