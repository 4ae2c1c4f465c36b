/*
 * Plays the SD row, the only one whose scales are Offset entries written out with their numbers.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillSD final : public base::SkillBaseFullScreenDan {
public:
    SkillSD() : SkillBaseFullScreenDan(danRow("SD")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillSD"; }
};

}
