/*
 * Plays the WFLYZT row, which mirrors rw01 and rw011 as FXNZS does and differs in its numbers.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillWFLYZT final : public base::SkillBaseFullScreenDan {
public:
    SkillWFLYZT() : SkillBaseFullScreenDan(danRow("WFLYZT")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillWFLYZT"; }
};

}
