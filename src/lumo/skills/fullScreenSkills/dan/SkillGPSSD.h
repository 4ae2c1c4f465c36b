#pragma once

#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

namespace lumo::skills::fullScreenSkills::dan {

// Lives with the single-target skills but plays as a group skill whose opening leaves the stage
// when its cycle starts.
class SkillGPSSD final : public base::SkillBaseFullScreenQun {
public:
    SkillGPSSD() : SkillBaseFullScreenQun(qun::qunRow("SkillGPSSD")) { }
    std::string className() const override { return "lumo.skills.fullScreenSkills.dan::SkillGPSSD"; }
};

}
