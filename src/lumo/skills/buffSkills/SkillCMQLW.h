/*
 * Sets up the CMQLW buff by handing its table row to the shared base class.
 */
#pragma once

#include "lumo/skills/buffSkills/BuffSkillRows.h"

namespace lumo::skills::buffSkills {

class SkillCMQLW final : public base::SkillBaseBuff {
public:
    SkillCMQLW() : SkillBaseBuff(buffRow("CMQLW")) { }
    std::string className() const override { return "lumo.skills.buffSkills::SkillCMQLW"; }
};

}
