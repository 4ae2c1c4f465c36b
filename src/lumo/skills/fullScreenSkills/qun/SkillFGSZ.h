/*
 * Plays the FGSZ group row, of kind Plain, the first entry that the table search comes to.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillFGSZ final : public base::SkillBaseFullScreenQun {
public:
    SkillFGSZ() : SkillBaseFullScreenQun(qunRow("SkillFGSZ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillFGSZ"; }
};

}
