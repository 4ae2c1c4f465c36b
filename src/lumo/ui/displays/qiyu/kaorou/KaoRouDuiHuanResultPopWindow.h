/*
 * Declares a popup that shows the result of one exchange and offers two ways on. It is given a
 * complete record when created, lays itself out in configUI, and keeps the record so that a repeat
 * can be judged and sent without asking the page that opened it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::kaorou {

// What an exchange gave: the item, its name and use, how many the player now holds, and two
// ways on: the same offer again or the crew cultivation page.
class KaoRouDuiHuanResultPopWindow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.kaorou::KaoRouDuiHuanResultPopWindow";
    static constexpr const char* ATLAS = "ui_popupwindow2";

    // `data`: {prizeId, itemId, itemCount, totalQuan}.
    explicit KaoRouDuiHuanResultPopWindow(runtime::Value data);
    std::string className() const override { return NAME; }

    // Depends on the count alone, so the wording can be had without opening a window.
    static std::string congratulation(int32_t itemCount);

    void imgFlatten();
    void onGoOn();
    void onFoster();

    const components::layout::Handle<engine::text::TextField>& titleDesc() const { return _titleDesc; }
    const components::layout::Handle<engine::text::TextField>& itemCount() const { return _itemCount; }
    const components::layout::Handle<engine::text::TextField>& nameText() const { return _nameTxt; }
    const components::layout::Handle<engine::display::DisplayObject>& fosterButton() const { return _foster; }
    const components::layout::Handle<engine::display::DisplayObject>& goOnButton() const { return _goon; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<KaoRouDuiHuanResultPopWindow> kLayout[];
    // Gives the row callbacks access to the private and inherited members they measure by.
    friend struct DuiHuanResultParts;

    // Kept for the window's whole life: onGoOn reads prizeId and totalQuan from it long after the
    // layout has used the item's id and count.
    runtime::Value _data;
    // Held by its base type, which is why imgFlatten has to cast it to a Sprite.
    components::layout::Handle<engine::display::DisplayObject> _item;
    components::layout::Handle<engine::text::TextField> _titleDesc;
    components::layout::Handle<engine::text::TextField> _nameTxt;
    components::layout::Handle<engine::text::TextField> _itemDesc;
    components::layout::Handle<engine::text::TextField> _itemCount;
    components::layout::Handle<engine::display::DisplayObject> _foster;
    components::layout::Handle<engine::display::DisplayObject> _goon;
};

}
