/*
 * Shows what a finished stretch of gates earned and leads on to the next battle. hasPrize()
 * compares the record's nodeStars with its maxStars, and that one answer picks the text line and
 * the button in the layout and decides whether the prize row is filled. The main table is built
 * first, because the prizes are then placed against its panel. Claiming sends a request and opens
 * a window listing the prizes, whose confirmation goes on to the next battle; without a prize the
 * button goes there directly.
 */
#include "lumo/ui/displays/qiyu/XueZhanPrizeCell_IOS.h"

#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/data/battle/BattleNodePrize.h"
#include "lumo/net/data/battle/BattlePrizeItem.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/ItemCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using lumo::common::Constants;
using net::data::battle::BattleNodePrize;
using namespace xuezhan;

namespace {


// The layout conditions ask the cell itself, so the rows shown and the prizes created in initUI()
// follow the same test.
bool prizeShown(const Ctx& c) { return c.owner<XueZhanPrizeCell_IOS>().hasPrize(); }
bool noPrize(const Ctx& c) { return !prizeShown(c); }

// The button's height before it exists: the panel is placed from it and the button then
// hangs under the panel.
double buttonHeight(const Ctx& c)
{
    // The height is read from the texture in the atlas because the button's own row comes after
    // the panel's. A missing atlas or texture counts as height 0, which only shifts the panel.
    auto atlas = c.owner<XueZhanPrizeCell_IOS>().getAtlas(XueZhanPrizeCell_IOS::PRIZE_ATLAS);
    auto texture = atlas ? atlas->getTexture("btn_prize_upskin") : nullptr;
    return texture ? texture->height() * c.u : 0;
}

double panelY(const Ctx& c)
{
    // The panel and the button below it are centred as a block between the title text and a margin
    // at the foot of the page.
    const double top = bottom(c, "titleField") + 30 * c.u;
    const double low = pageHeight() - 80 * c.u;
    double spare = low - top - c.it().height() - buttonHeight(c);
    // With a prize there is a line of text above the panel, so the free space is cut and the block
    // moves up by about half that amount.
    if (prizeShown(c))
        spare -= 30 * c.u;
    // Halving goes through a 32-bit integer, so the offset is whole: a spare of 101.7 becomes 101
    // and then 50. If the space is too small, spare is negative and the next line holds the panel
    // at top, so it never climbs over the title.
    const double y = top + double(runtime::ecma::toInt32(spare) >> 1);
    return y < top ? top : y;
}


DisplayRef resultLine(const std::string& value, uint32_t color, const Ctx& c)
{
    return text(value, c["panel"].width(), 60 * c.u, fonts::FontSize::getFontSizeFromPC(7), color, true);
}

DisplayRef countField(int32_t count)
{
    return text(std::to_string(count), 100 * Constants::RationScreenWidth, lumo::common::VQUtil::numberDPITransPC(20),
        fonts::FontSize::LITTLE_SMALL(), 0x440000, false, "center");
}

}

// The stretch is the five gates ending at d.gate: gate 10 gives "6-10". The subtraction is done in
// 64 bits so that it cannot overflow for a very small gate.
std::string XueZhanPrizeCell_IOS::titleText(const BattleNodePrize& d)
{
    return "每过5关，就有奖励。        1\r" + std::to_string(int64_t(d.gate) - 4) + "-" + std::to_string(d.gate) + "关得船锚数:"
        + std::to_string(d.nodeStars);
}

// Builds the list for the claim window. Ids -1 and -2 mark the two currencies, apart from the item
// ids taken from the record. Amounts below 1 and null items are left out, so the result can be an
// empty array but never holds an empty currency entry.
runtime::Value XueZhanPrizeCell_IOS::claimItems(const BattleNodePrize& d)
{
    runtime::Value items = runtime::Value::newArray();
    if (d.yuanbao >= 1)
        data::support::addPrize(items, -1, d.yuanbao);
    if (d.yinbi >= 1)
        data::support::addPrize(items, -2, d.yinbi);
    for (const auto& item : d.items) {
        if (item)
            data::support::addPrize(items, item->itemid, item->quantity);
    }
    return items;
}

// Rows refer to earlier rows by name, so their order matters: panelY needs "titleField", and both
// buttons need "panel". "claim" and "goOn" bind to the same handle, which works because their
// conditions are opposites and only one of them is built.
const components::layout::Row<XueZhanPrizeCell_IOS> XueZhanPrizeCell_IOS::kLayout[] = {
    { .name = "bg", .region = "bg", .scale = coverScale, .x = centred, .y = centredOnPage(0, pageHeight) },
    { .name = "title", .region = "text_xingyudazhan", .x = wholeCentred, .y = r(5) },
    { .name = "textBg2", .region = "text_bg2", .x = wholeCentred, .y = below("title") },
    { .name = "titleField", .kind = Kind::Custom, .x = 0, .y = alignTop("textBg2"),
        .make = [](XueZhanPrizeCell_IOS& v, const Ctx& c) {
            return text(titleText(v.record()), c.W, 90 * c.r, fonts::FontSize::NORMAL(), 0xFFFFFE, false, "center");
        } },
    { .name = "star", .shared = &GameUI::atlas_icon, .region = "star", .x = 320, .y = alignTop("titleField") },
    { .name = "panel", .atlas = PRIZE_ATLAS, .region = "prize_skin", .x = wholeCentred, .y = panelY },
    { .name = "prizeLine", .kind = Kind::Custom, .x = alignLeft("panel"),
        .y = alignTop("panel", -60), .when = prizeShown,
        .make = [](XueZhanPrizeCell_IOS& v, const Ctx& c) {
            // Shown only when the difference is at least 1: nodeStars 45 against maxStars 40
            // prints 5.
            return resultLine("超出今天最佳成绩" + std::to_string(int64_t(v.record().nodeStars) - v.record().maxStars) + "船锚，获得", 0xFFFFFE, c);
        } },
    { .name = "claim", .kind = Kind::Button, .atlas = PRIZE_ATLAS, .region = "btn_prize_upskin", .down = "btn_prize_downskin",
        .icon = "text_lingqujiangli1", .downIcon = "text_lingqujiangli2", .x = wholeCentred, .y = below("panel"), .when = prizeShown,
        .tap = &XueZhanPrizeCell_IOS::getPrizeHandler, .bind = to<&XueZhanPrizeCell_IOS::_prizeBtn> },
    { .name = "goOn", .kind = Kind::Button, .atlas = PRIZE_ATLAS, .region = "btn_prize_upskin", .down = "btn_prize_downskin",
        .icon = "text_jixuxuezhan1", .downIcon = "text_jixuxuezhan2", .x = wholeCentred, .y = below("panel"), .when = noPrize,
        .tap = &XueZhanPrizeCell_IOS::goOnHandler, .bind = to<&XueZhanPrizeCell_IOS::_prizeBtn> },
    { .name = "noPrizeLine", .kind = Kind::Custom, .x = alignLeft("panel"),
        .y = alignTop("panel", 75), .when = noPrize, .make = [](XueZhanPrizeCell_IOS& v, const Ctx& c) {
            return resultLine("未超出今天最佳成绩（" + std::to_string(v.record().maxStars) + "船锚），无奖励", 0x330000, c);
        } },
    { .name = "info", .region = "info_bg", .width = share(0.9), .x = share(0.05), .y = infoY },
    // Centred on the panel by its glyphs.
    { .name = "milestones", .kind = Kind::Text, .text = "拥有5、15、30、45船锚时，可分别额外\r获得很多苏兰、宝箱、钥匙、元宝", .size = fonts::FontSize::NORMAL,
        .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top", .width = fill, .height = 60,
        .x = [](const Ctx& c) {
            // The field fills the width and is left aligned, so centring it would not centre its
            // text; the measured glyph bounds are used instead. With info at x 20 and width 400,
            // and bounds at x 5 and width 300, the field goes to 20 + 50 - 5 = 65 and the glyphs
            // start at 70, leaving 50 on each side.
            auto* field = dynamic_cast<engine::text::TextField*>(&c.it());
            const auto bounds = field ? field->textBounds() : runtime::geom::Rectangle();
            return c["info"].x() + (c["info"].width() - bounds.width) / 2 - bounds.x;
        },
        .y = alignTop("info", 10) },
};

XueZhanPrizeCell_IOS::XueZhanPrizeCell_IOS(runtime::Ref<engine::textures::TextureAtlas> parentAtlas, runtime::Ref<BattleNodePrize> data)
    : XueZhanRecordView(std::move(parentAtlas), { PRIZE_ATLAS, "ui_xuezhan_prop2" }, std::move(data))
{
    makePool(bag());
}

// Equalling the best is not enough: 45 against 45 gives 0 and no prize, 46 gives 1 and a prize.
// The 64-bit subtraction keeps extreme values from overflowing.
bool XueZhanPrizeCell_IOS::hasPrize() const { return int64_t(record().nodeStars) - record().maxStars >= 1; }

void XueZhanPrizeCell_IOS::initUI()
{
    XueZhanView::initUI();
    buildView(*this, kLayout);
    // Must follow buildView(), since the prizes hang on the panel it creates.
    if (hasPrize())
        createPrizeItems();
}

// One prize along the panel, 120 units after the one before, its count under it.
const components::layout::Row<XueZhanPrizeCell_IOS> XueZhanPrizeCell_IOS::kPrize[] = {
    { .name = "prize", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return (80 + 120 * double(c.owner<XueZhanPrizeCell_IOS>()._prizeCells.size())) * c.rw; },
        .y = alignTop("panel", 35),
        .make = [](XueZhanPrizeCell_IOS& cell, const Ctx&) -> DisplayRef { return cell._nextPrize; } },
    { .name = "count", .kind = Kind::Custom, .y = 110, .parent = "prize",
        .make = [](XueZhanPrizeCell_IOS& cell, const Ctx&) { return countField(cell._nextCount); } },
};

void XueZhanPrizeCell_IOS::createPrizeItems()
{
    // Without the panel there is nothing to align the prizes to, so none are made.
    if (!piece("panel"))
        return;
    // Builds the kPrize rows once per prize. Those rows take no arguments, so the prize and its
    // count are handed over through _nextPrize and _nextCount, which have to be set before build()
    // runs.
    auto add = [&](const runtime::Ref<components::VQToolkitControl>& prize, int32_t count) {
        // A prize that could not be made takes no slot, so the next one closes up and leaves no
        // gap.
        if (!prize)
            return;
        _nextPrize = prize;
        _nextCount = count;
        // Passing the pieces already built lets the "prize" row find "panel", which belongs to the
        // other table.
        components::layout::build(*this, kPrize, { .earlier = &built() });
        _nextPrize = nullptr;
        // The push comes after the build because the x of a prize is worked out from the size of
        // this vector: sizes 0, 1 and 2 give 80, 200 and 320 before scaling. Pushing first would
        // shift each prize one slot to the right.
        _prizeCells.push_back(prize);
    };
    // Keeps the order and the filters of claimItems(), so the panel and the claim window list the
    // same prizes; change both together.
    const auto& d = record();
    if (d.yuanbao >= 1)
        add(ui::common::VQCommonUI::getYuanBaoCell(), d.yuanbao);
    if (d.yinbi >= 1)
        add(ui::common::VQCommonUI::getYinBiCell(), d.yinbi);
    for (const auto& item : d.items) {
        if (item)
            add(runtime::make<components::ItemCell>(item->itemid, poolid()), item->quantity);
    }
}

void XueZhanPrizeCell_IOS::getPrizeHandler()
{
    // The window opened next is filled from the record already held, not from a reply to this
    // request. The next battle is asked for only when that window is confirmed.
    data::support::send([](net::client::VQClient& client) { client.modBattle()->requestGainNodePrize(); });
    auto window = runtime::make<bag::LiBaoInfoWindow>(claimItems(record()), "bag");
    window->sureFun = runtime::bind(this, [this] { goNextBattle(); });
    ui::common::VQPopUpManager::addPopUp(window, true);
}

void XueZhanPrizeCell_IOS::goOnHandler() { goNextBattle(); }

void XueZhanPrizeCell_IOS::goNextBattle()
{
    data::support::send([](net::client::VQClient& client) { client.modBattle()->requestOpen(); }, data::support::Indicator {});
}

}
