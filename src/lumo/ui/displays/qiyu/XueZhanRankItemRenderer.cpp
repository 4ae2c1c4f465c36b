/*
 * Draws one line of the ranking from a row object supplied by the list's data. setData() unpacks
 * the player, atlas and index and then rebuilds the whole line, clearing the old pieces first. The
 * layout reads the player through player(), but takes the horizontal position and width from the
 * stored row value, so that value must be in place before building. Touching the button asks for
 * the line-up of the player currently held.
 */
#include "lumo/ui/displays/qiyu/XueZhanRankItemRenderer.h"

#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/battle/BattleRecord.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/qiyu/XueZhanView.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using net::data::battle::BattleRecord;

namespace {


// Reads a number from the row object given to setData(). XueZhanRankWindow::drawList() writes the
// "x" and "width" keys used here, so a renamed key has to change in both places.
double itemNumber(const Ctx& c, const char* key) { return data::support::tableNumber(c.owner<XueZhanRankItemRenderer>().data(), key); }
// The right edge from which the button is placed: x 40 and width 560 give 600.
double rowRight(const Ctx& c) { return itemNumber(c, "x") + itemNumber(c, "width"); }

DisplayRef rowText(const std::string& value, const Ctx& c, int32_t size = fonts::FontSize::NORMAL(), const std::string& font = "Verdana",
    bool bold = false)
{
    return xuezhan::text(value, 400 * c.u, 80 * c.u, size, 0xFFFFFE, bold, "left", font);
}

}

std::string XueZhanRankItemRenderer::resultsText(const BattleRecord& record)
{
    return "闯关：" + std::to_string(record.gates) + "   得船锚：" + std::to_string(record.stars) + "\r连续进榜" + std::to_string(record.paihangCount) + "天";
}

// Pieces are placed against earlier ones by name: "level" needs "levelIcon", "place" needs
// "rankBg", and "btn" needs "results", so those rows must stay in this order.
const components::layout::Row<XueZhanRankItemRenderer> XueZhanRankItemRenderer::kLayout[] = {
    { .name = "stripe", .region = "tiaowen", .width = [](const Ctx& c) { return itemNumber(c, "width"); },
        .x = [](const Ctx& c) { return itemNumber(c, "x"); } },
    { .name = "name", .kind = Kind::Custom, .x = rw(120), .y = 13,
        .make = [](XueZhanRankItemRenderer& row, const Ctx& c) { return rowText(row.player().name.value_or(""), c); } },
    { .name = "results", .kind = Kind::Custom, .x = rw(120), .y = 53,
        .make = [](XueZhanRankItemRenderer& row, const Ctx& c) { return rowText(resultsText(row.player()), c); } },
    { .name = "levelIcon", .shared = &GameUI::atlas_icon, .region = "icon_level", .x = rw(320), .y = 15 },
    { .name = "level", .kind = Kind::Custom, .x = rightOf("levelIcon"), .y = 20,
        .make = [](XueZhanRankItemRenderer& row, const Ctx& c) { return rowText(std::to_string(row.player().level), c); } },
    { .name = "rankBg", .region = "rankBg", .x = [](const Ctx& c) { return itemNumber(c, "x") + 10 * c.u; }, .y = r(35) },
    // The place is the row's position; its glyphs are centred on the badge.
    { .name = "place", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            // Centres the visible digits, not the field, which is wider than they are. Subtracting
            // bounds.x removes the gap between the field's left edge and its first glyph, so one
            // and two digit places both sit in the middle.
            auto* field = dynamic_cast<engine::text::TextField*>(&c.it());
            const auto bounds = field ? field->textBounds() : runtime::geom::Rectangle();
            return c["rankBg"].x() + (c["rankBg"].width() - bounds.width) / 2 - bounds.x;
        },
        .y = alignTop("rankBg", -16),
        .make = [](XueZhanRankItemRenderer& row, const Ctx& c) -> DisplayRef {
            // The index counts from 0 and the place from 1, so index 0 shows "1". Widening before
            // the addition keeps the largest index from overflowing.
            auto field = xuezhan::text(std::to_string(int64_t(row._rank) + 1), 100 * c.u, 100 * c.r, fonts::FontSize::getFontSizeFromPC(7), 0xFFFFFE,
                true, "left", xuezhan::labelFont());
            std::static_pointer_cast<engine::text::TextField>(field)->setVAlign("center");
            return field;
        } },
    { .name = "btn", .kind = Kind::Button, .region = "btn_upSkin", .down = "btn_downSkin", .icon = "btn_upIcon", .downIcon = "btn_downIcon",
        .x = [](const Ctx& c) { return rowRight(c) - c.it().width() - 5 * c.rw; },
        .y = [](const Ctx& c) {
            // Uses the bottom of the drawn glyphs, since the field is taller than its text may be.
            // With results at y 53, glyphs ending at 60, a button 50 high and c.r at 1, the button
            // goes to 113 - 5 - 50 = 58. If the piece is not a text field, its full height is
            // used.
            auto* results = dynamic_cast<engine::text::TextField*>(&c["results"]);
            const double end = c["results"].y() + (results ? results->textBounds().bottom() : c["results"].height());
            return end - 5 * c.r - c.it().height();
        },
        .tap = &XueZhanRankItemRenderer::onTouchHandler, .bind = to<&XueZhanRankItemRenderer::_btn> },
};

// Falls back to a shared default record when no player is held, so the layout and the touch
// handler can read fields without a null check.
const BattleRecord& XueZhanRankItemRenderer::player() const
{
    static const BattleRecord none;
    return _playerData ? *_playerData : none;
}

void XueZhanRankItemRenderer::setData(const runtime::Value& value)
{
    // Stored before anything is drawn, because the layout functions read "x" and "width" back from
    // it. A value that is not an object is still stored, but the pieces on screen are left alone.
    _data = value;
    if (!value.isObject())
        return;
    _playerData = value["player"].as<BattleRecord>();
    _atlas = value["atlas"].as<engine::textures::TextureAtlas>();
    _rank = runtime::ecma::toInt32(value["index"].toNumber());
    createUI();
}

void XueZhanRankItemRenderer::createUI()
{
    // The same renderer can be given data repeatedly; clearing first keeps new pieces from piling
    // up on the old ones. It also happens when there is no atlas, which leaves the row empty.
    clearRow();
    if (!_atlas)
        return;
    buildRow(*this, kLayout, { .atlas = _atlas });
}

// Depends only on the interface scale, not on the content: at scale 2 a row is 294 high.
double XueZhanRankItemRenderer::height() { return ROW_HEIGHT * lumo::common::Constants::uiScale(); }

void XueZhanRankItemRenderer::onTouchHandler()
{
    const auto& p = player();
    // A player with server id 0 is not looked up, and nothing is sent while the data centre or its
    // team data is absent.
    if (p.serverid == 0 || !center() || !center()->teamData)
        return;
    center()->teamData->requestShowTeam(p.serverid, p.playerid);
}

}
