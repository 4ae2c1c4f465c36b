/*
 * Plays the EMFJ group row, of kind Plain, so all that sets it apart is table data.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillEMFJ final : public base::SkillBaseFullScreenQun {
public:
    SkillEMFJ() : SkillBaseFullScreenQun(qunRow("SkillEMFJ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillEMFJ"; }
};

}
