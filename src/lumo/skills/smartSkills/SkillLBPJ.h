/*
 * Binds the shared single-target attack behaviour to the "LBPJ" table row; only the reported class
 * name is added.
 */
#pragma once

#include "lumo/skills/smartSkills/SmartSkillRows.h"

namespace lumo::skills::smartSkills {

class SkillLBPJ final : public base::SkillBaseSmart {
public:
    SkillLBPJ() : SkillBaseSmart(smartRow("LBPJ")) { }
    std::string className() const override { return "lumo.skills.smartSkills::SkillLBPJ"; }
};

}
