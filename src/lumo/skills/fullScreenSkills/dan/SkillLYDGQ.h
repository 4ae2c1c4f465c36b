/*
 * Plays the LYDGQ row, found by key during construction; it has only the base scale entry.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillLYDGQ final : public base::SkillBaseFullScreenDan {
public:
    SkillLYDGQ() : SkillBaseFullScreenDan(danRow("LYDGQ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillLYDGQ"; }
};

}
