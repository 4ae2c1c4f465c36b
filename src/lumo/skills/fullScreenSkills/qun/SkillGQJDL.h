/*
 * Plays the GQJDL group row, which matches LST and LSYB in everything but its names and clips.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::qun {

class SkillGQJDL final : public base::SkillBaseFullScreenQun {
public:
    SkillGQJDL() : SkillBaseFullScreenQun(qunRow("SkillGQJDL")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.qun::SkillGQJDL"; }
};

}
