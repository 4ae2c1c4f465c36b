/*
 * Plays the LJKJ row, which mirrors rw01 and rw011 and ends its lists with three names.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillLJKJ final : public base::SkillBaseFullScreenDan {
public:
    SkillLJKJ() : SkillBaseFullScreenDan(danRow("LJKJ")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillLJKJ"; }
};

}
