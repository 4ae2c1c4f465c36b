/*
 * Configures the shared single-target attack with row "QD"; a missing row would make construction
 * throw.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillQD final : public base::SkillBaseSmart {
public:
    SkillQD() : SkillBaseSmart(smartRow("QD")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillQD"; }
};

}
