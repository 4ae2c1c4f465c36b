/*
 * Plays the FXNZS row, which mirrors rw01 and rw011 and adds the caster's body at rw011.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillFXNZS final : public base::SkillBaseFullScreenDan {
public:
    SkillFXNZS() : SkillBaseFullScreenDan(danRow("FXNZS")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillFXNZS"; }
};

}
