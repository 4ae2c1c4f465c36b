/*
 * Plays the XCFD row; a key that danRow cannot find would make this constructor throw.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillXCFD final : public base::SkillBaseFullScreenDan {
public:
    SkillXCFD() : SkillBaseFullScreenDan(danRow("XCFD")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillXCFD"; }
};

}
