/*
 * Declares a row that shows one member record and leaves all picking and swapping to its owner.
 * The owner sets `selectFun` and `changeFun`, gives the row its record with `setData`, and steers
 * its look with `setSelect` and `setBtnVisible`. Rows are made through `create`, since the
 * constructor alone builds no children.
 */
#pragma once

#include <functional>

#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family::chuangguan {

// One signed-up member of the member order: head, name, arena rank, level and tokens. A tap
// on the row picks it; the swap button shows on the others while one is picked.
class FamilyBuZhenCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyBuZhenCell";

    FamilyBuZhenCell(runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolId);
    static runtime::Ref<FamilyBuZhenCell> create(runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolId);
    std::string className() const override { return NAME; }

    // Called on a tap on the background, whether the row is picked or not; an empty function is
    // skipped.
    std::function<void(FamilyBuZhenCell&)> selectFun;
    // Called when the swap button is pressed, with the pressed row and not the picked one.
    std::function<void(FamilyBuZhenCell&)> changeFun;

    // A reference to the row's own handle, so it changes with the next `setData`; copy it before
    // exchanging two rows.
    const runtime::Ref<net::data::banghui::BangWarMember>& data() const { return _data; }
    void setData(const runtime::Ref<net::data::banghui::BangWarMember>& member);
    bool select() const { return _isSelected; }
    void setSelect(bool value);
    bool btnVisible() const;
    void setBtnVisible(bool value);
    double height() override;

    void onBgTouch(engine::events::TouchEvent& event);
    void onSwap();

    const components::layout::Handle<components::VQButton>& swapButton() const { return _btn; }
    const components::layout::Handle<components::RoleHeadCell>& head() const { return _cell; }
    const components::layout::Handle<engine::display::DisplayObject>& background() const { return _bg; }
    std::string nameText() const;

private:
    static const components::layout::Row<FamilyBuZhenCell> kLayout[];
    static const components::layout::Row<FamilyBuZhenCell> kBg[];
    static const components::layout::Row<FamilyBuZhenCell> kHead[];

    void buildBg();

    // Kept because `buildBg` and `setData` build again long after `create`.
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    int32_t _poolid;
    bool _isSelected = false;
    // Null until the first `setData`, and never set back to null by it.
    runtime::Ref<net::data::banghui::BangWarMember> _data;
    components::TapTracker _tap { components::TapTracker::LIST_ROW };
    components::layout::Handle<engine::display::DisplayObject> _bg;
    // Replaced with each new member, so don't hold on to what `head` returns.
    components::layout::Handle<components::RoleHeadCell> _cell;
    components::layout::Handle<engine::text::TextField> _nameTxt, _jingJiTxt, _levelLabel;
    components::layout::Handle<components::VQIconLabel> _lingLable;
    components::layout::Handle<components::VQButton> _btn;
};

}
