/*
 * Plays the XMZX row, which keeps the base scale and adds the target's body at rw022.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillXMZX final : public base::SkillBaseFullScreenDan {
public:
    SkillXMZX() : SkillBaseFullScreenDan(danRow("XMZX")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillXMZX"; }
};

}
