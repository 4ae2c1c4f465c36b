/*
 * Declares the skill that wraps a banner and an attack for the shared wrapper base. The base
 * reaches the two parts through front() and inner(), and this class owns both.
 */
#pragma once

#include "lumo/skills/base/SkillBaseSmart.h"
#include "lumo/skills/base/SkillWrapper.h"

namespace lumo::skills::smartSkills {

class SkillSmartFront;

// A single-target attack with a name: the banner first, then the attack, as one skill.
class SkillSmartGroup final : public base::SkillWrapper<base::SkillBaseSmart> {
public:
    explicit SkillSmartGroup(int32_t skillId);
    // Defined in the source file, where SkillSmartFront is a complete type.
    ~SkillSmartGroup() override;

    std::string className() const override { return "lumo.skills.smartSkills::SkillSmartGroup"; }

    void setLocation(const runtime::geom::Point& value) override;
    const runtime::Ref<SkillSmartFront>& skillSmartFront() const { return _skillSmartFront; }
    // Null when the skill id gave no usable attack, so callers must check it.
    const runtime::Ref<base::SkillBaseSmart>& skill() const { return _skill; }

protected:
    base::SkillBase* front() const override;
    base::SkillBase* inner() const override;
    void startProcess() override;
    void stopProcess() override;

private:
    runtime::Ref<SkillSmartFront> _skillSmartFront;
    runtime::Ref<base::SkillBaseSmart> _skill;
};

}
