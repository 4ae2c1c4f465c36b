/*
 * Registers the pop-up in the static weak reference `window` from initUI until dispose, and
 * follows the shown item's count in between.
 */
#include "lumo/ui/displays/bag/UseItemWindow.h"

#include "lumo/net/data/player/ItemData.h"

namespace lumo::ui::displays::bag {

// `_count` reads `_item`, not the moved-from parameter, so `_item` must stay declared first.
UseItemWindow::UseItemWindow(runtime::Ref<net::data::player::ItemData> item)
    : _item(std::move(item))
    , _count(_item ? _item->quantity : 0)
{
}

void UseItemWindow::initUI()
{
    VQPopupWindow::initUI();
    window = std::static_pointer_cast<UseItemWindow>(shared_from_this());
}

void UseItemWindow::dispose()
{
    // Another window may have taken over `window` since; its registration must survive this
    // dispose.
    if (window.lock().get() == this)
        window.reset();
    VQPopupWindow::dispose();
}

void UseItemWindow::updateItemCount(const runtime::Ref<net::data::player::ItemData>& item)
{
    if (item && _item && item->itemid == _item->itemid)
        _count = item->quantity;
}

}
