/*
 * Plays the group row whose clip key is BHSJ, although the class and lookup name say BHSD.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillBHSD final : public base::SkillBaseFullScreenQun {
public:
    SkillBHSD() : SkillBaseFullScreenQun(qunRow("SkillBHSD")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillBHSD"; }
};

}
