#pragma once

#include "lumo/skills/base/SkillBaseFullScreenDan.h"

namespace lumo::skills::fullScreenSkills {

// The black intro before every full-screen skill, showing the caster's body; it fills the
// stage and is mirrored for the left-hand caster.
class SkillFullScreenFront final : public base::SkillBaseFullScreenDan {
public:
    static std::string RES_URL_XML();
    static std::string RES_URL_PNG();

    SkillFullScreenFront();

    std::string className() const override { return "lumo.skills.fullScreenSkills::SkillFullScreenFront"; }

    battle::ResNeedList resNeedVec() override;
    void createMC() override;
    vexil::ReplaceMap replaceObj() override;
    vexil::ScaleList scaleObject() override { return {}; }
    runtime::Ref<engine::display::Sprite> getBlackObj();
};

}
