#pragma once

#include <cstdint>

#include "lumo/ui/components/RoleBodyCell.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// A crew member's large picture with its level gear, break-through step, experience bar and,
// on request, a row of four attribute values; flattened into one batch once built.
class TeamRoleView : public components::RoleBodyCell {
public:
    TeamRoleView(runtime::Ref<net::data::player::RoleData> role, runtime::Ref<engine::textures::TextureAtlas> atlas,
        bool showAttr = true, bool isSoul = false, bool isShowAttrPriview = false);

    std::string className() const override { return "lumo.ui.displays.team::TeamRoleView"; }

    void initUI() override;
    void dispose() override;

    // The experience the member needs for its next level: the level's "Exp" row times the
    // role's coefficient; 0 when either is missing.
    static int32_t expNeeded(int32_t roleId, int32_t level);

    const runtime::Ref<net::data::player::RoleData>& role() const { return _role; }
    bool showAttr() const { return _showAttr; }
    components::VQProgressBar* bar() const { return _bar.get(); }
    engine::display::Image* gear() const { return _gear.get(); }
    engine::text::TextField* levelText() const { return _levelTxt.get(); }
    engine::text::TextField* cengciText() const { return _cengciTxt.get(); }
    components::VQIconLabel* attr(int32_t i) const;

    // The bar's top: lower with the attribute row beneath it.
    double barY() const;

private:
    struct Layout;
    void placeMarks();

    runtime::Ref<net::data::player::RoleData> _role;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    bool _showAttr = true;
    bool _showAttrPriview = false;
    components::layout::Handle<components::VQProgressBar> _bar;
    components::layout::Handle<engine::display::Image> _gear;
    components::layout::Handle<engine::text::TextField> _levelTxt;
    components::layout::Handle<engine::text::TextField> _cengciTxt;
    components::layout::Handle<components::VQIconLabel> _attrs[4];
};

}
