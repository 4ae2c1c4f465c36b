/*
 * Plays the LJSLJ row, whose second mirrored element, also the caster's place, is rw012 and not
 * rw011.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillLJSLJ final : public base::SkillBaseFullScreenDan {
public:
    SkillLJSLJ() : SkillBaseFullScreenDan(danRow("LJSLJ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillLJSLJ"; }
};

}
