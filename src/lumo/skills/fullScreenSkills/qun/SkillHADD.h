/*
 * Plays the HADD group row, of kind TwoBodies, a kind it shares with BCQQY and SkillZZB2.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillHADD final : public base::SkillBaseFullScreenQun {
public:
    SkillHADD() : SkillBaseFullScreenQun(qunRow("SkillHADD")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillHADD"; }
};

}
