/*
 * Draws one ranking record as a row, choosing a layout table by the record's "type". setData()
 * stores the record, clears the old row, builds the table and then writes the texts; a fleet row
 * gets its level digits in a further loop. The table lambdas take no arguments of their own for
 * the row: they read the stored record and the members _level and _digit, so these must be set
 * before a build. Within a table, later pieces are placed from earlier ones by name. An unknown
 * type leaves an empty row that still reports a height and a width.
 */
#include "lumo/ui/displays/qiyu/luoxu/PaiHangListRender.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/net/data/worldboss/WorldBossSummary.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::qiyu::luoxu {

using ::lumo::common::Constants;
using namespace components::layout::vocabulary;

namespace {


constexpr uint32_t ROW_TEXT = 0x442E13;
constexpr double EMPTY_ROW_HEIGHT = 150;

// Whole numbers are wanted because std::to_string would print a double with six decimals.
int64_t paiHangNumber(const runtime::Value& row, const char* key) { return static_cast<int64_t>(data::support::tableNumber(row, key)); }

PaiHangListRender& paiHangRow(const Ctx& c) { return c.owner<PaiHangListRender>(); }
// Place 0 selects the last-blow mark, and any other place selects the number with its badge. The
// two conditions in kContent are exact opposites, so "name" can be placed from whichever of the
// two was built.
int64_t paiHangPlace(const Ctx& c) { return paiHangNumber(paiHangRow(c).data(), "index"); }

// Centring halves a whole difference.
double paiHangHalf(double difference) { return double(runtime::ecma::toInt32(difference) >> 1); }

double paiHangBottom(engine::display::DisplayObject& piece) { return piece.y() + piece.height(); }
double paiHangRight(engine::display::DisplayObject& piece) { return piece.x() + piece.width(); }

// A text field can be much wider than the letters in it, so for text the drawn bounds are used.
// Any other piece counts as a box from its own origin with its full width and height.
runtime::geom::Rectangle paiHangBounds(engine::display::DisplayObject& piece)
{
    auto* field = dynamic_cast<engine::text::TextField*>(&piece);
    return field ? field->textBounds() : runtime::geom::Rectangle(0, 0, piece.width(), piece.height());
}

// Composes the player's own result from the stored summary: attacks, damage, rank and the two
// rewards. With no hub, no data or no summary it falls back to a plain sentence that the battle is
// over.
std::string paiHangSummaryText()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    const auto& boss = hub && hub->data() ? hub->data()->luoxuData : nullptr;
    auto summary = boss ? boss->worldBossSummaryData.as<net::data::worldboss::WorldBossSummary>() : nullptr;
    if (!summary)
        return "本次沧溟战争已结束。";
    return "本次沧溟战争船队攻击" + std::to_string(summary->count) + "次，共伤害" + std::to_string(summary->damage) + "，排名第"
        + std::to_string(summary->rank) + "，获得" + std::to_string(summary->yinbi) + "苏兰和" + std::to_string(summary->quantity)
        + "个秘制朱玉球。";
}

}

// A head row: its background and the centred text over it.
const components::layout::Row<PaiHangListRender> PaiHangListRender::kHead[] = {
    { .name = "descBg", .region = "desc_bg", .x = [](const Ctx& c) { return paiHangHalf(c.W - 10 * c.u - c.it().width()); }, .y = 0,
        .bind = to<&PaiHangListRender::_descBg> },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = ROW_TEXT, .hAlign = "center", .vAlign = "center",
        .width = widthOf("descBg", -10),
        .height = [](const Ctx& c) { return c["descBg"].height() * 1.1; },
        .x = [](const Ctx& c) { return paiHangHalf(c.W - 20 * c.u - c.it().width()); }, .bind = to<&PaiHangListRender::_desc> },
};

// A fleet's row. A ranked fleet's place sits on its badge; the last blow (place 0) has its mark.
const components::layout::Row<PaiHangListRender> PaiHangListRender::kContent[] = {
    { .name = "bg", .region = "rank_bg", .width = fillWidth(60),
        .x = [](const Ctx& c) { return paiHangHalf(c.W - 20 * c.u - c.it().width()); }, .bind = to<&PaiHangListRender::_bg> },
    { .name = "rank2", .kind = Kind::Custom, .x = alignLeft("bg", 44),
        .y = [](const Ctx& c) { return paiHangHalf(paiHangBottom(c["bg"]) - c.it().height()); },
        .when = [](const Ctx& c) { return paiHangPlace(c) != 0; },
        .make = [](PaiHangListRender& r, const Ctx& c) -> DisplayRef {
            // The field is 150 units wide and left-aligned, so a short number fills only its left
            // part. That is why the badge below is centred on the text bounds and not on the
            // field.
            auto field = components::layout::text(150 * c.u, 2 * fonts::FontSize::H2() * c.u, std::to_string(paiHangNumber(r.data(), "index")),
                fonts::FontSize::H2(), 0x000000, false, "Verdana");
            field->setHAlign("left");
            field->setVAlign("center");
            field->setTouchable(false);
            return field;
        } },
    { .name = "indexBg", .region = "index_bg",
        .x = [](const Ctx& c) {
            // Centres the badge on the digits, then moves it 2 units right. With u = 1, rank2 at x
            // 54, text bounds starting at 2 and 30 wide, and a badge 60 wide, the result is 54 + 2
            // - 15 + 2 = 43. The half is negative when the badge is wider than the number.
            const auto b = paiHangBounds(c["rank2"]);
            return c["rank2"].x() + b.x + paiHangHalf(b.width - c.it().width()) + 2 * c.u;
        },
        .y = [](const Ctx& c) {
            // Same centring downwards, but 20 units lower. With rank2 at y 40, bounds starting at
            // 10 and 40 high, and a badge 50 high, it gives 40 + 10 - 5 + 20 = 65.
            const auto b = paiHangBounds(c["rank2"]);
            return c["rank2"].y() + b.y + paiHangHalf(b.height - c.it().height()) + 20 * c.u;
        },
        .below = "rank2", .when = [](const Ctx& c) { return paiHangPlace(c) != 0; } },
    { .name = "rank", .region = "last_kill", .x = [](const Ctx& c) { return c["bg"].x() + 60 * c.u - paiHangHalf(c.it().width()); },
        .y = [](const Ctx& c) { return paiHangHalf(paiHangBottom(c["bg"]) - c.it().height()); },
        .when = [](const Ctx& c) { return paiHangPlace(c) == 0; } },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = ROW_TEXT, .hAlign = "left", .vAlign = "top",
        .width = 140, .height = 60,
        .x = [](const Ctx& c) { return c.has("indexBg") ? paiHangRight(c["indexBg"]) + 30 * c.u : paiHangRight(c["rank"]) + 25 * c.u; },
        .y = alignTop("bg", 20), .bind = to<&PaiHangListRender::_name> },
    { .name = "hurt", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = ROW_TEXT, .bold = true, .hAlign = "left",
        .vAlign = "center", .width = 400, .height = 60, .x = alignLeft("name"),
        .y = alignBottom("bg", -4), .bind = to<&PaiHangListRender::_hurt> },
    { .name = "levelIcon", .shared = &GameUI::atlas_icon, .region = "icon_level", .x = rightOf("name"),
        .y = alignTop("name", 5) },
    { .name = "btn", .kind = Kind::Button, .region = "btn_zhenrong_click", .down = "btn_zhenrong_clicked", .icon = "btn_zhenrong_click_icon",
        .downIcon = "btn_zhenrong_clicked_icon", .x = alignRight("bg", -30),
        .y = [](const Ctx& c) { return paiHangHalf(paiHangBottom(c["bg"]) - c.it().height()); }, .tap = &PaiHangListRender::showZhenRong,
        .bind = to<&PaiHangListRender::_btn> },
};

// One digit of the level, built once per character after the level's icon.
const components::layout::Row<PaiHangListRender> PaiHangListRender::kDigit[] = {
    { .name = "digit", .kind = Kind::Custom, .scale = [](const Ctx& c) { return c.u; },
        .x = [](const Ctx& c) { return paiHangRight(c["levelIcon"]) + 10 * c.u + double(paiHangRow(c)._digit) * DIGIT_STEP * c.u; },
        .y = alignTop("levelIcon"),
        .make = [](PaiHangListRender& r, const Ctx&) -> DisplayRef {
            // The picture's name ends in the character itself, so level 37 asks for "hei_3" and
            // then "hei_7". They stand 10 and 30 units right of the level icon, DIGIT_STEP apart.
            // A picture that could not be made is not added to _digits.
            auto digit = components::layout::image(GameUI::atlas_number, std::string("hei_") + r._level[r._digit]);
            if (digit)
                r._digits.push_back(digit);
            return digit;
        } },
};

// Static and free of row state, so the text can be had without building a row. "worldBossDesc"
// reads the stored summary and "desc" the stored open reply; the record itself supplies only the
// type.
std::string PaiHangListRender::headText(const runtime::Value& row)
{
    if (!row.isObject())
        return {};
    const std::string type = data::support::textOf(row["type"]);
    if (type == "worldBossDesc")
        return paiHangSummaryText();
    if (type != "desc")
        return {};
    // Before any open reply there is no battle to tell of: the no-ranking text.
    auto open = data::support::stored(game::dataCenter::ClientDataType::LUOXULAIXI_OPEN);
    // A missing name and an empty one are treated alike. Past this line lastHitName holds a value,
    // which the dereference below relies on.
    if (!open || open->lastHitName.value_or("").empty())
        return "暂时没有排行，赶快去拯救霁川！";
    // Only full minutes count: 125 seconds give 2, and 59 seconds give 0.
    const auto minutes = static_cast<int64_t>(std::floor(open->totalSec / 60.0));
    return std::to_string(open->bossLevel) + "级海军，经过" + std::to_string(minutes) + "分钟被" + *open->lastHitName
        + "击杀。伤害榜前十名可获得秘制朱玉球和苏兰。";
}

// Rebuilds the row from nothing on every call, even for the record it already shows. _data is
// stored first because the layout lambdas read the record through data() while the row is being
// built. A value that is no object leaves the row cleared.
void PaiHangListRender::setData(const runtime::Value& value)
{
    _data = value;
    clearRow();
    if (!value.isObject())
        return;
    // Must follow clearRow(), which resets _atlas.
    _atlas = value["atlas"].as<engine::textures::TextureAtlas>();
    const std::string type = data::support::textOf(value["type"]);
    if (type == "desc" || type == "worldBossDesc") {
        buildRow(*this, kHead, { .atlas = _atlas });
        if (_desc)
            _desc->setText(headText(value));
    } else if (type == "content") {
        buildRow(*this, kContent, { .atlas = _atlas });
        if (_name)
            _name->setText(data::support::textOf(value["playerName"]));
        if (_hurt)
            _hurt->setText("伤害：" + std::to_string(paiHangNumber(value, "hurt")));
        // The digits are placed from the level icon, so without the icon none are built.
        if (piece("levelIcon")) {
            _level = std::to_string(paiHangNumber(value, "level"));
            // _digit is a member because kDigit's lambdas use it as their cursor: each pass builds
            // the one digit it points at. Level 105 takes three passes, with offsets of 10, 30 and
            // 50 units. Passing built() as "earlier" lets this separate table find "levelIcon"
            // from the first build.
            for (_digit = 0; _digit < _level.size(); ++_digit)
                components::layout::build(*this, kDigit, { .atlas = _atlas, .earlier = &built() });
        }
    }
    // Comes after the texts and digits are in place, so that it acts on the finished row. A later
    // change to the row goes through setData(), which builds it again.
    flatten();
}

// Tap handler of the line-up button. It works from the stored record, so it asks for the fleet
// that the row shows at that moment.
void PaiHangListRender::showZhenRong()
{
    if (!_data.isObject())
        return;
    // toInt32 follows the ECMAScript rule, under which NaN also becomes 0 and so ends in the
    // notice below.
    const auto serverid = runtime::ecma::toInt32(data::support::tableNumber(_data, "serverid"));
    if (serverid == 0) {
        // A fleet of no known server has no line-up to ask for.
        if (const auto& hub = game::handlers::GameHandle::getInstance())
            hub->addSystemNotice(NO_LINEUP);
        return;
    }
    // The request needs both the data centre and its team data; without either the tap does
    // nothing.
    if (center() && center()->teamData)
        center()->teamData->requestShowTeam(serverid, runtime::ecma::toInt32(data::support::tableNumber(_data, "playerid")));
}

// A head row is as high as its background and a fleet row as its own. With neither, the height is
// 150 scaled units, for example 75 at a scale of 0.5, so the row still takes up space.
double PaiHangListRender::height()
{
    if (_descBg)
        return _descBg->height();
    if (_bg)
        return _bg->height();
    return EMPTY_ROW_HEIGHT * Constants::uiScale();
}

// Only a fleet row has _bg. Head rows and empty rows use the stage width less 60 scaled units: 900
// on a stage of 960 at scale 1.
double PaiHangListRender::width() { return _bg ? _bg->width() : Constants::StageWidth() - 60 * Constants::uiScale(); }

// _digits and _level belong to this class, so the base cannot reset them. Digits are appended
// during a build, and old ones left here would stand before those of the next record.
void PaiHangListRender::clearRow()
{
    TableRow::clearRow();
    _digits.clear();
    _level.clear();
    _atlas = nullptr;
}

}
