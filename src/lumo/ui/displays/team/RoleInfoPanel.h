#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::team {

class TeamRoleView;

// One role in detail: body view, introduction, talent skill, value and fates. Type 0 is a
// role of the player's own (change and transfer buttons); any other type only informs.
class RoleInfoPanel : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::RoleInfoPanel";

    RoleInfoPanel(runtime::Ref<net::data::player::RoleData> role, runtime::Ref<engine::textures::TextureAtlas> atlas = nullptr,
        int32_t type = 0);
    std::string className() const override { return NAME; }

    runtime::Ref<engine::text::TextField> addTextField(const std::string& text, double x, double y);
    void touchEventHandle(engine::events::TouchEvent& e);
    void dispose() override;

    // What the transfer page takes as its chosen member.
    runtime::Value selectionRecord() const;
    // The fate lines of a role's "Combine" record, in the record's order.
    static std::string combineText(int32_t roleId);
    // Whether the change button leads to the role selection (the role stands in a line-up).
    bool changesMember() const;

    int32_t type() const { return _type; }
    TeamRoleView* roleImg() const { return _roleImg.get(); }
    components::SkillIcon* skill() const { return skillIcon.get(); }
    components::VQButton* changeBtn() const { return _changeBtn.get(); }
    components::VQButton* transformBtn() const { return _transformBtn.get(); }
    engine::text::TextField* introText() const { return _intro.get(); }
    engine::text::TextField* skillNameText() const { return _skillName.get(); }
    engine::text::TextField* combineField() const { return _combine.get(); }
    components::VQIconLabel* valueLabel() const { return _value.get(); }
    toolkit::controls::ScrollContainer* scroll() const { return _scroll.get(); }
    bool transformEnabled() const { return _transformEnabled; }

protected:
    void initialize() override;
    void configUI() override;

private:
    struct Layout;

    runtime::Ref<net::data::player::RoleData> _role;
    runtime::Ref<engine::textures::TextureAtlas> _atlasOut;
    int32_t _type = 0;
    int32_t _poolid = 0;
    bool _transformEnabled = false;
    runtime::Value _rec;
    components::layout::Handle<toolkit::controls::ScrollContainer> _scroll;
    components::layout::Handle<TeamRoleView> _roleImg;
    components::layout::Handle<components::SkillIcon> skillIcon;
    components::layout::Handle<components::VQButton> _changeBtn;
    components::layout::Handle<components::VQButton> _transformBtn;
    components::layout::Handle<engine::text::TextField> _intro;
    components::layout::Handle<engine::text::TextField> _skillName;
    components::layout::Handle<engine::text::TextField> _combine;
    components::layout::Handle<components::VQIconLabel> _value;
};

}
