/*
 * Plays the LZPHJ row, one of the short ones that list no scales, bodies or names.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillLZPHJ final : public base::SkillBaseFullScreenDan {
public:
    SkillLZPHJ() : SkillBaseFullScreenDan(danRow("LZPHJ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillLZPHJ"; }
};

}
