/*
 * Offers one item from the bag or the shop, depending on how many the player holds. showWindow
 * replaces the open window, tracked through the weak `window`, and configUI builds the layout,
 * reads the held count and adds a badge when there is something to count. updateItemCount then
 * keeps `_count` and the badge in step with the bag. The use button reads the same `_count`: with
 * one or more it sends a use request and closes, with none it opens the purchase pop-up over this
 * window. Closing and disposing both go through forget, so `window` does not keep pointing at a
 * window that is gone.
 */
#include "lumo/ui/displays/pk/UseItemWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/ItemCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/pop/BuyItemPop.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pk {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using runtime::Value;

namespace {

// Gives an empty string when the item is no object, has no info object or the key holds no string,
// so a missing table record leaves blank texts.
std::string infoText(const Value& item, const char* key)
{
    const Value info = item.isObject() ? item["info"] : Value();
    return info.isObject() && info[key].isString() ? info[key].toString() : "";
}

}

// Places chain by row name: label hangs on panel, item on label, name on item and desc on name,
// while guanbi hangs below panel and use takes its top from guanbi. Renaming or moving one row
// affects the rows that refer to it.
const UseItemWindow::Row UseItemWindow::kLayout[] = {
    { .name = "panel", .atlas = "ui_popupwindow2", .region = "contentSkin",
        .scale = pop::places::skinScale<UseItemWindow>, .x = wholeCentredIn(owner),
        .y = pop::places::skinTop<UseItemWindow> },
    { .name = "label", .kind = Kind::Text, .size = FontSize::H2, .color = 0x442E13, .hAlign = "left", .vAlign = "top",
        .width = widthOf("panel", -60), .height = 100,
        .x = alignLeft("panel", 30), .y = alignTop("panel", 30),
        .bind = to<&UseItemWindow::_label> },
    { .name = "item", .kind = Kind::Custom, .x = alignLeft("label"),
        .y = below("label", 10), .bind = to<&UseItemWindow::_itemCell>,
        .make = [](UseItemWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Needs `_poolId`, which the constructor takes from the bag, so it is set well before
            // the layout is built.
            return runtime::make<components::ItemCell>(w._itemId, w._poolId);
        } },
    // A whole cell's width past the cell: its picture may not have its size yet when this is built.
    { .name = "name", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x442E13, .hAlign = "left", .vAlign = "top",
        .width = 300, .height = 35, .x = alignLeft("item", 120),
        .y = alignTop("item") },
    { .name = "desc", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x5C3822, .hAlign = "left", .vAlign = "top",
        .width = 300, .height = 70, .x = alignLeft("name"),
        .y = below("name") },
    { .name = "guanbi", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_close", .downIcon = "text_close_down",
        .x = leftOfMiddle(owner, 40),
        .y = below("panel", 30), .tap = &UseItemWindow::onTouchCloseBtnHandler,
        .bind = to<&UseItemWindow::_guanbiBtn> },
    { .name = "use", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_shiyongdaoju", .downIcon = "text_shiyongdaoju_down",
        .x = middleOf(owner, 40), .y = alignTop("guanbi"),
        .tap = &UseItemWindow::onTouchUseBtnHandler, .bind = to<&UseItemWindow::_useBtn> },
};

// The count badge in the item cell's corner.
const UseItemWindow::Row UseItemWindow::kBadge[] = {
    { .name = "badge", .shared = &GameUI::atlas_icon, .region = "bg_point", .x = components::layout::rw(85),
        .bind = to<&UseItemWindow::_countIcon> },
    { .name = "count", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFF, .hAlign = "center",
        .vAlign = "top", .width = widthOf("badge"), .height = 20,
        .x = alignLeft("badge"), .y = alignTop("badge", 3),
        .bind = to<&UseItemWindow::_countField> },
};

void UseItemWindow::showWindow()
{
    // The lock holds a strong reference while the old window closes, since `window` itself keeps
    // nothing alive.
    if (auto open = window.lock())
        open->closeWindow();
    window.reset();
    auto made = runtime::make<UseItemWindow>();
    // Set before the pop-up is added, so code that looks at `window` during the adding finds the
    // new one. `made` keeps it alive until then.
    window = made;
    common::VQPopUpManager::addPopUp(made, true);
}

UseItemWindow::UseItemWindow() : DecoratedPopupWindow(true)
{
    _height = 620 * lumo::common::Constants::uiScale();
    // Released with the window's bag, at its close at the latest.
    _poolId = bag().pool();
}

void UseItemWindow::initialize()
{
    // The panel row of kLayout takes its picture from this atlas, so it is named before the base
    // class initializes.
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

void UseItemWindow::configUI()
{
    VQPopupWindow::configUI();
    _item = lumo::common::dat::DatTool::getItemObj(_itemId);
    const std::string name = infoText(_item, "name");
    setTitle("购买" + name);
    auto built = components::layout::build(*this, kLayout);
    if (_label)
        _label->setText("船长，" + name + "能增加竞技次数，请购买");
    // The name and desc rows are bound to no field, so they are fetched from the build result by
    // row name. The cast gives null for anything but a text field, and the text is then skipped.
    if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(built["name"]))
        field->setText(name);
    if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(built["desc"]))
        field->setText(infoText(_item, "desc"));
    const auto& data = center();
    // Without player data or a bag the count is 0: no badge is made and the use button leads to
    // the shop.
    _count = data && data->bagData ? data->bagData->getItemCount(_itemId) : 0;
    // Must follow the build of kLayout, because the badge is put into `_itemCell`.
    if (_count >= 1)
        createCountLabel();
}

bool UseItemWindow::countShown() const { return _countIcon && _countIcon->visible(); }

// Builds the badge on first need and afterwards only rewrites and shows it. Opened with 0 held
// there is none; an update to 3 builds it with "3", an update to 0 hides it, and a later 1 shows
// the same objects again.
void UseItemWindow::createCountLabel()
{
    if (!_itemCell)
        return;
    if (!_countIcon) {
        // The root is the item cell, not the window, so the badge belongs to the cell.
        components::layout::build(*this, kBadge,
            { .root = dynamic_cast<engine::display::DisplayObjectContainer*>(_itemCell.get()) });
    }
    if (_countField) {
        _countField->setText(std::to_string(_count));
        _countField->setVisible(true);
    }
    if (_countIcon)
        _countIcon->setVisible(true);
}

void UseItemWindow::updateItemCount(const runtime::Ref<net::data::player::ItemData>& item)
{
    // Updates of other items are ignored.
    if (!item || item->itemid != _itemId)
        return;
    // The quantity is the new total, not a change: holding 2 and receiving 3 gives 3, not 5.
    _count = item->quantity;
    if (_count >= 1) {
        createCountLabel();
    } else {
        // Hidden but not dropped, so createCountLabel can reuse both parts.
        if (_countIcon)
            _countIcon->setVisible(false);
        if (_countField)
            _countField->setVisible(false);
    }
}

void UseItemWindow::onTouchUseBtnHandler()
{
    // Holds the window through closeWindow, which drops the very button whose tap is being
    // handled.
    auto self = selfRef();
    if (_count >= 1) {
        common::Loading::showLoading(10, "");
        // Copied so that the request does not depend on a window that closes right after.
        const int32_t id = _itemId;
        data::support::send([id](net::client::VQClient& client) { client.modArena()->requestUseItem(id, Value(1)); });
        closeWindow();
        return;
    }
    const auto& data = center();
    if (!data || !data->cashShopData)
        return;
    // The first shop entry with this item id is offered. If none matches, the tap does nothing and
    // the window stays open.
    for (const Value& entry : data->cashShopData->getCashItems("daoju")) {
        if (entry["itemid"].toInt32() != _itemId)
            continue;
        // Lowered before the purchase starts; closeWindow raises it again.
        data->cashShopData->showBuyResult = false;
        Value offer = Value::newObject();
        // BuyItemPop reads the shop record from this key. This window stays open beneath it, so a
        // later updateItemCount can still bring up the badge.
        offer.set("itemData", entry);
        common::VQPopUpManager::addPopUp(runtime::make<pop::BuyItemPop>(offer, ""), true);
        return;
    }
}

void UseItemWindow::onTouchCloseBtnHandler() { closeWindow(); }

void UseItemWindow::forget()
{
    // Clears `window` only if it points here: an old window disposed late must not wipe out the
    // one opened since.
    if (window.lock().get() == this)
        window.reset();
}

void UseItemWindow::closeWindow()
{
    auto self = selfRef();
    forget();
    // Undoes the lowering done when the purchase pop-up was opened, and does no harm if there was
    // none.
    if (const auto& data = center(); data && data->cashShopData)
        data->cashShopData->showBuyResult = true;
    components::layout::drop(_label);
    components::layout::drop(_useBtn);
    components::layout::drop(_guanbiBtn);
    // The badge parts are dropped before the cell that contains them.
    components::layout::drop(_countField);
    components::layout::drop(_countIcon);
    components::layout::drop(_itemCell);
    VQPopupWindow::closeWindow();
}

void UseItemWindow::dispose()
{
    // Covers a window disposed without closeWindow. After a normal close the comparison fails and
    // nothing happens.
    forget();
    VQPopupWindow::dispose();
}

}
