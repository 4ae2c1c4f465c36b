/*
 * Plays the DZQ row, which has the base scale alone and adds no caster or target body.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillDZQ final : public base::SkillBaseFullScreenDan {
public:
    SkillDZQ() : SkillBaseFullScreenDan(danRow("DZQ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillDZQ"; }
};

}
