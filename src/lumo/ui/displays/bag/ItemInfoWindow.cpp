/*
 * Builds a popup about one item from a table of rows and keeps the built elements in _built, so
 * that some of them can be placed again later. The constructor takes an image pool id, initialize
 * adds the atlases, configUI builds the table and sets text and tilt, and updateDisplayList places
 * the buttons once their sizes are known. A loaded image leads back to centreName. The item id,
 * read from _data, decides the record, the pictures and the action, and the left button's handler
 * looks that action up again when tapped.
 */
#include "lumo/ui/displays/bag/ItemInfoWindow.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/RIItemIcon.h"
#include "lumo/common/image/RIItemName.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/PlayerCreateManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/bag/ItemKinds.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::bag {

using namespace components::layout::vocabulary;
using runtime::Value;

namespace {

// Minus five degrees in radians (5 × π / 180). The banner and the name both take it, so the name
// stays parallel to its banner.
constexpr double BANNER_TILT = -0.0872664626;

}

// The row tables and the functions they call. Being nested in the window, they may read its
// private handles.
struct ItemInfoWindow::Layout {
    static ItemInfoWindow& win(const Ctx& c) { return c.owner<ItemInfoWindow>(); }
    // Falls back to the window's own height when there is no _huaWen to measure.
    static double huaWenHeight(const Ctx& c) { return win(c)._huaWen ? win(c)._huaWen->height() : win(c)._height; }
    // Null means no action button, either because the window only shows the item or because its
    // kind has no window caption. The action row's condition and makeAction both ask here, so they
    // agree.
    static const char* caption(const ItemInfoWindow& w) { return w._isShow ? nullptr : itemKindOf(w.itemid()).windowCaption; }

    static runtime::Ref<engine::display::DisplayObject> makeScroll(ItemInfoWindow&, const Ctx& c)
    {
        auto scroll = runtime::make<toolkit::controls::ScrollContainer>();
        // 40 units less than the decoration leaves 20 on either side, as the row's x starts 20
        // units in.
        scroll->setWidth(win(c).decorationWidth() - 40 * c.u);
        // The scroll starts 23 units down, so taking 43 off leaves 20 at the foot when the pattern
        // is as tall as the decoration: 600 becomes 557 at scale 1.
        scroll->setHeight(huaWenHeight(c) - 43 * c.u);
        scroll->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
        scroll->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
        return scroll;
    }
    static runtime::Ref<engine::display::DisplayObject> makeIcon(ItemInfoWindow& w, const Ctx&)
    {
        return lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIItemIcon>(w.itemid(), w._poolid);
    }
    static runtime::Ref<engine::display::DisplayObject> makeName(ItemInfoWindow& w, const Ctx&)
    {
        return lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIItemName>(w.itemid(), w._poolid);
    }
    static runtime::Ref<engine::display::DisplayObject> makeAction(ItemInfoWindow& w, const Ctx&)
    {
        const char* icon = caption(w);
        return icon ? w.makeButton(icon, "btn_upSkin2", "btn_upSkin2_down") : nullptr;
    }
    // The item's record; undefined for an id of no kind or without a row.
    static Value record(const ItemInfoWindow& w)
    {
        // The kind names the table to read. It is null for an id that belongs to no kind, and then
        // no table is asked.
        const char* kind = lumo::common::enum_::ItemType::getItemTypeByItemid(w.itemid());
        return kind ? lumo::common::dat::DatTool::getDatObj(kind, Value(w.itemid())) : Value();
    }
    // Gates the icon and the name, so neither picture is created for an id without a record; the
    // backings and the banner do not depend on it.
    static bool known(const Ctx& c) { return record(win(c)).isObject(); }
    // Both buttons use the close button's height, which keeps their tops level: a scroll 557 tall
    // and a button 80 tall give 557 - 80 - 30 = 447 at scale 1. The scroll and the close button
    // must exist, which updateDisplayList checks before it arranges.
    static double buttonsY(const Ctx& c) { return win(c)._scroll->height() - win(c)._rightBtn->height() - 30 * c.u; }

    // A row refers by name to rows above it, as parent or as the base of its place or size, so the
    // order matters: scroll comes first, itemBg before icon, banner before name, descBacking
    // before desc. The two buttons get no place here, since kButtons gives them one later.
    static constexpr components::layout::Row<ItemInfoWindow> kRows[] = {
        { .name = "scroll", .kind = Kind::Custom, .x = [](const Ctx& c) { return win(c).decorationX() + 20 * c.u; },
            .y = [](const Ctx& c) { return win(c).decorationY() + 23 * c.u; }, .bind = to<&ItemInfoWindow::_scroll>, .make = makeScroll },
        { .name = "itemBg", .atlas = "ui_infopanel", .region = "info_bg", .x = rw(15), .y = r(17), .parent = "scroll",
            .bind = to<&ItemInfoWindow::_itemBgSkin> },
        { .name = "itemBacking", .atlas = "ui_item_bg", .region = "item_bg", .scale = 0.95,
            .x = rw(33), .y = r(32), .parent = "scroll" },
        { .name = "icon", .kind = Kind::Custom, .scale = 1,
            .x = alignLeft("itemBg", 15), .y = alignTop("itemBg", 15),
            .parent = "scroll", .when = known, .make = makeIcon },
        { .name = "banner", .shared = &GameUI::atlas_icon, .region = "name_title", .x = 35, .y = r(30), .parent = "scroll",
            .bind = to<&ItemInfoWindow::_nameSkin> },
        { .name = "name", .kind = Kind::Custom, .scale = 1,
            .x = centreX("banner"), .y = r(37),
            .parent = "scroll", .when = known, .bind = to<&ItemInfoWindow::_itemName>, .make = makeName },
        { .name = "descBacking", .atlas = "ui_infopanel", .region = "txt_bg",
            .x = fromRight(55, owner),
            .y = alignTop("itemBg", -25), .parent = "scroll" },
        { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x442E13, .hAlign = "left",
            .vAlign = "top", .width = wholePx(widthOf("descBacking", -40)),
            .height = wholePx(heightOf("descBacking", -60)),
            .x = alignLeft("descBacking", 30),
            .y = alignTop("descBacking", 30), .parent = "scroll",
            .bind = to<&ItemInfoWindow::_desc> },
        { .name = "close", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
            .down = "btn_upSkin1_down", .icon = "text_close", .downIcon = "text_close_down", .parent = "scroll",
            .tap = &ItemInfoWindow::onTouchRightBtnHandler, .bind = to<&ItemInfoWindow::_rightBtn> },
        { .name = "action", .kind = Kind::Custom, .parent = "scroll",
            .when = [](const Ctx& c) { return caption(win(c)) != nullptr; }, .tap = &ItemInfoWindow::onTouchLeftBtnHandler,
            .bind = to<&ItemInfoWindow::_leftBtn>, .make = makeAction },
    };
    // Gives x alone, for centring the name again on an element that kRows already built.
    static constexpr components::layout::Row<ItemInfoWindow> kName[] = { { .name = "name", .x = centreX("banner") } };
    // The buttons at the scroll's foot, placed once they have laid out their skins: the action
    // 80 units in and close as far in from the right, or close alone in the middle.
    static constexpr components::layout::Row<ItemInfoWindow> kButtons[] = {
        { .name = "action", .x = rw(80), .y = buttonsY },
        { .name = "close",
            .x = [](const Ctx& c) {
                // With a scroll 800 wide and a close button 200 wide, 600 is free. An action at 80
                // puts close at 520, which leaves 80 on its right; alone, close stands at 300. The
                // action's x is read here, so its row goes first.
                const double free = win(c)._scroll->width() - c.it().width();
                return c.has("action") ? free - c["action"].x() : free / 2;
            },
            .y = buttonsY },
    };
};

ItemInfoWindow::ItemInfoWindow(Value data, std::string title, bool isShow)
    : DecoratedPopupWindow(true, 1), _data(std::move(data)), _titleStr(std::move(title)), _isShow(isShow)
{
    // The id is needed by makeIcon and makeName, so it is taken before the table is built. The
    // listener is how the window learns that a picture has arrived.
    _poolid = bag().pool(runtime::listener(this, &ItemInfoWindow::imageLoadComplete));
}

// Read from the data on each call, with no copy kept that could differ from it.
int32_t ItemInfoWindow::itemid() const { return data::support::fieldOf(_data["itemData"], "itemid").toInt32(); }

void ItemInfoWindow::initialize()
{
    // kRows takes regions from these two atlases by name, so they are added ahead of the build in
    // configUI.
    addAtlas("ui_infopanel");
    addAtlas("ui_item_bg");
    VQPopupWindow::initialize();
}

void ItemInfoWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle(_titleStr);
    // Kept in a member because the later arrange calls find their elements through it.
    _built = components::layout::build(*this, Layout::kRows);
    const Value record = Layout::record(*this);
    // A missing record does not stop the window; it is logged, and the player can still close it.
    if (!record.isObject())
        data::support::logSkipped("ItemInfoWindow", "no record for item " + std::to_string(itemid()) + "; frame and close only");
    if (_desc)
        _desc->setText(data::support::textOf(record["info"]["desc"]));
    if (_nameSkin)
        _nameSkin->setRotation(BANNER_TILT);
    if (_itemName)
        _itemName->setRotation(BANNER_TILT);
    // Done after the tilt, so the name is centred as it will be shown.
    centreName();
}

void ItemInfoWindow::updateDisplayList()
{
    VQPopupWindow::updateDisplayList();
    // The kButtons functions use both pointers without a test of their own.
    if (!_scroll || !_rightBtn)
        return;
    // A button knows its width once it has laid out its skin and caption.
    _rightBtn->validate();
    // There is no left button when caption gave null.
    if (_leftBtn)
        _leftBtn->validate();
    // Runs on each update, so the buttons follow a change in their widths.
    components::layout::arrange(*this, Layout::kButtons, _built);
}

void ItemInfoWindow::centreName()
{
    // The name is absent when the item has no record, and both handles are empty until the table
    // is built, so an early image callback does nothing.
    if (_nameSkin && _itemName)
        components::layout::arrange(*this, Layout::kName, _built);
}

// The name's width is known only once its texture is in.
void ItemInfoWindow::imageLoadComplete() { centreName(); }

void ItemInfoWindow::onTouchLeftBtnHandler()
{
    // Copied to a local so that the request's closure holds the number and not the window.
    const int32_t id = itemid();
    // With false the experience cards are not told apart, so a card goes on to the remaining tests
    // and ends as Use if none of them holds. The ExpCard case shares the branch of Use.
    switch (itemActOf(id, false)) {
    case ItemAct::Cultivate:
        // Without a hub the page change is skipped, but the window still closes.
        if (auto hub = game::handlers::GameHandle::getInstance())
            hub->ui()->swapPage(CULTIVATION_PAGE);
        closeWindow();
        return;
    case ItemAct::Rename:
        // The rename window opens only when the centre and its playerCreateData exist; this window
        // closes either way.
        if (const auto& center = components::VQToolkitControl::center(); center && center->playerCreateData)
            center->playerCreateData->openRandNameWindow(true);
        closeWindow();
        return;
    case ItemAct::ExpCard:
    case ItemAct::Use:
        // The window stays until the opening result closes it.
        data::support::send([id](net::client::VQClient& client) { client.modItem()->requestUseItem(id, Value(1)); });
        return;
    }
}

void ItemInfoWindow::onTouchRightBtnHandler() { closeWindow(); }

}
