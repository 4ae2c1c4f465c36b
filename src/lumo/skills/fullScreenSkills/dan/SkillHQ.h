/*
 * Plays the single-target HQ row; the group skill SkillHQ2 uses the same key in another table.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillHQ final : public base::SkillBaseFullScreenDan {
public:
    SkillHQ() : SkillBaseFullScreenDan(danRow("HQ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillHQ"; }
};

}
