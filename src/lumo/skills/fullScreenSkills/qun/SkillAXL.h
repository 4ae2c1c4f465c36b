/*
 * Plays the AXL group row, of kind CentredBody, looked up by this class's short name.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillAXL final : public base::SkillBaseFullScreenQun {
public:
    SkillAXL() : SkillBaseFullScreenQun(qunRow("SkillAXL")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillAXL"; }
};

}
