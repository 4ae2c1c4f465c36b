/*
 * Builds a view that offers three bonuses and sends the index of the tapped one to the server.
 * initUI runs the layout table, whose option rows call option() to create the cells, and then adds
 * the run's figures. Each cell looks up its attribute in the "Battle" data table, and valueOf
 * gives both its percentage and its price. The view decides from the record whether a cell can be
 * paid and passes that in at construction, so a cell doesn't follow later changes to the record.
 */
#include "lumo/ui/displays/qiyu/XueZhanSelectedPropCell2_IOS.h"

#include "engine/display/Image.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Log.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/data/battle/BattleNodeBuff.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using namespace xuezhan;

namespace {


// Returns null for an unknown or empty type. The layout relies on that: the icon row's condition
// tests for null, so its make step never passes a null name to the atlas.
const char* iconOf(const std::string& type)
{
    if (type == "hp")
        return "big_xue";
    if (type == "atk")
        return "big_gong";
    if (type == "mp")
        return "big_cha";
    if (type == "def")
        return "big_fang";
    return nullptr;
}

// Shared by the percentage and the price so that both lines keep one size and colour; only the
// alignment and the text differ.
DisplayRef optionText(const std::string& value, double width, const char* hAlign)
{
    return text(value, width, lumo::common::VQUtil::numberDPITransPC(20), lumo::common::VQUtil::getFontDPI(7), 0xFFFFFF, false, hAlign);
}

// The options stand in one row with equal gaps around them.
double optionGap(const Ctx& c) { return (c.W - 3 * c["option0"].width()) / 4; }

}

// --- one option ---

int32_t XueZhanPropCell::valueOf(int32_t index) { return index == 1 ? 15 : index == 2 ? 30 : 3; }

// Reads the table as rows of options: row 2, index 1 is the second entry of the third row. A
// missing table, a row or index out of range and an entry that isn't a string all end in the same
// trace and an empty string, so callers need no check of their own.
std::string XueZhanPropCell::typeAt(int32_t row, int32_t index)
{
    runtime::Value rows = lumo::common::dat::DatTool::getDatObj("Battle", runtime::Value("Buffs"));
    runtime::Value found;
    // The sign is tested before the cast to size_t, since a negative row would turn into a huge
    // index. The entry lookup below does the same.
    if (rows.isArray() && row >= 0 && size_t(row) < rows.asArray().size())
        found = rows.asArray()[size_t(row)];
    runtime::Value code = found.isArray() && index >= 0 && size_t(index) < found.asArray().size() ? found.asArray()[size_t(index)] : runtime::Value();
    if (!code.isString()) {
        runtime::trace("trial bonus: no attribute at row " + std::to_string(row) + " option " + std::to_string(index));
        return {};
    }
    return code.toString();
}

const components::layout::Row<XueZhanPropCell> XueZhanPropCell::kLayout[] = {
    { .name = "bg", .region = "prop_cellskin" },
    // A bonus whose attribute the table lacks shows no icon.
    { .name = "icon", .kind = Kind::Custom, .scale = 1, .x = centredIn("bg"), .y = r(60),
        .when = [](const Ctx& c) { return iconOf(c.owner<XueZhanPropCell>()._type) != nullptr; },
        .make = [](XueZhanPropCell& cell, const Ctx&) -> DisplayRef { return components::layout::image(cell._iconAtlas, iconOf(cell._type)); } },
    { .name = "bonus", .kind = Kind::Custom, .x = 0,
        .y = [](const Ctx& c) { return (c.has("icon") ? bottom(c, "icon") : 60 * c.r) + 4 * c.u; },
        .make = [](XueZhanPropCell& cell, const Ctx& c) {
            // For index 1 this reads "+15%". Without an icon above it the line moves to where an
            // icon 60 units high would have ended.
            return optionText("+" + std::to_string(valueOf(cell._index)) + "%", c["bg"].width(), "center");
        } },
    { .name = "star", .shared = &GameUI::atlas_icon, .region = "star", .x = rw(95), .y = alignTop("bonus", 36) },
    { .name = "price", .kind = Kind::Custom, .x = rw(30), .y = alignTop("star", -2),
        .make = [](XueZhanPropCell& cell, const Ctx& c) { return optionText("消耗    " + std::to_string(valueOf(cell._index)), c["bg"].width(), "left"); } },
    { .name = "btn", .kind = Kind::Button, .region = "btn_xuanzhe_upskin", .down = "btn_xuanzhe_downskin", .disabled = "btn_xuanzhe_disabledskin",
        .x = centredIn("bg"),
        .y = alignBottomGapFirst("bg", -15), .tap = &XueZhanPropCell::onTouchHandler,
        .bind = to<&XueZhanPropCell::_btn> },
};

// The layout's lambdas read _type, _index and _iconAtlas, so these must be set before build() runs
// in the body.
XueZhanPropCell::XueZhanPropCell(int32_t row, runtime::Ref<engine::textures::TextureAtlas> iconAtlas, int32_t index,
    runtime::Ref<engine::textures::TextureAtlas> atlas, bool enabled)
    : _type(typeAt(row, index))
    , _index(index)
    , _enabled(enabled)
    , _iconAtlas(std::move(iconAtlas))
{
    _built = components::layout::build(*this, kLayout, { .atlas = std::move(atlas) });
    // _btn is filled by the bind entry of the table during build(), so the state can be applied
    // only after it.
    if (_btn)
        _btn->setIsEnabled(_enabled);
}

// The background alone sets the width, so a text or star reaching past it doesn't shift the cells.
// The view spaces its options by this value: with a page 640 wide and cells of 180, each gap is
// (640 - 540) / 4 = 25.
double XueZhanPropCell::width()
{
    auto bg = _built["bg"];
    return bg ? bg->width() : 0;
}

void XueZhanPropCell::onTouchHandler()
{
    // A second guard beside the disabled button: an option that can't be paid sends nothing even
    // if the handler is called.
    if (!_enabled)
        return;
    // The index is copied into the closure, so the request doesn't depend on the cell still being
    // there when it runs.
    data::support::send([index = _index](net::client::VQClient& client) { client.modBattle()->requestSeleteNodeBuff(index); },
        data::support::Indicator {});
}

// --- the view ---

const components::layout::Row<XueZhanSelectedPropCell2_IOS> XueZhanSelectedPropCell2_IOS::kLayout[] = {
    { .name = "bg", .region = "bg", .scale = coverScale, .x = centred, .y = centredOnPage(0, pageHeight) },
    { .name = "title", .region = "text_xingyudazhan", .x = wholeCentred, .y = r(10) },
    { .name = "shuxing", .atlas = PROP_ATLAS, .region = "text_shuxingjiacheng", .x = wholeCentred,
        .y = below("title", -20) },
    { .name = "textBg1", .region = "text_bg1", .x = wholeCentred, .y = below("shuxing", 5) },
    { .name = "titleField", .kind = Kind::Text, .text = "临时加强船员属性，选择一项后继续战斗", .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE,
        .bold = true, .hAlign = "center", .vAlign = "top", .width = fill,
        .height = [](const Ctx&) { return lumo::common::VQUtil::numberDPITransPC(20); }, .x = 0,
        .y = alignTop("textBg1") },
    { .name = "option0", .kind = Kind::Custom, .x = [](const Ctx& c) { return (c.W - 3 * c.it().width()) / 4; }, .y = below("textBg1", 5),
        .make = [](XueZhanSelectedPropCell2_IOS& v, const Ctx&) { return v.option(0); } },
    { .name = "option1", .kind = Kind::Custom, .x = [](const Ctx& c) { return right(c, "option0") + optionGap(c); }, .y = below("textBg1", 5),
        .make = [](XueZhanSelectedPropCell2_IOS& v, const Ctx&) { return v.option(1); } },
    { .name = "option2", .kind = Kind::Custom, .x = [](const Ctx& c) { return right(c, "option1") + optionGap(c); }, .y = below("textBg1", 5),
        .make = [](XueZhanSelectedPropCell2_IOS& v, const Ctx&) { return v.option(2); } },
    { .name = "info", .region = "info_bg", .width = share(0.9), .x = share(0.05), .y = infoY },
};

XueZhanSelectedPropCell2_IOS::XueZhanSelectedPropCell2_IOS(runtime::Ref<engine::textures::TextureAtlas> parentAtlas,
    runtime::Ref<net::data::battle::BattleNodeBuff> data)
    : XueZhanRecordView(std::move(parentAtlas), { PROP_ATLAS }, std::move(data))
{
}

// Called by the layout rows option0 to option2 during buildView. With 20 anchors left, options 0
// and 1 (3 and 15) are enabled and option 2 (30) is not; exactly 15 anchors still pay for option
// 1.
runtime::Ref<engine::display::DisplayObject> XueZhanSelectedPropCell2_IOS::option(int32_t index)
{
    // Only an option the run's unspent anchors can pay is enabled.
    const bool enabled = record().starsRemain >= XueZhanPropCell::valueOf(index);
    auto cell = runtime::make<XueZhanPropCell>(record().buff, parentAtlas(), index, getAtlas(PROP_ATLAS), enabled);
    _cells.push_back(cell);
    return cell;
}

void XueZhanSelectedPropCell2_IOS::initUI()
{
    XueZhanView::initUI();
    // Must come before buildView, which appends a cell per option; otherwise a second initUI would
    // leave the old cells in front of the new ones.
    _cells.clear();
    buildView(*this, kLayout);
    const auto& d = record();
    // The figures go by position, so their order matters. built() holds the finished pieces, so
    // this has to follow buildView.
    buildStats({ d.gates, d.currStars, d.starsRemain, d.atk, d.def, d.hp, d.mp }, built());
}

void XueZhanSelectedPropCell2_IOS::dispose()
{
    // Releases this view's references to the cells before the base tears down the rest.
    _cells.clear();
    XueZhanView::dispose();
}

}
