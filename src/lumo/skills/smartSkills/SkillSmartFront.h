#pragma once

#include "lumo/skills/base/SkillBaseSmart.h"

namespace lumo::skills::smartSkills {

// The name banner played before a single-target attack: a common clip showing the attack's
// name picture twice, never mirrored to the eye.
class SkillSmartFront final : public base::SkillBaseSmart {
public:
    explicit SkillSmartFront(std::string skillResKey);

    std::string className() const override { return "lumo.skills.smartSkills::SkillSmartFront"; }

    battle::ResNeedList resNeedVec() override;
    void createMC() override;
    bool toShowTfDamage() const override { return false; }
    vexil::ReplaceMap replaceObj() override;

    static std::string skillNamePngResUrl();
    static std::string skillNameXmlResUrl();
    runtime::Ref<engine::display::Sprite> getSkillNameReplaceObj();

private:
    std::string _skillResKey;
};

}
