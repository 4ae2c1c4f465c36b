/*
 * Plays the NL row, which joins the base scale with seven fitted elements and adds the target.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillNL final : public base::SkillBaseFullScreenDan {
public:
    SkillNL() : SkillBaseFullScreenDan(danRow("NL")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillNL"; }
};

}
