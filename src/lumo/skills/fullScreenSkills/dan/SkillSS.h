/*
 * Plays the SS row; its key also begins SSD, but the lookup matches only whole keys.
 */
#pragma once

#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

class SkillSS final : public base::SkillBaseFullScreenDan {
public:
    SkillSS() : SkillBaseFullScreenDan(danRow("SS")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillSS"; }
};

}
