/*
 * Plays the NNLX group row, of kind EffectLeaves; construction throws if the table has no such
 * name.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillNNLX final : public base::SkillBaseFullScreenQun {
public:
    SkillNNLX() : SkillBaseFullScreenQun(qunRow("SkillNNLX")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillNNLX"; }
};

}
