/*
 * Plays the MJYZ group row, an EffectLeaves one whose second number is 24, as in the Plain rows.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillMJYZ final : public base::SkillBaseFullScreenQun {
public:
    SkillMJYZ() : SkillBaseFullScreenQun(qunRow("SkillMJYZ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillMJYZ"; }
};

}
