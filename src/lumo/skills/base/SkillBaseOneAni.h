#pragma once

#include "lumo/skills/base/SkillBase.h"

namespace vexil {
class ConvertedMovieClip;
}

namespace lumo::skills::base {

// A skill that is one converted clip played once: it ends when the clip completes. A skill
// whose clip cannot be made ends on the next frame instead of never.
class SkillBaseOneAni : public SkillBase {
public:
    SkillBaseOneAni();
    ~SkillBaseOneAni() override;

    std::string className() const override { return "lumo.skills.base::SkillBaseOneAni"; }

    runtime::Ref<vexil::ConvertedMovieClip> mc;

    virtual void createMC() { }
    void handlerMCComplete();

protected:
    void startProcess() override;
    void stopProcess() override;
};

}
