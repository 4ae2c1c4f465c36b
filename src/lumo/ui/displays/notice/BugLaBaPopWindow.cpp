/*
 * Builds a purchase popup for one chat item, with its texts, icon cell, a close button and, when
 * the cash shop lists the item, a buy button. The id of the held chat item drives two lookups:
 * configUI() reads the item table's record for name and description, and offer() asks the shop.
 * The layout table creates the controls and fills the handles, after which configUI() writes the
 * texts into them. A tap on buy joins the shop entry with the table record, passes both to the
 * quantity dialog and closes this window.
 */
#include "lumo/ui/displays/notice/BugLaBaPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/ItemCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/displays/pop/BuyItemPop.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::notice {

using lumo::common::Constants;
using lumo::ui::fonts::FontSize;

// The listener is pooled here because the layout's "item" row hands _poolid to the cell, so the id
// has to exist before configUI() builds the table. The chat item may be null; itemId() and the
// count line both allow for that.
BugLaBaPopWindow::BugLaBaPopWindow(runtime::Ref<net::data::message::MessageChatItem> res)
    : VQPopupWindow(true), _res(std::move(res))
{
    _poolid = bag().pool(runtime::listener(this, &BugLaBaPopWindow::imgFlatten));
}

void BugLaBaPopWindow::initialize()
{
    // Named before the base initialises; the "panel" row takes its picture from this atlas.
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

// A null chat item gives id 0, so the lookups still run and the title falls back to "0" if the
// table has no name for it.
int32_t BugLaBaPopWindow::itemId() const { return _res ? _res->itemid : 0; }

// Asked afresh on each call: once when the layout decides whether to make the buy button, and
// again on the tap. Nothing is cached, so the tap works with the shop's state at that moment.
runtime::Value BugLaBaPopWindow::offer() const
{
    const auto& data = center();
    // The shop manager may not exist yet; the empty value returned then fails the callers'
    // isObject() test like a missing offer.
    if (!data || !data->cashShopData)
        return runtime::Value();
    return data->cashShopData->getCashItem(itemId(), "daoju");
}

namespace {

using namespace components::layout::vocabulary;
using components::layout::px;

}

// Rows are placed by the names of earlier rows: "titleDesc" hangs on "panel", "item" on
// "titleDesc", "name" on "item", and "desc" and "count" on "name". Moving or renaming one
// therefore affects everything after it in that chain.
const components::layout::Row<BugLaBaPopWindow> BugLaBaPopWindow::kLayout[] = {
    { .name = "panel", .atlas = "ui_popupwindow2", .region = "contentSkin", .scale = px(1),
        .width = widthOf(owner, -60),
        .x = centredIn(owner),
        // Under the window's title band, as the other offers stand: at 40 it lay over the title.
        .y = [](const Ctx& c) {
            // Without _huaWen the offset counts from 0. With _huaWen at y 30 and c.u at 2, the
            // panel stands at 30 + 40 * 2 = 110.
            const auto& w = c.owner<BugLaBaPopWindow>();
            return (w._huaWen ? w._huaWen->y() : 0) + 40 * c.u;
        } },
    { .name = "titleDesc", .kind = Kind::Text, .size = [](const Ctx&) { return double(FontSize::getFontSizeFromPC(7)); },
        .color = 0x442E13, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = widthOf("panel", -60), .height = 80,
        .x = alignLeft("panel", 40), .y = alignTop("panel", 30),
        .touchable = true, .bind = to<&BugLaBaPopWindow::_titleDesc> },
    { .name = "item", .kind = Kind::Custom, .x = alignLeft("titleDesc"),
        .y = below("titleDesc", 5),
        .bind = to<&BugLaBaPopWindow::_item>, .make = [](BugLaBaPopWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::ItemCell>(w.itemId(), w._poolid);
        } },
    { .name = "name", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x442E13, .bold = true, .width = px(300), .height = 50,
        .x = alignLeft("item", 125), .y = alignTop("item"),
        .touchable = true, .bind = to<&BugLaBaPopWindow::_nameTxt> },
    { .name = "desc", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x5C3822, .bold = true,
        .width = widthOf("panel", -200), .height = px(200),
        .x = alignLeft("name"), .y = alignTop("name", 60),
        .touchable = true, .bind = to<&BugLaBaPopWindow::_itemDesc> },
    { .name = "count", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x5C3822, .bold = true, .width = px(400), .height = 40,
        .x = alignLeft("name"), .y = alignTop("name", 100),
        .touchable = true, .bind = to<&BugLaBaPopWindow::_itemCount> },
    { .name = "cancel", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_close", .downIcon = "text_close_down",
        .x = leftOfMiddle(owner, 40),
        .y = below("panel", 20), .tap = &BugLaBaPopWindow::closeWindow,
        .bind = to<&BugLaBaPopWindow::_leftBtn> },
    { .name = "buy", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_buy", .downIcon = "text_buy_down",
        .x = middleOf(owner, 40),
        .y = alignTop("cancel"),
        .when = [](const Ctx& c) { return c.owner<BugLaBaPopWindow>().offer().isObject(); }, .tap = &BugLaBaPopWindow::onBuy,
        .bind = to<&BugLaBaPopWindow::_rightBtn> },
};

void BugLaBaPopWindow::configUI()
{
    VQPopupWindow::configUI();
    // Without a table record the item is named by its id and has no description.
    _record = lumo::common::dat::DatTool::getItemObj(itemId());
    const runtime::Value& name = _record["info"]["name"];
    const runtime::Value& desc = _record["info"]["desc"];
    const std::string itemName = name.isNullish() ? std::to_string(itemId()) : name.toString();
    setTitle("购买" + itemName);
    // The build fills the bound handles, so the texts can only be set after it. Each handle is
    // tested first, as a row may have produced no control.
    components::layout::build(*this, kLayout);
    if (_titleDesc)
        _titleDesc->setText("报告船长！使用" + itemName + "可以让世界里其他船长都听到您的发言");
    if (_nameTxt)
        _nameTxt->setText(itemName);
    if (_itemDesc)
        _itemDesc->setText(desc.isNullish() ? "" : desc.toString());
    if (_itemCount)
        _itemCount->setText("已经拥有数量：" + std::to_string(_res ? _res->quantity : 0));
}

// Reached through the listener pooled in the constructor, whose id the item cell carries.
void BugLaBaPopWindow::imgFlatten() { flatten(); }

void BugLaBaPopWindow::onBuy()
{
    // Keeps the window alive to the end of the method, since closeWindow() may release the last
    // other reference to it.
    auto self = selfRef();
    runtime::Value found = offer();
    if (found.isObject()) {
        // A copy: the shop table's own entry stays as it was read.
        runtime::Value itemData = runtime::Value::newObject();
        // Copies the top-level entries into the new object, so that adding "data" below changes
        // only the copy.
        itemData.asObject().entries() = found.asObject().entries();
        itemData.set("data", _record);
        runtime::Value data = runtime::Value::newObject();
        data.set("itemData", itemData);
        common::VQPopUpManager::addPopUp(runtime::make<pop::BuyItemPop>(data, ""), true);
    }
    // Runs with or without an offer: if the shop entry has gone since the button was made, the tap
    // just closes the window.
    closeWindow();
}

void BugLaBaPopWindow::dispose()
{
    _record = runtime::Value();
    VQPopupWindow::dispose();
}

}
