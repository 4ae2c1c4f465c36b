/*
 * Plays the DYHTC group row, of kind Plain; renaming the class means changing its table entry too.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillDYHTC final : public base::SkillBaseFullScreenQun {
public:
    SkillDYHTC() : SkillBaseFullScreenQun(qunRow("SkillDYHTC")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillDYHTC"; }
};

}
