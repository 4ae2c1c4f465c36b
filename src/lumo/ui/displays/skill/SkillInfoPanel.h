#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::net::data::player {
class SkillData;
}

namespace lumo::ui::displays::skill {

// The details of one skill.
class SkillInfoPanel : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillInfoPanel";
    SkillInfoPanel(runtime::Ref<net::data::player::SkillData> skill, int32_t mode, std::string title = "技能信息",
        runtime::Value extra = runtime::Value::null(), bool showA = true, bool showB = true)
        : _skill(std::move(skill))
        , _mode(mode)
        , _titleText(std::move(title))
        , _extra(std::move(extra))
        , _showA(showA)
        , _showB(showB)
    {
    }
    std::string className() const override { return NAME; }

    // Finds its skill in the list by uid and takes that record's engravings.
    void updateTabenData(const runtime::Value& skills);

    const runtime::Ref<net::data::player::SkillData>& skill() const { return _skill; }
    int32_t mode() const { return _mode; }
    const std::string& titleText() const { return _titleText; }
    const runtime::Value& extra() const { return _extra; }
    bool showA() const { return _showA; }
    bool showB() const { return _showB; }

private:
    runtime::Ref<net::data::player::SkillData> _skill;
    int32_t _mode;
    std::string _titleText;
    runtime::Value _extra;
    bool _showA;
    bool _showB;
};

}
