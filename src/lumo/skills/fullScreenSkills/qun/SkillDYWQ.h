/*
 * Plays the DYWQ group row, of kind EffectLeaves, handing it to the base that runs the skill.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillDYWQ final : public base::SkillBaseFullScreenQun {
public:
    SkillDYWQ() : SkillBaseFullScreenQun(qunRow("SkillDYWQ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillDYWQ"; }
};

}
