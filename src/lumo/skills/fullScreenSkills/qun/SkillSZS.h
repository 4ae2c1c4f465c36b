/*
 * Plays the SZS group row, of kind EffectLeaves, taking its numbers 15 and 5 from the table.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillSZS final : public base::SkillBaseFullScreenQun {
public:
    SkillSZS() : SkillBaseFullScreenQun(qunRow("SkillSZS")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillSZS"; }
};

}
