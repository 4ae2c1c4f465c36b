/*
 * Plays the GZ row, with the same mirrored elements and added caster as FXNZS but other numbers.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillGZ final : public base::SkillBaseFullScreenDan {
public:
    SkillGZ() : SkillBaseFullScreenDan(danRow("GZ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillGZ"; }
};

}
