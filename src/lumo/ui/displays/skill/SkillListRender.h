#pragma once

#include "lumo/ui/components/VQListRender.h"

namespace lumo::ui::displays::skill {

// A row of the skill lists; its comprehension button chooses the row for comprehension.
class SkillListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillListRender";
    SkillListRender() : VQListRender(false) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override { _data = data; }
    using VQListRender::setData;

    // The comprehension button: stores the row in the skill manager's `selectThinkSkill` and
    // opens the comprehension page.
    void onThink();
};

}
