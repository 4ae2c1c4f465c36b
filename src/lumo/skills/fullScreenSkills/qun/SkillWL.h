/*
 * Plays the WL group row; whole-name matching keeps it apart from SkillWLHK, which starts alike.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillWL final : public base::SkillBaseFullScreenQun {
public:
    SkillWL() : SkillBaseFullScreenQun(qunRow("SkillWL")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillWL"; }
};

}
