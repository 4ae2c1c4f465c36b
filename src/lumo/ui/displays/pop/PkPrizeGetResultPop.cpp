/*
 * Tells the player what an exchange brought and offers to repeat it or go on to training. The
 * constructor takes the ids out of the prize value, and configUI then works in a fixed order:
 * build the rows of kLayout, fill in the texts, and move the rows by kFit, which measures those
 * texts. Both buttons start their action and close the window at once, without waiting for a
 * result.
 */
#include "lumo/ui/displays/pop/PkPrizeGetResultPop.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/ItemIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::pop {

using namespace components::layout::vocabulary;
using components::layout::px;
using fonts::FontSize;
using runtime::Value;

namespace prize_result {

// Negative ids stand for currencies; itemInfo finds nothing for them, so itemName has to supply
// their names itself.
constexpr int32_t GOLD = -1;
constexpr int32_t SILVER = -2;

PkPrizeGetResultPop& popOf(const Ctx& c) { return c.owner<PkPrizeGetResultPop>(); }
int32_t titleFont() { return FontSize::getFontSizeFromPC(7); }

// Gives an empty Value for an id of 0 or less, for an id whose type has no table and for a record
// that is not an object. Callers therefore test isObject() before reading a field.
Value itemInfo(int32_t itemId)
{
    // Gold and silver have no record.
    if (itemId <= 0)
        return Value();
    // The id alone decides which table is searched; a null table name skips the lookup.
    const char* table = lumo::common::enum_::ItemType::getDatTypeByItemid(itemId);
    Value record = table ? lumo::common::dat::DatTool::getDatObj(table, Value(itemId)) : Value();
    return record.isObject() ? record["info"] : Value();
}

}

using namespace prize_result;

// Each row is placed against the window or against rows listed above it (name against item, item
// against titleDesc, titleDesc against panel), so keep a row below the ones it names. Apart from
// bottomDesc the texts are still empty here; configUI fills them, and kFit then corrects the
// heights and positions that depend on their length.
const PkPrizeGetResultPop::Row PkPrizeGetResultPop::kLayout[] = {
    { .name = "panel", .atlas = "ui_popupwindow2", .region = "contentSkin",
        .scale = places::skinScale<PkPrizeGetResultPop>,
        .x = wholeCentredIn(owner),
        .y = places::skinTop<PkPrizeGetResultPop> },
    { .name = "titleDesc", .kind = Kind::Text, .size = titleFont, .color = 0x442E13, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = widthOf("panel", -60), .height = 120,
        .x = alignLeft("panel", 40), .y = alignTop("panel", 50),
        .bind = to<&PkPrizeGetResultPop::_titleDesc> },
    { .name = "item", .kind = Kind::Custom, .x = alignLeft("titleDesc"),
        .y = alignTop("titleDesc", 120), .bind = to<&PkPrizeGetResultPop::_item>,
        .make = [](PkPrizeGetResultPop& w, const Ctx&) -> DisplayRef { return runtime::make<components::ItemIcon>(w._itemId, w._poolid); } },
    { .name = "name", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x442E13, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = px(300), .height = px(50), .x = alignLeft("item", 125),
        .y = alignTop("item"), .bind = to<&PkPrizeGetResultPop::_nameTxt> },
    { .name = "desc", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x5C3822, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx& c) { return popOf(c).width() - c["name"].x() - 50 * c.u; }, .height = px(200),
        .x = alignLeft("name"), .y = alignTop("name", 60),
        .bind = to<&PkPrizeGetResultPop::_itemDesc> },
    { .name = "count", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x5C3822, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = 300, .height = 40, .x = alignLeft("name"),
        .y = alignTop("name", 100), .bind = to<&PkPrizeGetResultPop::_itemCount> },
    { .name = "bottomDesc", .kind = Kind::Text, .text = "船员训练，激发潜能，获得更强实力", .size = FontSize::NORMAL, .color = 0x442E13,
        .bold = true, .hAlign = "left", .vAlign = "top", .width = widthOf("panel", -60),
        .height = 40, .x = alignLeft("titleDesc"),
        .y = below("panel", -120) },
    { .name = "foster", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_disciplefoster", .downIcon = "text_disciplefoster_down",
        .x = places::leftOfMiddle<places::ownWidth<PkPrizeGetResultPop>>,
        .y = below("panel", 20), .tap = &PkPrizeGetResultPop::onFoster,
        .bind = to<&PkPrizeGetResultPop::_foster> },
    { .name = "goon", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_goonexchange", .downIcon = "text_goonexchange_down",
        .x = places::rightOfMiddle<places::ownWidth<PkPrizeGetResultPop>>, .y = alignTop("foster"),
        .tap = &PkPrizeGetResultPop::onGoon, .bind = to<&PkPrizeGetResultPop::_goon> },
};

namespace {

// The lower edge of what is really drawn. A text field counts only to the end of its text, not of
// its box: a field at y 260 with a box 200 high, whose text starts at 2 and is 50 high, ends at
// 312 and not at 460. Anything else counts with its full height.
double drawnBottom(engine::display::DisplayObject& shown)
{
    auto* field = dynamic_cast<engine::text::TextField*>(&shown);
    return shown.y() + (field ? field->textBounds().y + field->textBounds().height : shown.height());
}

}

// Once the texts are in: a description of two lines pushes the count below it, the closing
// line stands below the count when 120 units above the skin's foot would cover it, and the
// skin grows to hold that line (the placeholder skin is shorter than the lines), the buttons
// under its foot.
const PkPrizeGetResultPop::Row PkPrizeGetResultPop::kFit[] = {
    { .name = "count", .y = [](const Ctx& c) { return std::max(c["name"].y() + 100 * c.u, drawnBottom(c["desc"])); } },
    { .name = "bottomDesc",
        .y = [](const Ctx& c) { return std::max(c["panel"].y() + c["panel"].height() - 120 * c.u, drawnBottom(c["count"]) + 5 * c.u); } },
    { .name = "panel", .height = [](const Ctx& c) { return std::max(c.it().height(), drawnBottom(c["bottomDesc"]) + 10 * c.u - c.it().y()); } },
    { .name = "foster", .y = below("panel", 20) },
    { .name = "goon", .y = alignTop("foster") },
};

PkPrizeGetResultPop::PkPrizeGetResultPop(Value prize)
    : DecoratedPopupWindow(true)
    , _prize(std::move(prize))
{
    // Copied out as integers, so the layout and the buttons do not depend on _prize, which
    // dispose() clears.
    _itemId = data::support::fieldOf(_prize, "itemId").toInt32();
    _itemCountWon = data::support::fieldOf(_prize, "itemCount").toInt32();
    _prizeId = data::support::fieldOf(_prize, "prizeId").toInt32();
    // Released with the window's bag.
    _poolid = bag().pool(runtime::listener(this, &PkPrizeGetResultPop::imgFlatten));
}

void PkPrizeGetResultPop::initialize()
{
    // The panel row of kLayout takes its skin from this atlas, so it is added here, ahead of the
    // base's initialize and long before configUI builds the rows.
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

std::string PkPrizeGetResultPop::itemName(int32_t itemId)
{
    // A record whose name is missing or not a string falls through to the cases below, so an
    // unknown id 123 is shown as "123" rather than as a blank.
    Value info = itemInfo(itemId);
    if (info.isObject() && info["name"].isString())
        return info["name"].toString();
    if (itemId == GOLD)
        return "元宝";
    if (itemId == SILVER)
        return "苏兰";
    return std::to_string(itemId);
}

// Unlike itemName this has no fallback: currencies and unknown ids give an empty string, and the
// description field stays blank.
std::string PkPrizeGetResultPop::itemDesc(int32_t itemId)
{
    Value info = itemInfo(itemId);
    return info.isObject() ? data::support::textOf(info["desc"]) : "";
}

void PkPrizeGetResultPop::configUI()
{
    VQPopupWindow::configUI();
    setTitle("恭喜船长！");
    auto built = components::layout::build(*this, kLayout);
    if (_titleDesc)
        _titleDesc->setText("恭喜船长！此次兑换获得" + std::to_string(_itemCountWon) + "个秘制朱玉球！");
    if (_nameTxt)
        _nameTxt->setText(itemName(_itemId));
    if (_itemDesc)
        _itemDesc->setText(itemDesc(_itemId));
    const auto& data = center();
    // Counts TRAINING_ITEM, not the item in _itemId, and shows 0 as long as there is no data
    // center or bag.
    int32_t owned = data && data->bagData ? data->bagData->getItemCount(TRAINING_ITEM) : 0;
    if (_itemCount)
        _itemCount->setText("拥有数量:" + std::to_string(owned));
    // Must come after all the setText calls, since kFit measures the drawn text. With a unit of 1,
    // the name at y 200 and the description at 260, text 60 high ends at 320 and moves the count
    // from 300 to 320. The closing line, the panel's height and the buttons then follow in that
    // order, each using the result of the one before.
    components::layout::arrange(*this, kFit, built);
}

void PkPrizeGetResultPop::onGoon()
{
    // Holds the window until the method returns, as closeWindow may drop the last other reference.
    auto self = selfRef();
    // Asks for the same prize id again. Without a data center or its pkData nothing is sent, but
    // the window still closes.
    if (const auto& data = center(); data && data->pkData)
        data->pkData->requestGainPrize(_prizeId);
    closeWindow();
}

void PkPrizeGetResultPop::onFoster()
{
    auto self = selfRef();
    // The page is swapped before this window closes; if there is no hub or no ui, the tap only
    // closes the window.
    if (const auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage("0101");
    closeWindow();
}

// Called by the pool made in the constructor, whose id the icon receives in kLayout. The test
// covers a call that comes while no icon is bound.
void PkPrizeGetResultPop::imgFlatten()
{
    if (auto icon = _item.ref())
        icon->flatten();
}

void PkPrizeGetResultPop::dispose()
{
    // prize() returns null from here on, while the copied ids keep their values.
    _prize = Value::null();
    VQPopupWindow::dispose();
}

}
