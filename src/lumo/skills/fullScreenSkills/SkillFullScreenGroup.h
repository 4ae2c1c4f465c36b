#pragma once

#include "lumo/skills/base/SkillWrapper.h"

namespace lumo::skills::fullScreenSkills {

class SkillFullScreenFront;

// Every full-screen skill as one: the black intro with the caster's body, then the skill.
class SkillFullScreenGroup final : public base::SkillWrapper<base::SkillBase> {
public:
    explicit SkillFullScreenGroup(int32_t skillId);
    ~SkillFullScreenGroup() override;

    std::string className() const override { return "lumo.skills.fullScreenSkills::SkillFullScreenGroup"; }

    // The wrapped skill's kind (2 or 3), so the round lays out its damages as for that skill.
    int32_t skillType() const override;
    void start() override;
    void stop() override;
    bool noNeedToTurnDirection() const { return false; }

    const runtime::Ref<SkillFullScreenFront>& skillFullScreenFront() const { return _skillFullScreenFront; }
    const runtime::Ref<base::SkillBase>& skill() const { return _skill; }

protected:
    base::SkillBase* front() const override;
    base::SkillBase* inner() const override;
    bool innerMayFollow() const override { return _running && !_stopping; }

private:
    runtime::Ref<SkillFullScreenFront> _skillFullScreenFront;
    runtime::Ref<base::SkillBase> _skill;
    bool _stopping = false;
};

}
