#pragma once

#include "lumo/ui/displays/skill/SkillInfoPanel.h"

namespace lumo::ui::displays::skill {

// The details of a skill being collected from fragments: the skill at level 1, its pieces with
// the number owned of each, and the synthesis button in place of comprehension.
class SkillInfoPanel2 : public SkillInfoPanel {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillInfoPanel2";
    SkillInfoPanel2(runtime::Ref<net::data::player::SkillData> skill, int32_t index, std::string title, runtime::Value data,
        bool askBagAnyway = false);
    std::string className() const override { return NAME; }

protected:
    void initialize() override;
    void configUI() override;

private:
    runtime::Value _data;
};

// The same while the engraving feature is on: never engraving slots, never registered, and
// the bag asked for whatever the switch says.
class SkillInfoPanel92 : public SkillInfoPanel2 {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillInfoPanel92";
    SkillInfoPanel92(runtime::Ref<net::data::player::SkillData> skill, int32_t index, std::string title, runtime::Value data)
        : SkillInfoPanel2(std::move(skill), index, std::move(title), std::move(data), true)
    {
    }
    std::string className() const override { return NAME; }
};

}
