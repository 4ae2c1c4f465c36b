/*
 * Plays the ZQHL row, which mirrors rw01 and rw011 and names zhiq and zhiq01 last.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillZQHL final : public base::SkillBaseFullScreenDan {
public:
    SkillZQHL() : SkillBaseFullScreenDan(danRow("ZQHL")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillZQHL"; }
};

}
