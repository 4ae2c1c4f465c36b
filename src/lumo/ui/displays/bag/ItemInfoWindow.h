/*
 * Keeps what an item popup needs between calls: the value it was opened with, the elements built
 * from its table and handles to the pieces that are touched again after the build. The protected
 * overrides fill and place these pieces, and the getters lend them out as plain pointers that can
 * be null.
 */
#pragma once

#include <string>

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::bag {

// One item shown big: its icon on a framed backing, its name on a tilted banner, its
// description, close and, unless the opener only shows it, the action a bag row would offer.
class ItemInfoWindow : public pop::DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bag::ItemInfoWindow";
    // `data`: {itemData} (its `itemid` is read); `isShow`: shown only, no action.
    ItemInfoWindow(runtime::Value data, std::string title = "物品信息", bool isShow = false);
    std::string className() const override { return NAME; }

    const runtime::Value& data() const { return _data; }
    const std::string& title() const { return _titleStr; }
    bool flag() const { return _isShow; }
    int32_t itemid() const;

    // Null before the build, in a window that only shows its item, and for an item kind without a
    // window caption.
    components::VQButton* actionButton() const { return _leftBtn.get(); }
    components::VQButton* closeWindowButton() const { return _rightBtn.get(); }
    engine::text::TextField* description() const { return _desc.get(); }
    toolkit::controls::ScrollContainer* scrollArea() const { return _scroll.get(); }
    engine::display::DisplayObject* nameBanner() const { return _nameSkin.get(); }
    // Null when the item has no record, while the banner behind it can still be there.
    engine::display::DisplayObject* itemName() const { return _itemName.get(); }

    // Closes the window for cultivation and renaming; using an item leaves it open.
    void onTouchLeftBtnHandler();
    void onTouchRightBtnHandler();

protected:
    void initialize() override;
    void configUI() override;
    void updateDisplayList() override;

private:
    // Defined in the source file, which keeps the row tables out of this header.
    struct Layout;
    void imageLoadComplete();
    void centreName();

    runtime::Value _data;
    std::string _titleStr;
    bool _isShow;
    // -1 until the constructor has asked for a pool.
    int32_t _poolid = -1;
    // Outlives configUI, as centring the name and placing the buttons look elements up in it.
    components::layout::Built _built;
    components::layout::Handle<toolkit::controls::ScrollContainer> _scroll;
    components::layout::Handle<engine::display::DisplayObject> _itemBgSkin;
    components::layout::Handle<engine::display::DisplayObject> _nameSkin;
    components::layout::Handle<engine::display::DisplayObject> _itemName;
    components::layout::Handle<engine::text::TextField> _desc;
    components::layout::Handle<components::VQButton> _leftBtn;
    components::layout::Handle<components::VQButton> _rightBtn;
};

}
