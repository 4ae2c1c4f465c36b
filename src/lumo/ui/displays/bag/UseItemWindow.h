#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::net::data::player {
class ItemData;
}

namespace lumo::ui::displays::bag {

// The item-use pop-up: the item, how many the player owns, and the use and buy-and-use
// buttons. The open one is `window`.
class UseItemWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bag::UseItemWindow";
    static inline runtime::WeakRef<UseItemWindow> window;

    explicit UseItemWindow(runtime::Ref<net::data::player::ItemData> item);
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;
    // Takes the new count when the item is the one shown; the count label hides below 1.
    void updateItemCount(const runtime::Ref<net::data::player::ItemData>& item);

    int32_t count() const { return _count; }
    bool countShown() const { return _count >= 1; }

private:
    runtime::Ref<net::data::player::ItemData> _item;
    int32_t _count = 0;
};

}
