/*
 * Builds one bag row from a layout table and answers its three taps. The constructor takes the
 * item and pool id out of the data value; constructed() then builds kLayout, whose pieces are
 * parented to four layer sprites, and hands the result to intoLayers. Conditions in BagRowParts
 * choose between two variants: a pack that brings its own texts on its record, or an item whose
 * texts come from the game's tables. The action button opens a window or page or sends a request,
 * depending on the item id, while a tap on the frame lists a pack's contents through previewItems.
 */
#include "lumo/ui/displays/bag/BagItemRender.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/ItemInfo.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/PlayerCreateManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/bag/BagRowLayers.h"
#include "lumo/ui/displays/bag/ItemKinds.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/bag/RowText.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::bag {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::net::data::player::ItemData;
using runtime::Value;
namespace support = lumo::ui::data::support;

namespace {

// The pack whose preview shows nothing.
constexpr int32_t SILENT_PACK = 23010001;
// Negative ids that let money in a pack be listed as ordinary item records: previewItems uses GOLD
// for the table's `cash` and CURRENCY for its `point`.
constexpr int32_t GOLD = -1;
constexpr int32_t CURRENCY = -2;

int32_t playerVip()
{
    // Without a data center or a player the level counts as 0, which keeps the open-ten button out
    // of the row.
    const auto& center = components::VQToolkitControl::center();
    return center && center->player ? center->player->vip : 0;
}


Value itemOf(int32_t itemid, int32_t quantity)
{
    auto item = runtime::make<ItemData>();
    item->itemid = itemid;
    item->quantity = quantity;
    return Value(item);
}

void showWindow(const runtime::Ref<engine::display::DisplayObject>& window)
{
    common::Loading::showLoading(10, "");
    common::VQPopUpManager::addPopUp(window, true);
}

}

// Conditions, positions and piece makers that kLayout refers to. item() dereferences `_item`
// without a test; that holds because constructed() builds the table only when there is an item.
struct BagRowParts {
    static BagItemRender& row(const Ctx& c) { return c.owner<BagItemRender>(); }
    static const ItemData& item(const Ctx& c) { return *row(c)._item; }
    // plain and dongTai are exact opposites, so a row gets either `icon`, `name` and `desc` or
    // their `pack` counterparts, never a mix.
    static bool plain(const Ctx& c) { return !row(c).isDongTaiLiBao(); }
    static bool dongTai(const Ctx& c) { return row(c).isDongTaiLiBao(); }
    static Value info(const Ctx& c) { return lumo::common::dat::DatTool::getItemObj(item(c).itemid)["info"]; }
    // `icon` and `backing` both take their place from iconX and iconY, so they stay aligned
    // although they belong to different layers.
    static double iconX(const Ctx& c) { return (17 + Constants::icon_offsetX) * c.rw; }
    static double iconY(const Ctx& c) { return (17 + Constants::icon_offsetY) * c.r; }
    static double bottom(const Ctx& c) { return c["divider"].y() + c["divider"].height(); }

    static runtime::Ref<engine::display::DisplayObject> icon(int32_t itemid, const BagItemRender& row)
    {
        auto made = runtime::make<lumo::common::image::RIItemSmallIcon>(itemid, row._poolid);
        // The icon lies over the frame, and the frame carries the preview handler; an untouchable
        // icon does not claim the taps meant for it.
        made->setTouchable(false);
        return made;
    }
    static runtime::Ref<engine::display::DisplayObject> button(BagItemRender& r, const Ctx&)
    {
        auto made = components::layout::button(r._atlasUiBag, "btn1_upSkin", "btn1_downSkin");
        if (!made)
            return made;
        const int32_t id = r._item->itemid;
        const ItemKind& kind = itemKindOf(id);
        const bool exp = r.isExpCard();
        // An experience card comes first, then a server pack, then the icon of the item's kind. A
        // server pack therefore shows the open icon whatever its kind names, and a kind without an
        // icon leaves the button bare.
        const char* up = exp ? "btn_use_upSkin" : (r.isDongTaiLiBao() ? "btn_open_upSkin" : kind.rowIcon);
        const char* down = exp ? "btn_use_downSkin" : (r.isDongTaiLiBao() ? "btn_open_downSkin" : kind.rowDownIcon);
        if (up) {
            made->setDefaultIcon(components::layout::image(r._atlasUiBag, up));
            made->setDownIcon(components::layout::image(r._atlasUiBag, down));
        }
        // An experience card or a server pack keeps its button even if its kind is marked
        // rowHidden. A hidden button is still built, so `openTen` has a piece to take its position
        // from, and it is made untouchable along with being invisible.
        made->setVisible(exp || r.isDongTaiLiBao() || !kind.rowHidden);
        made->setTouchable(made->visible());
        return made;
    }
    // The level is compared inclusively: at VIP 5 the button is left out, at VIP 6 it appears. A
    // server pack never gets it, even if opensTen accepts its id.
    static bool opensTenHere(const Ctx& c) { return plain(c) && playerVip() >= BagItemRender::OPEN_TEN_VIP && opensTen(item(c).itemid); }
};

// The layer sprites stand first because the rows after them name them as parents. `name` and
// `packName` bind the same handle, as do `desc` and `packDesc`; this works because their
// conditions exclude each other, so a handle receives one field per row and nameField() and
// descField() serve both variants.
const BagItemRender::Row BagItemRender::kLayout[] = {
    { .name = LAYER_BG, .kind = Kind::Sprite },
    { .name = LAYER_BTN, .kind = Kind::Sprite },
    { .name = LAYER_TEXT, .kind = Kind::Sprite },
    { .name = LAYER_ITEM, .kind = Kind::Sprite },
    { .name = "bg", .region = "bg", .x = 0, .y = 0, .parent = LAYER_BG },
    { .name = "divider", .region = "tiaowen", .width = widthOf("bg"), .x = 0,
        .y = below("bg", 5), .parent = LAYER_BG },
    { .name = "frame", .shared = &GameUI::atlas_icon, .region = "head_5", .x = rw(17), .y = r(17), .parent = LAYER_BG,
        .touchable = true, .touch = &BagItemRender::onTouchItemHandler, .bind = to<&BagItemRender::_itemBgRed> },
    { .name = "backing", .shared = &GameUI::atlas_icon, .region = "icon_item", .x = BagRowParts::iconX, .y = BagRowParts::iconY,
        .parent = LAYER_BG },
    // An item the game defines.
    { .name = "icon", .kind = Kind::Custom, .scale = 1, .x = BagRowParts::iconX, .y = BagRowParts::iconY, .parent = LAYER_ITEM,
        .when = BagRowParts::plain,
        .make = [](BagItemRender& r, const Ctx&) { return BagRowParts::icon(r._item->itemid, r); } },
    { .name = "name", .kind = Kind::Custom, .x = rw(135), .y = r(17), .parent = LAYER_TEXT, .when = BagRowParts::plain,
        .bind = to<&BagItemRender::_tfName>,
        .make = [](BagItemRender&, const Ctx& c) {
            return rowText(c.W, 2.0 * FontSize::H2(), support::textOf(BagRowParts::info(c)["name"]), FontSize::H2(), 0x4D2E18);
        } },
    { .name = "desc", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("name", 40), .parent = LAYER_TEXT, .when = BagRowParts::plain,
        .bind = to<&BagItemRender::_tfDesc>,
        .make = [](BagItemRender&, const Ctx& c) {
            // A background of 600 by 200 at a scale of 1 gives a text box of 450 by 100;
            // truncating keeps the box at whole pixels under other scales.
            return rowText(std::trunc(c["bg"].width() - 150 * c.u), std::trunc(c["bg"].height() - 100 * c.u),
                support::textOf(BagRowParts::info(c)["desc"]), FontSize::LITTLE_SMALL(), 0x824700);
        } },
    // A pack the server defines: the fixed pack icon and the pack's own texts.
    { .name = "packIcon", .kind = Kind::Custom, .scale = 1, .x = rw(29), .y = r(19), .parent = LAYER_ITEM, .when = BagRowParts::dongTai,
        .make = [](BagItemRender& r, const Ctx&) { return BagRowParts::icon(DONGTAI_ICON, r); } },
    { .name = "packName", .kind = Kind::Custom, .x = rw(150), .y = r(27), .parent = LAYER_TEXT, .when = BagRowParts::dongTai,
        .bind = to<&BagItemRender::_tfName>,
        .make = [](BagItemRender& r, const Ctx& c) {
            // `extra` needs no test here: the row's condition, dongTai, holds only when `extra`
            // exists and its name is not empty.
            return rowText(c.W, 2.0 * FontSize::H2(), r._item->extra->name.value_or(""), FontSize::H2(), 0x4D2E18);
        } },
    { .name = "packDesc", .kind = Kind::Custom, .x = rw(150), .y = r(70), .parent = LAYER_TEXT, .when = BagRowParts::dongTai,
        .bind = to<&BagItemRender::_tfDesc>,
        .make = [](BagItemRender& r, const Ctx& c) {
            // The height is measured from the divider's lower edge. Where r and u scale alike, the
            // field starts at 70 and ends 5 above that edge (70 + bottom - 75).
            return rowText(std::trunc(c.W - 180 * c.u), std::trunc(BagRowParts::bottom(c) - 75 * c.u),
                r._item->extra->desc.value_or(""), FontSize::NORMAL(), 0x824700);
        } },
    { .name = "num", .kind = Kind::Custom, .x = rw(30), .y = topFromBottom(55, "bg"),
        .parent = LAYER_TEXT, .bind = to<&BagItemRender::_tfNum>,
        .make = [](BagItemRender& r, const Ctx& c) {
            const double size = lumo::common::VQUtil::getFontDPI(7);
            return rowText(c.W, 2 * size, "数量：" + std::to_string(r._item->quantity), size, 0x4D2E18);
        } },
    { .name = "action", .kind = Kind::Custom,
        .x = fromRight(20, "bg"),
        .y = fromBottom(10, "bg"), .parent = LAYER_BTN,
        .tap = &BagItemRender::onTouchHandler, .bind = to<&BagItemRender::_btn>, .make = BagRowParts::button },
    { .name = "openTen", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin", .icon = "btn_openTenTimes_upSkin",
        .downIcon = "btn_openTenTimes_downSkin",
        .x = leftOf("action", 10),
        .y = alignTop("action"), .parent = LAYER_BTN, .when = BagRowParts::opensTenHere,
        .tap = &BagItemRender::openTenTimesHandler, .bind = to<&BagItemRender::_btnTenTimes> },
};

BagItemRender::BagItemRender(runtime::Ref<engine::textures::TextureAtlas> atlas, Value data)
    : _atlasUiBag(std::move(atlas)), _data(std::move(data))
{
    // `_item` can come out null. constructed() then builds nothing, and the kind tests and tap
    // handlers each check for it before reading the item.
    _item = _data["itemData"].as<ItemData>();
    _poolid = _data["poolid"].toInt32();
}

const std::vector<std::string>& BagItemRender::getLayerNames()
{
    // Filled on the first call and kept. These are the same constants that name the layer rows in
    // kLayout, so a layer added or renamed in one place has to change in the other.
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_BTN, LAYER_TEXT, LAYER_ITEM };
    return _vecLayerNames;
}

void BagItemRender::constructed()
{
    if (!_item)
        return;
    components::layout::Options options;
    options.atlas = _atlasUiBag;
    auto built = components::layout::build(*this, kLayout, options);
    // BagPanel stacks its rows by this height. At a scale of 1, a background 120 high puts the
    // divider at 125, and a divider 4 high makes the row 129. If either piece was not built, the
    // matching size is left as it was.
    if (auto divider = built["divider"])
        _renderHeight = divider->y() + divider->height();
    if (auto bg = built["bg"])
        _renderWidth = bg->width();
    intoLayers(*this, built);
}

void BagItemRender::setLayerScrollContainer(const runtime::Ref<common::layerScrollController::LayerScrollContainer>& value)
{
    LayerElementBase::setLayerScrollContainer(value);
    // A drag of the bag that ends on a frame previews nothing.
    _frameTap.dropOnScrollOf(value.get());
}

bool BagItemRender::isExpCard() const { return _item && bag::isExpCard(_item->itemid); }

bool BagItemRender::isDongTaiLiBao() const
{
    return _item && _item->extra && !_item->extra->name.value_or("").empty();
}

// Null and an empty array mean different things to the caller: on null the frame handler opens no
// window, on an empty array it opens one with nothing listed. The contents come from the item's
// own record if it has any, else from the "LiBao" table.
Value BagItemRender::previewItems(const ItemData& item)
{
    if (!isGiftPack(item.itemid))
        return Value::null();
    Value list = Value::newArray();
    // Every record carries an `extra`; only one with a name or items is the server's pack.
    const auto& extra = item.extra;
    if (extra && (!extra->name.value_or("").empty() || !extra->items.empty())) {
        for (const auto& entry : extra->items) {
            if (entry)
                list.push(itemOf(entry->itemid, entry->quantity));
        }
        // A pack with a name but no items ends here with an empty list; it does not fall back to
        // the table.
        return list;
    }
    // Tested after the record's own contents, so this id still gets a preview when its record
    // brings a name or items.
    if (item.itemid == SILENT_PACK)
        return Value::null();
    const Value params = lumo::common::dat::DatTool::getDatObj("LiBao", Value(item.itemid))["spec"]["params"];
    const Value items = params["items"];
    // A table entry without an item array skips the loop and can still contribute its money below.
    for (size_t i = 0; items.isArray() && i < items.length(); ++i)
        list.push(itemOf(items[i]["id"].toInt32(), items[i]["count"].toInt32()));
    const Value money = params["money"];
    // Amounts of zero or less get no entry: a point of 50 with a cash of 0 adds one CURRENCY
    // record of 50 and no GOLD record.
    if (const int32_t point = money["point"].toInt32(); point > 0)
        list.push(itemOf(CURRENCY, point));
    if (const int32_t cash = money["cash"].toInt32(); cash > 0)
        list.push(itemOf(GOLD, cash));
    return list;
}

void BagItemRender::onTouchItemHandler(engine::events::TouchEvent& event)
{
    // The tracker is fed the frame's touch events and the preview goes ahead only on the one for
    // which it reports a tap.
    if (!_item || !_frameTap.track(event, components::TapTracker::touchOnCurrentTarget(event)))
        return;
    Value items = previewItems(*_item);
    if (items.isNull())
        return;
    showWindow(runtime::make<LiBaoInfoWindow>(items, "libao"));
    // Keeps the list from scrolling on behind the window. A row that stands in no list has no
    // container to stop.
    if (auto container = layerScrollContainer())
        container->stopScrolling();
}

void BagItemRender::onTouchHandler()
{
    if (!_item)
        return;
    const int32_t itemid = _item->itemid;
    // The item id alone picks the act. The icon and texts play no part, so a server pack also goes
    // through whatever act its id maps to.
    switch (itemActOf(itemid, true)) {
    case ItemAct::ExpCard:
        showWindow(runtime::make<kuafu::TeamRoleAddExpPopWindow>(itemid, false, false, _item->quantity));
        return;
    case ItemAct::Cultivate:
        if (auto hub = game::handlers::GameHandle::getInstance())
            hub->ui()->swapPage(CULTIVATION_PAGE);
        return;
    case ItemAct::Rename:
        // Without a data center or its playerCreateData the tap does nothing.
        if (const auto& center = components::VQToolkitControl::center(); center && center->playerCreateData)
            center->playerCreateData->openRandNameWindow(true);
        return;
    case ItemAct::Use:
        // The lambda captures the id by value and not the row, because a bag update can drop this
        // row and build a new one; the request must not depend on it. One piece is used per tap.
        support::send([itemid](net::client::VQClient& client) { client.modItem()->requestUseItem(itemid, Value(1)); },
            support::Indicator {});
        return;
    }
}

void BagItemRender::openTenTimesHandler()
{
    if (!_item)
        return;
    const int32_t itemid = _item->itemid;
    support::send([itemid](net::client::VQClient& client) { client.modItem()->requestOpenBoxes(itemid, OPEN_TEN_COUNT); },
        support::Indicator {});
}

void BagItemRender::dispose()
{
    // A touch may still be in progress when the list is rebuilt. Cancelling it before the base
    // tears the row down keeps it from ending as a tap on a disposed row.
    _frameTap.cancel();
    LayerElementBase::dispose();
}

}
