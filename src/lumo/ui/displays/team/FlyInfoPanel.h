#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

class TeamRoleView;

// Ascension of a crew member: its card now and its card after (hit points, attack and defence
// each 1000 more), the ascension item owned against the 100 needed (red while short), and the
// ascend button, which sends the request whatever the count says.
class FlyInfoPanel : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::FlyInfoPanel";
    using Row = components::layout::Row<FlyInfoPanel>;
    static constexpr int32_t ITEM_ID = 24009008;
    static constexpr int32_t ITEMS_NEEDED = 100;

    FlyInfoPanel(runtime::Ref<net::data::player::RoleData> role, runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t type = 0);
    std::string className() const override { return NAME; }

    void onFly();

    engine::text::TextField* itemText() const { return _itemTxt.get(); }
    components::VQButton* flyButton() const { return _flyBtn.get(); }
    TeamRoleView* cardNow() const { return _roleImg.get(); }
    TeamRoleView* cardAfter() const { return _roleImg2.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    friend struct FlyParts;
    static const Row kLayout[];
    void poolokHandler();

    runtime::Ref<net::data::player::RoleData> _role;
    runtime::Ref<engine::textures::TextureAtlas> _atlasOut;
    int32_t _poolid = -1;
    int32_t _owned = 0;
    components::layout::Handle<TeamRoleView> _roleImg;
    components::layout::Handle<TeamRoleView> _roleImg2;
    components::layout::Handle<components::ItemCell> _itemCell;
    components::layout::Handle<engine::text::TextField> _itemTxt;
    components::layout::Handle<components::VQButton> _flyBtn;
};

}
