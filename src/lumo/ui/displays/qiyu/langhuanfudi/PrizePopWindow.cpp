/*
 * Builds the popup that presents the first entry of a prize list: framed artwork, a line of
 * speech, the prize's icon and its name with the amount. configUI runs the base popup's set-up,
 * then builds kLayout, whose rows measure from the window, its decoration and earlier rows and
 * fill _icon and _nameText on the way. The entry's type steers both halves of the display:
 * makeIcon turns it into a picture and prizeText into wording. The icon is flattened later, from
 * the listener given to the image pool.
 */
#include "lumo/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiandao/ItemIcon.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/geom/Rectangle.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::displays::qiyu::langhuanfudi {

using namespace components::layout::vocabulary;
using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {

// Dereferences the decoration without a check, so the rows using it may be built only after
// configUI has seen that it exists.
engine::display::DisplayObject& prizeDecoration(const Ctx& c) { return *c.owner<PrizePopWindow>().decoration(); }
double prizeHalf(double value) { return double(runtime::ecma::toInt32(value) >> 1); }
// The icon's column: half of the window width less 105 units.
int32_t nameFont() { return fonts::FontSize::getFontSizeFromPC(7); }
// A window 640 wide at a unit of 1 gives 535, halved to 267. The "dedao" picture ends at this x.
double prizeColumn(const Ctx& c) { return prizeHalf(c.owner<PrizePopWindow>().width() - 105 * c.u); }

// Gold and silver pictures by amount: the first band whose top the amount does not pass.
struct MoneyBand {
    int32_t type;
    // Inclusive: an amount equal to the top still belongs to this band.
    double upTo;
    const char* picture;
};
// Order matters within a type, since the search stops at the first fit: tops must rise, and the
// INFINITY row must come last to catch what is left. Type 2 with 100 takes yuanbao_l, with 101
// yuanbao, and with 1001 yuanbao_la.
constexpr MoneyBand kMoneyBands[] = {
    { 2, 100, "yuanbao_l" }, { 2, 300, "yuanbao" }, { 2, 1000, "yuanbao_b" }, { 2, INFINITY, "yuanbao_la" },
    { 3, 300000, "yinbi_s" }, { 3, 999999, "yinbi" }, { 3, INFINITY, "yinbi_b" },
};

// A missing key and a value that is no object both give an empty Value, so lookups can be nested
// without testing each level.
Value entryOf(const Value& map, const std::string& key)
{
    return map.isObject() && map.asObject().has(key) ? map[key] : Value();
}

// A record without a string name becomes an empty string instead of some printed form of another
// type.
std::string nameOf(const Value& record) { return record.isString() ? record.toString() : ""; }

// Names of the kinds that carry their own words.
struct KindName {
    const char* kind;
    // A plain function pointer, which is why the lambdas in the table below capture nothing.
    std::string (*name)(int32_t id);
};
// prizeName tries these kinds before the general item record. Two of them shift the prize id to
// reach the record it refers to: a ZhuangBeiSuiPian id of 12 reads ZhuangBei 9000012, and a Soul
// id of 1000012 reads role 12. The suffix is added even when no name is found.
const KindName kKindNames[] = {
    { ItemType::ZhuangBeiSuiPian, [](int32_t id) { return nameOf(entryOf(DatTool::getDatObj("ZhuangBei", Value(id + 9000000)), "name")) + "的碎片"; } },
    { ItemType::Soul,
        [](int32_t id) {
            const auto& center = data::support::center();
            // Role data may not be there yet; an empty Value then stands in for the role table.
            Value roles = center && center->roleData ? center->roleData->roleDats : Value();
            Value role = lumo::common::VQUtil::getFromObject(roles, Value::newArray({ Value(id - 1000000) }));
            return nameOf(entryOf(role, "name")) + "的魂魄";
        } },
    { ItemType::Stone, [](int32_t id) { return nameOf(entryOf(entryOf(DatTool::getDatObj("Stone", Value("items")), std::to_string(id)), "name")); } },
    { ItemType::Spirit, [](int32_t id) { return nameOf(entryOf(entryOf(DatTool::getDatObj("Spirit", Value("items")), std::to_string(id)), "name")); } },
};

}

// Rows refer to each other by name, and each such reference points to a row further up: "icon"
// hangs from "ok", and "name" from "icon". Keep that order when moving or adding rows.
const components::layout::Row<PrizePopWindow> PrizePopWindow::kLayout[] = {
    { .name = "pane", .kind = Kind::Custom, .x = [](const Ctx& c) { return prizeDecoration(c).x() + 20 * c.u; },
        .y = [](const Ctx& c) { return prizeDecoration(c).y() + 20 * c.u; },
        .make = [](PrizePopWindow& w, const Ctx& c) -> DisplayRef {
            // The pane sits 20 units inside the decoration. Its clip is 40 units narrower, which
            // leaves 20 on either side, and 53 units shorter, which leaves 33 at the bottom.
            auto pane = runtime::make<toolkit::core::ToolkitControl>();
            auto& deco = *w.decoration();
            pane->setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, deco.width() - 40 * c.u, deco.height() - 53 * c.u));
            return pane;
        } },
    // Covers the pane.
    { .name = "role", .region = "role",
        .scale = [](const Ctx& c) {
            // The cast relies on the "pane" row making a ToolkitControl and setting its clip.
            const auto& clip = *static_cast<toolkit::core::ToolkitControl&>(c["pane"]).clipRect();
            // Dividing by the current scale recovers the picture's own height, so both ratios
            // start from unscaled sizes. The larger ratio wins: a 200 by 100 picture in a 400 by
            // 300 clip has ratios 2 and 3, is scaled by 3 to 600 by 300, and the clip cuts the
            // extra width.
            double w = c.unscaledWidth(), h = c.it().height() / c.it().scaleY();
            return std::max(clip.width / w, clip.height / h);
        },
        .parent = "pane" },
    { .name = "bubble", .region = "textSkin",
        .x = [](const Ctx& c) { return prizeDecoration(c).x() + prizeDecoration(c).width() - c.it().width(); },
        .y = [](const Ctx& c) { return prizeDecoration(c).y() + 40 * c.u; } },
    { .name = "words", .kind = Kind::Text, .text = "呵~船长。似乎找到了好东西呦~", .size = fonts::FontSize::NORMAL, .color = 0x000000,
        .hAlign = "left", .vAlign = "center", .width = wholePx(widthOf("bubble", -40)),
        .height = wholePx(heightOf("bubble")),
        .x = alignLeft("bubble", 30), .y = alignTop("bubble", -20) },
    { .name = "ok", .kind = Kind::Button, .region = "btn_upSkin", .down = "btn_downSkin",
        .x = wholeCentredIn(owner),
        .y = [](const Ctx& c) { return prizeDecoration(c).y() + prizeDecoration(c).height() - c.it().height() - 30 * c.u; },
        .tap = &PrizePopWindow::okHandler },
    { .name = "dedao", .region = "dedao", .x = [](const Ctx& c) { return prizeColumn(c) - c.it().width(); },
        .y = aboveGapFirst("ok", 55) },
    { .name = "icon", .kind = Kind::Custom, .x = wholeHalf(widthOf(owner, -105)), .y = alignTop("ok", -130),
        .bind = to<&PrizePopWindow::_icon>, .make = [](PrizePopWindow& w, const Ctx&) { return w.makeIcon(); } },
    { .name = "name", .kind = Kind::Text, .size = &nameFont, .color = 0xFFFFFE, .hAlign = "left",
        .vAlign = "top", .width = [](const Ctx& c) { return std::trunc(c.owner<PrizePopWindow>().width() - c["icon"].width()); },
        .height = 110, .x = alignLeft("icon", 110), .y = alignTop("icon"),
        .bind = to<&PrizePopWindow::_nameText> },
};

// Anything but an array is replaced by an empty one, so later code can ask for the length without
// checking the type again.
PrizePopWindow::PrizePopWindow(Value items) : ActivityPopup(ATLAS, BackKey::Closes), _items(items.isArray() ? std::move(items) : Value::newArray())
{
    // The pool goes once, with the window.
    makePool(bag(), runtime::listener(this, &PrizePopWindow::faceLoadComplete));
}

// Types without bands give null, which makeIcon uses to move on to its next case. Type 3 with
// 300000 is yinbi_s, with 300001 yinbi, and with 1000000 yinbi_b.
const char* PrizePopWindow::moneyPicture(int32_t type, int32_t count)
{
    for (const auto& band : kMoneyBands)
        if (band.type == type && count <= band.upTo)
            return band.picture;
    return nullptr;
}

std::string PrizePopWindow::prizeName(int32_t itemId, bool skill)
{
    // The two money ids are negative, so they have to be matched before the test that turns ids
    // below 1 into an empty name.
    if (itemId == TYPE_YUANBAO)
        return "元宝";
    if (itemId == TYPE_YINBI)
        return "苏兰";
    if (itemId < 1)
        return "";
    const char* kind = ItemType::getItemTypeByItemid(itemId);
    for (const auto& entry : kKindNames)
        if (kind && std::string(kind) == entry.kind)
            return entry.name(itemId);
    Value record = DatTool::getItemObj(itemId);
    // Skills and ZhuangBei keep the name at the top of the record; the remaining kinds keep it one
    // level down, under "info".
    if (skill || (kind && std::string(kind) == ItemType::ZhuangBei))
        return nameOf(entryOf(record, "name"));
    return nameOf(entryOf(entryOf(record, "info"), "name"));
}

// For types 2 and 3 the entry's own itemid is ignored in favour of the money constants, so type 2
// with count 50 reads "元宝×50". Type 4 looks its name up as a skill and gains a second line with
// the level, taken from "select".
std::string PrizePopWindow::prizeText(const Value& entry)
{
    const int32_t type = entryOf(entry, "type").toInt32();
    const int32_t count = entryOf(entry, "count").toInt32();
    const int32_t id = type == 2 ? TYPE_YUANBAO : type == 3 ? TYPE_YINBI : entryOf(entry, "itemid").toInt32();
    std::string line = prizeName(id, type == 4) + "×" + std::to_string(count);
    if (type == 4)
        line += " \n等级：" + std::to_string(entryOf(entry, "select").toInt32());
    return line;
}

// Called by the "icon" row while the layout is being built. With no prize at all the entry is an
// empty Value, and the fields read from it through entryOf are empty too.
DisplayRef PrizePopWindow::makeIcon()
{
    Value entry = _items.length() > 0 ? _items[size_t(0)] : Value();
    const int32_t type = entryOf(entry, "type").toInt32();
    const int32_t count = entryOf(entry, "count").toInt32();
    const int32_t id = entryOf(entry, "itemid").toInt32();
    DisplayRef icon;
    if (type == 4)
        icon = runtime::make<components::SkillIcon>(id, poolid(), 1);
    else if (const char* money = moneyPicture(type, count))
        icon = common::VQCommonUI::getItemCell(money);
    else if (type == 1)
        icon = runtime::make<qiandao::ItemIcon>(id, poolid());
    // Any other kind still leaves the name's column in place.
    return icon ? icon : runtime::make<engine::display::Sprite>();
}

void PrizePopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("获得物品");
    // The title is already set here, but the layout needs the decoration for its positions, so
    // without one the body is left out.
    if (!decoration())
        return;
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    // The handle is filled by the build above, so the text can be set only now.
    if (_nameText)
        _nameText->setText(prizeText(_items.length() > 0 ? _items[size_t(0)] : Value()));
}

// The constructor gives this to makePool as its listener. The handle holds a general display
// object, and the cast yields null both for an empty handle and for an icon that is no Sprite;
// neither is flattened.
void PrizePopWindow::faceLoadComplete()
{
    if (auto* icon = dynamic_cast<engine::display::Sprite*>(_icon.get()))
        icon->flatten();
}

}
