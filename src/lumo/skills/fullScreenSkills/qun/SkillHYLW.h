/*
 * Plays the HYLW group row, of kind EffectLeaves, found by the short name and not the clip key.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillHYLW final : public base::SkillBaseFullScreenQun {
public:
    SkillHYLW() : SkillBaseFullScreenQun(qunRow("SkillHYLW")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillHYLW"; }
};

}
