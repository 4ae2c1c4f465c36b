/*
 * Tells the player what a purchase delivered and where to find it. configUI builds the rows and
 * then writes message(), which looks the name up in the item tables by one of three routes: gift
 * pack, gem or other item. boughtGem() chooses both the place named in the text and the page that
 * onView opens, so the two agree. Field reads on the reply and the table rows go through buyField,
 * which copes with both shapes of object.
 */
#include "lumo/ui/displays/pop/CashShopBuyResult.h"

#include "engine/text/TextField.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::pop {

using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {

using namespace components::layout::vocabulary;
using BuyResult = CashShopBuyResult;

// A missing key or a value of neither shape yields a default Value instead of a failure, so calls
// can be nested: a record without "info" simply ends as an empty name in infoName.
Value buyField(const Value& object, const char* key)
{
    // The shop's module hands the reply over as its record; table rows are plain objects.
    if (object.isInstance() && object.instance())
        return object.instance()->hasProperty(key) ? object.instance()->getProperty(key) : Value();
    return object.isObject() && object.asObject().has(key) ? object[key] : Value();
}

std::string infoName(const Value& record)
{
    Value name = buyField(buyField(record, "info"), "name");
    return name.isString() ? name.asString() : "";
}

}

// The order matters: "goon" and "text" are measured from "view". With view at y 400, content top
// 80 and scale 1, the text is 400 - 80 - 40 = 280 high; toInt32 drops fractions.
const components::layout::Row<CashShopBuyResult> CashShopBuyResult::kLayout[] = {
    { .name = "view", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_view",
        .x = places::leftOfMiddle<places::frameWidth<BuyResult>>,
        .y = places::buttonsTop<BuyResult>,
        .tap = &BuyResult::onView, .bind = to<&BuyResult::_viewBtn> },
    { .name = "goon", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_gobuy",
        .x = places::rightOfMiddle<places::frameWidth<BuyResult>>,
        .y = alignTop("view"), .below = "view", .tap = &BuyResult::closeWindow,
        .bind = to<&BuyResult::_goonBtn> },
    { .name = "text", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .bold = true,
        .hAlign = "center", .vAlign = "top",
        .width = [](const Ctx& c) { return double(runtime::ecma::toInt32(c.owner<BuyResult>().contentWidth() - 80 * c.u)); },
        .height = [](const Ctx& c) { return double(runtime::ecma::toInt32(c["view"].y() - c.owner<BuyResult>().contentY() - 40 * c.u)); },
        .x = 40, .y = places::messageTop<BuyResult>, .bind = to<&BuyResult::_text> },
};

bool CashShopBuyResult::boughtGem() const
{
    // The kind is null for an id that maps to no table, and must be tested before a std::string is
    // made from it. Such an id, like a gift pack, counts as no gem and gets the bag wording.
    const char* kind = ItemType::getDatTypeByItemid(buyField(_data, "itemid").toInt32());
    return _itemType != "libao" && kind && std::string(kind) == ItemType::Stone;
}

std::string CashShopBuyResult::message() const
{
    std::string name;
    if (_itemType == "libao") {
        // The last on-sale pack of the bought VIP level; the table rows are only read.
        Value rows = DatTool::getDatObj("CashItems", Value("libao"));
        // Without a table the name stays empty and the general word below is used.
        if (rows.isObject()) {
            for (auto& [index, row] : rows.asObject().entries()) {
                if (buyField(row, "onsale").toInt32() != 1)
                    continue;
                int32_t itemid = buyField(row, "itemid").toInt32();
                const char* kind = ItemType::getDatTypeByItemid(itemid);
                if (!kind)
                    continue;
                // The shop row holds just the id and sale state used here; the VIP level and name
                // come from the item's own record. The loop runs on after a match, so of two
                // on-sale packs for level 3 the later row gives the name.
                Value record = DatTool::getDatObj(kind, Value(itemid));
                if (buyField(buyField(record, "info"), "reqVip").looseEquals(buyField(_data, "level")))
                    name = infoName(record);
            }
        }
    } else {
        int32_t itemid = buyField(_data, "itemid").toInt32();
        const char* kind = ItemType::getDatTypeByItemid(itemid);
        if (!kind) {
            // An id of no known kind: the message names an item.
        } else if (std::string(kind) == ItemType::Stone) {
            // Gems are stored differently from other items: one "items" object keyed by the id as
            // text (id 1203 under "1203"), with the name directly on the record rather than inside
            // "info".
            Value items = DatTool::getDatObj(kind, Value("items"));
            Value record = buyField(items, std::to_string(itemid).c_str());
            name = buyField(record, "name").isString() ? buyField(record, "name").asString() : "";
        } else {
            name = infoName(DatTool::getDatObj(kind, Value(itemid)));
        }
    }
    // Catches every failed lookup above: no table, no matching pack, unknown kind, or a name that
    // is not a string.
    if (name.empty())
        name = "物品";
    return "船长，您购买的" + name + (boughtGem() ? GEM_PLACE : BAG_PLACE);
}

void CashShopBuyResult::configUI()
{
    setTitle("购买成功");
    components::layout::build(*this, kLayout);
    // _text is bound by the build, so the message can be set only after it.
    if (_text)
        _text->setText(message());
    common::Loading::hideLoading();
}

void CashShopBuyResult::onView()
{
    // Holds the window through the page swap, since closeWindow still needs it afterwards.
    auto self = selfRef();
    // With no handler instance the page stays as it is and the window just closes.
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->ui()->swapPage(boughtGem() ? "0102" : "0105");
    closeWindow();
}

void CashShopBuyResult::dispose()
{
    _data = Value::null();
    SmallPopupWindow::dispose();
}

}
