/*
 * Plays the group row with clip key ZZB, a key that the single-target SkillZZB uses as well.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillZZB2 final : public base::SkillBaseFullScreenQun {
public:
    SkillZZB2() : SkillBaseFullScreenQun(qunRow("SkillZZB2")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillZZB2"; }
};

}
