/*
 * Plays the SSD row, whose single scale entry fits the element dadi, with no body added.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillSSD final : public base::SkillBaseFullScreenDan {
public:
    SkillSSD() : SkillBaseFullScreenDan(danRow("SSD")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillSSD"; }
};

}
