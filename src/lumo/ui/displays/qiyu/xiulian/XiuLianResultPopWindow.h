#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::xiulian {

// What a seclusion gave: the member, its own skill with the new training badge, and its
// training attribute and skill bonus before (left) and after (right).
class XiuLianResultPopWindow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.xiulian::XiuLianResultPopWindow";
    static constexpr const char* ATLAS = "ui2_xiulian_result";

    explicit XiuLianResultPopWindow(const runtime::Ref<net::data::player::RoleBiguanRes>& data);
    std::string className() const override { return NAME; }

    // The icon of a training attribute; "hp" for any other.
    static const char* attrIcon(const std::string& attrType);
    // The attribute at a training level: base + (level − 1) × inc, truncated.
    static int32_t attrValue(const runtime::Value& biguan, int32_t level);
    // The skill line's icon ("" for none) and text from its "Skill" record.
    struct SkillLine {
        std::string icon, text;
    };
    static SkillLine skillLine(const runtime::Value& skill, int32_t skillLevel);

    void onfun();

    // The panels' lines, left (before) and right (after): "" where a line is absent.
    std::string attrText(bool after) const;
    std::string skillText(bool after) const;
    const components::layout::Handle<components::SkillIcon>& skillIcon() const { return _skill; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<XiuLianResultPopWindow> kLayout[];
    static const components::layout::Row<XiuLianResultPopWindow> kPanel[];
    static const components::layout::Row<XiuLianResultPopWindow> kNamed[];
    friend struct ResultParts;

    void onOk() { closeWindow(); }
    runtime::Ref<engine::display::DisplayObject> getAttSp(int32_t level, bool after);
    runtime::Value skillRecord() const;

    runtime::Value _biguanInfo;
    runtime::Ref<net::data::player::RoleBiguanRes> _data;
    // The panel the panel table is making, and its level.
    int32_t _panelLevel = 0;
    bool _panelAfter = false;
    // The icon the name table is making, and its name.
    bool _namingRole = true;
    std::string _iconName;
    components::layout::Handle<engine::display::DisplayObject> _skillIcon1;
    components::layout::Handle<engine::display::DisplayObject> _skillIcon2;
    components::layout::Handle<components::SkillIcon> _skill;
    components::layout::Handle<components::VQIconLabel> _attr[2];
    components::layout::Handle<components::VQIconLabel> _skillLine[2];
};

}
