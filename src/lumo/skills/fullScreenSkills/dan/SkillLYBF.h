/*
 * Plays the LYBF row, which uses the base scale alone and adds neither caster nor target.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillLYBF final : public base::SkillBaseFullScreenDan {
public:
    SkillLYBF() : SkillBaseFullScreenDan(danRow("LYBF")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillLYBF"; }
};

}
