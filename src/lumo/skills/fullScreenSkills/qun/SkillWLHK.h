/*
 * Plays the WLHK group row, of kind CentredBody, where the similarly named SkillWL is Plain.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillWLHK final : public base::SkillBaseFullScreenQun {
public:
    SkillWLHK() : SkillBaseFullScreenQun(qunRow("SkillWLHK")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillWLHK"; }
};

}
