/*
 * Fills the window that reports an exchange and handles its two buttons. configUI builds the rows
 * around the decoration picture, then writes texts drawn from three sources: the record handed to
 * the constructor, the item's data table entry, and the player's bag. onFoster leaves for another
 * page, while onGoOn uses the stored record to send the same offer again. Both close the window,
 * except when onGoOn finds too few coupons.
 */
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDuiHuanResultPopWindow.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/TeaProcessor.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/ItemIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu::kaorou {

using namespace components::layout::vocabulary;
using lumo::common::Constants;
using runtime::Value;

namespace {

constexpr uint32_t INK = 0x442E13;
// A function and not a constant, because the size comes from a run-time call; the layout row
// stores its address.
int32_t titleFont() { return lumo::common::VQUtil::getFontDPI(7); }

// Looks up the item's table by id, then its record in that table. An id with no table, or a record
// that is not an object, yields an empty Value, which textOf later turns into blank text.
Value infoOf(int32_t itemId)
{
    const char* type = lumo::common::enum_::ItemType::getDatTypeByItemid(itemId);
    Value record = type ? lumo::common::dat::DatTool::getDatObj(type, Value(itemId)) : Value();
    return record.isObject() ? record["info"] : Value();
}

// Anything but a string becomes blank, so a field that is absent or of another type does not put
// stray text in the window.
std::string textOf(const Value& v) { return v.isString() ? v.toString() : ""; }

}

// A friend of the window, so row callbacks can reach its decoration. deco dereferences _huaWen
// without a test, so the rows may be built only once that picture exists; configUI checks this
// first.
struct DuiHuanResultParts {
    static KaoRouDuiHuanResultPopWindow& win(const Ctx& c) { return c.owner<KaoRouDuiHuanResultPopWindow>(); }
    static engine::display::DisplayObject& deco(const Ctx& c) { return *win(c)._huaWen; }
    static double width(const Ctx& c) { return win(c).width(); }
};

// The panel is scaled to the decoration's width less 60 units. With a unit of 1, a decoration 540
// wide and a picture 480 wide, the scale is (540 - 60) / 480 = 1. Later rows lean on earlier ones:
// desc and owned on name, foster on the panel's scaled foot, goon on foster. The goon button
// mirrors foster: in a window 600 wide, with foster at 65 and a button 180 wide, it sits at 600 -
// 65 - 180 = 355, leaving 65 on the right.
const components::layout::Row<KaoRouDuiHuanResultPopWindow> KaoRouDuiHuanResultPopWindow::kLayout[] = {
    { .name = "panel", .kind = Kind::Scale9, .region = "contentSkin", .grid = { 40, 40, 400, 240 },
        .scale = [](const Ctx& c) { return (DuiHuanResultParts::deco(c).width() - 60 * c.u) / c.unscaledWidth(); },
        // Centred on the decoration it lies in; a nine-slice picture reports its size unscaled.
        .x = [](const Ctx& c) {
            // The width is multiplied by the scale by hand to get the size on screen. The gap is
            // truncated before it is halved, so a gap of 61.7 becomes 61 and the offset 30.5.
            auto& deco = DuiHuanResultParts::deco(c);
            return deco.x() + std::trunc(deco.width() - c.it().width() * c.it().scaleX()) / 2;
        },
        .y = [](const Ctx& c) { return DuiHuanResultParts::deco(c).y() + 10 * c.u; } },
    { .name = "titleDesc", .kind = Kind::Text, .size = &titleFont, .color = INK, .bold = true, .vAlign = "top",
        .width = widthOf(owner, -90), .height = 80, .x = rw(45), .y = r(80),
        .bind = to<&KaoRouDuiHuanResultPopWindow::_titleDesc> },
    { .name = "item", .kind = Kind::Custom, .x = rw(45), .y = r(190), .bind = to<&KaoRouDuiHuanResultPopWindow::_item>,
        .make = [](KaoRouDuiHuanResultPopWindow& w, const Ctx&) -> DisplayRef {
            // The id comes from the exchange record, so _data must already be set when the rows
            // are built; the constructor sees to that.
            return runtime::make<components::ItemIcon>(w._data["itemId"].toInt32(), w.poolid());
        } },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = INK, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = 300, .height = 50, .x = rw(170), .y = alignTop("item"),
        .bind = to<&KaoRouDuiHuanResultPopWindow::_nameTxt> },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = INK, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = [](const Ctx& c) { return DuiHuanResultParts::width(c) - c["name"].x() - 50 * c.u; },
        .height = 200, .x = alignLeft("name"), .y = r(225),
        .bind = to<&KaoRouDuiHuanResultPopWindow::_itemDesc> },
    { .name = "owned", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = INK, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = 400, .height = 40, .x = alignLeft("name"), .y = r(315),
        .bind = to<&KaoRouDuiHuanResultPopWindow::_itemCount> },
    { .name = "bottom", .kind = Kind::Text, .text = "船员修炼，激发潜能，获得更强实力", .size = fonts::FontSize::NORMAL, .color = INK,
        .bold = true, .vAlign = "top", .width = widthOf("titleDesc"), .height = 200,
        .x = alignLeft("titleDesc"), .y = r(375) },
    { .name = "foster", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_disciplefoster", .x = rw(65),
        // Under the content panel: the panel keeps its picture's aspect, so its foot less 120
        // units falls on the owned line.
        .y = [](const Ctx& c) { return c["panel"].y() + c["panel"].height() * c["panel"].scaleY() + 20 * c.u; },
        .tap = &KaoRouDuiHuanResultPopWindow::onFoster, .bind = to<&KaoRouDuiHuanResultPopWindow::_foster> },
    { .name = "goon", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_goonexchange", .x = [](const Ctx& c) { return DuiHuanResultParts::width(c) - c["foster"].x() - c.it().width(); },
        .y = alignTop("foster"), .tap = &KaoRouDuiHuanResultPopWindow::onGoOn, .bind = to<&KaoRouDuiHuanResultPopWindow::_goon> },
};

// Takes the record by value and moves it into _data, where configUI and onGoOn read it later.
KaoRouDuiHuanResultPopWindow::KaoRouDuiHuanResultPopWindow(Value data) : ActivityPopup(ATLAS, BackKey::Closes), _data(std::move(data))
{
    _height = 700 * Constants::uiScale();
    // The pool reports to imgFlatten, which copes with being called before the item icon exists.
    makePool(bag(), runtime::listener(this, &KaoRouDuiHuanResultPopWindow::imgFlatten));
}

std::string KaoRouDuiHuanResultPopWindow::congratulation(int32_t itemCount)
{
    return "恭喜船长！此次兑换获得" + std::to_string(itemCount) + "个秘制朱玉球！";
}

void KaoRouDuiHuanResultPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("船长！有惊喜！");
    // The rows are measured from this picture, so without it the window keeps its title and gets
    // no content.
    if (!_huaWen)
        return;
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    const int32_t itemId = _data["itemId"].toInt32();
    Value info = infoOf(itemId);
    if (_titleDesc)
        _titleDesc->setText(congratulation(_data["itemCount"].toInt32()));
    if (_nameTxt)
        _nameTxt->setText(textOf(info["name"]));
    if (_itemDesc)
        _itemDesc->setText(textOf(info["desc"]));
    // Stays 0 when the data centre, the bag or the item's entry is absent. The bag is read once,
    // as the window is built, so a later change to it does not alter the text.
    int32_t owned = 0;
    if (const auto& data = center(); data && data->bagData)
        if (auto entry = data->bagData->getItemInBag(KaoRouDuiHuanPage::ITEM_ID))
            owned = entry->quantity;
    if (_itemCount)
        _itemCount->setText("拥有数量:" + std::to_string(owned));
}

void KaoRouDuiHuanResultPopWindow::imgFlatten()
{
    // The cast gives null both for an empty handle and for an object that is no Sprite, and in
    // either case nothing is done.
    if (auto* icon = dynamic_cast<engine::display::Sprite*>(_item.get()))
        icon->flatten();
}

// The page swap needs both the hub and its ui; the window closes whether or not the swap took
// place.
void KaoRouDuiHuanResultPopWindow::onFoster()
{
    if (const auto& handle = hub(); handle && handle->ui())
        handle->ui()->swapPage("0101");
    closeWindow();
}

void KaoRouDuiHuanResultPopWindow::onGoOn()
{
    // The stored total is the count that came with the last reply, so coupons already spent are
    // accounted for. With 4 left and the small offer at 5, the notice appears, nothing is sent and
    // the window stays open.
    const int32_t offer = _data["prizeId"].toInt32();
    // Another exchange goes without the loading indicator; its reply opens a new window.
    if (!KaoRouDuiHuanPage::affordable(offer, _data["totalQuan"].toInt32()))
        return;
    // Read into a local before the window closes, so the request holds a number and no reference
    // to the window.
    const int32_t type = KaoRouDuiHuanPage::offerOf(offer).type;
    data::support::send([type](net::client::VQClient& client) { client.modTea()->requestDuiHuanQuery(type); });
    closeWindow();
}

}
