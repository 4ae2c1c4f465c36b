/*
 * Runs the "LDYWQ" single-target attack entirely on the shared base class, set up from that key's
 * table row.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillLDYWQ final : public base::SkillBaseSmart {
public:
    SkillLDYWQ() : SkillBaseSmart(smartRow("LDYWQ")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillLDYWQ"; }
};

}
