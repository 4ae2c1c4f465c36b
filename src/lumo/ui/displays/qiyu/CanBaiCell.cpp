/*
 * Shows the care record: the button, the count line, the cycle's number and a row of flags. A
 * missing record is queried on initialize, and a stored one is drawn by initUI unless the hub
 * already handed an item over. drawData turns the record into fields that the layout rows read
 * back through their context, so those fields must be set before each table is built. drawFlags
 * then builds the kFlag table once per stage, moving _stage and _flagX along as its cursor.
 */
#include "lumo/ui/displays/qiyu/CanBaiCell.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CanBaiProcessor.h"
#include "lumo/net/data/huodong/CanBaiQueryResult.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using net::data::huodong::CanBaiQueryResult;

namespace canbai_units {


// Compares the two scales that would fit the picture to the width and to the page height; the
// larger one covers both. A picture of 500 by 1000 on a width of 1000 and a page of 1500 gives 2
// against 1.5, so the width decides and the height overflows by 500, which the bg row splits into
// a y of -250.
bool widthCovers(const Ctx& c)
{
    double w = c.unscaledWidth(), h = c.it().height() / c.it().scaleY();
    return c.W / w > ActivityCell::pageHeight() / h;
}

}

using namespace canbai_units;

const components::layout::Row<CanBaiCell> CanBaiCell::kLayout[] = {
    // Covers the whole cell, centred on the axis that overflows.
    { .name = "bg", .region = "bg",
        .scale = [](const Ctx& c) {
            double w = c.unscaledWidth(), h = c.it().height() / c.it().scaleY();
            return widthCovers(c) ? c.W / w : pageHeight() / h;
        },
        .x = [](const Ctx& c) { return c.it().width() > c.W ? halved(c.W - c.it().width()) : 0.0; },
        .y = [](const Ctx& c) { return c.it().height() > pageHeight() ? halved(pageHeight() - c.it().height()) : 0.0; } },
    { .name = "board", .region = "txt_bg", .x = fromRight(30),
        .y = components::layout::r(30) },
    { .name = "title", .region = "title_txt", .x = wholeCentreX("board"),
        .y = components::layout::r(45) },
    { .name = "bar", .region = "bottom", .x = wholeCentred,
        .y = fromBottom(80, pageHeight), .bind = to<&CanBaiCell::_bottom> },
    { .name = "care", .kind = Kind::Button, .region = "btn_canbai", .down = "btn_canbai_down", .disabled = "btn_canbai_disabled",
        .x = fromRight(50),
        .y = fromBottom(120, pageHeight), .tap = &CanBaiCell::onTrigger,
        .bind = to<&CanBaiCell::_btn> },
    { .name = "desc", .kind = Kind::Text, .text = "已养护0/0次", .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .bold = true,
        .width = wholePx(widthOf("care", 30)), .height = wholePx(60),
        .x = alignLeft("care", -15), .y = fillPage(130, pageHeight),
        .bind = to<&CanBaiCell::_desc> },
    { .name = "flags", .kind = Kind::Sprite, .bind = to<&CanBaiCell::_progressSprite> },
};

// The cycle's number on the board; a cycle the atlas has no picture for shows none.
const components::layout::Row<CanBaiCell> CanBaiCell::kNumber[] = {
    { .name = "num", .regionOf = [](const Ctx& c) { return std::to_string(c.owner<CanBaiCell>()._cycle); },
        .x = wholeCentreX("board"), .y = alignTop("board", r(45)),
        .when = [](const Ctx& c) {
            auto& cell = c.owner<CanBaiCell>();
            auto atlas = cell.getAtlas(ATLAS);
            return c.has("board") && atlas && atlas->getRegion(std::to_string(cell._cycle));
        },
        .bind = to<&CanBaiCell::_num> },
};

// One stage of the flag row along the bottom bar: its background beneath every flag, the flag,
// and the line to the next; the last stands a little apart and lower.
const components::layout::Row<CanBaiCell> CanBaiCell::kFlag[] = {
    { .name = "stageBg", .regionOf = [](const Ctx& c) { return c.owner<CanBaiCell>().stage().bg; },
        .x = [](const Ctx& c) { return c.owner<CanBaiCell>()._flagX + (lastStage(c) ? 5 * c.u : 0); },
        .y = [](const Ctx& c) { return onBar(c) + (lastStage(c) ? 5 * c.u : 0); }, .at = 0 },
    { .name = "flag", .regionOf = [](const Ctx& c) { return c.owner<CanBaiCell>().stage().flag; },
        .x = wholeCentreX("stageBg"), .y = onBar },
    { .name = "line", .region = "line", .x = [](const Ctx& c) { return c["flag"].x() + halved(c["flag"].width()) + 5 * c.u; },
        .y = centreY("flag", -2),
        .when = [](const Ctx& c) { return !lastStage(c); } },
};

// Reads the cursor that drawFlags moves, so it is meaningful only while a flag is being built.
CanBaiCell::Stage CanBaiCell::stage() const { return stageOf(_stage, _days, _cycle); }

// Stages count from 0, so a cycle of 7 ends on stage 6.
bool CanBaiCell::lastStage(const Ctx& c)
{
    auto& cell = c.owner<CanBaiCell>();
    return cell._stage == cell._cycle - 1;
}

// Centres the picture on the bar in whole pixels: a bar at y 600 and 81 high with a picture 40
// high gives 600 + 20. The bar is used unchecked here; drawFlags returns early when there is none.
double CanBaiCell::onBar(const Ctx& c)
{
    const auto& bar = c.owner<CanBaiCell>()._bottom;
    return bar->y() + halved(bar->height() - c.it().height());
}

CanBaiCell::CanBaiCell() : ActivityCell(ATLAS) {}

std::string CanBaiCell::countText(int32_t days, int32_t cycle)
{
    return "已养护" + std::to_string(days) + "/" + std::to_string(cycle) + "次";
}

// A missing table or entry gives 0, which draws no flags, and an entry of 400 days is cut to 366.
int32_t CanBaiCell::cycleDays(int32_t id)
{
    runtime::Value table = lumo::common::dat::DatTool::getDatObj("Huodong", runtime::Value("canbai"));
    runtime::Value entry = table.isObject() ? table[std::to_string(id)] : runtime::Value();
    // A cycle of a year at most: a table value past it draws no endless row.
    return entry.isObject() ? std::clamp(entry["days"].toInt32(), 0, 366) : 0;
}

// With 3 days of 7, stages 0 to 2 are lit and 3 to 5 are down. Stage 6 takes the _end pictures and
// its flag stays hidden until the seventh day, while its background still shows.
CanBaiCell::Stage CanBaiCell::stageOf(int32_t stage, int32_t days, int32_t cycle)
{
    bool reached = stage < days, last = stage == cycle - 1;
    Stage look;
    look.flag = std::string(reached ? "flag_light" : "flag_down") + (last ? "_end" : "");
    look.bg = last ? "flag_bg_end" : reached ? "flag_bg" : "flag_bg_down";
    look.visible = reached || !last;
    return look;
}

void CanBaiCell::initialize()
{
    // Asks the server only when nothing is stored; a stored record is drawn by initUI without a
    // new query.
    if (storedValue(ClientDataType::CANBAI_QUERY_RESULT).isNullish()) {
        if (auto& client = game::GameClient::inst().client())
            client->modCanBai()->requestQuery();
    }
    ActivityCell::initialize();
}

void CanBaiCell::initUI()
{
    buildTable(*this, kLayout);
    // An item the hub handed earlier is drawn right after; the stored record otherwise.
    runtime::Value stored = storedValue(ClientDataType::CANBAI_QUERY_RESULT);
    // A kept item is left to the base, which draws it after this method; drawing here as well
    // would build everything twice.
    if (kept(ClientDataType::CANBAI_QUERY_RESULT.name).isUndefined() && stored.as<CanBaiQueryResult>())
        drawData(ClientDataType::CANBAI_QUERY_RESULT.name, stored);
}

// The key is not looked at: the item's type decides, and anything but a care record leaves the
// display as it was.
void CanBaiCell::drawData(const std::string&, const runtime::Value& data)
{
    auto record = data.as<CanBaiQueryResult>();
    if (!record)
        return;
    _can = record->can;
    auto atlas = getAtlas(ATLAS);
    // Set before the number and the flags are built, since both tables read _cycle from the cell.
    int32_t cycle = _cycle = cycleDays(record->id);
    if (_btn) {
        if (auto skin = components::layout::image(atlas, _can ? "btn_canbai" : "btn_canbai_disabled"))
            _btn->setDefaultSkin(skin);
    }
    if (_desc)
        _desc->setText(countText(record->days, cycle));
    // Dropped first because kNumber builds nothing for a cycle without a picture, and the previous
    // number would then stay on the board.
    components::layout::drop(_num);
    // Passing the cell's own table as the earlier one lets the number's row find the board by
    // name.
    if (ownTable())
        components::layout::build(*this, kNumber, { .atlas = atlas, .earlier = &*ownTable() });
    drawFlags(record->days, cycle);
}

void CanBaiCell::drawFlags(int32_t days, int32_t cycle)
{
    if (!_progressSprite || !_bottom)
        return;
    auto atlas = getAtlas(ATLAS);
    // Each record redraws the whole row, so the old flags go first or they would pile up under the
    // new ones.
    _progressSprite->removeChildren(0, -1, true);
    _days = days;
    _flagX = 50 * Constants::uiScale();
    // The counter is the member itself because the kFlag callbacks read it for their pictures and
    // positions.
    for (_stage = 0; _stage < cycle; ++_stage) {
        auto built = components::layout::build(*this, kFlag, { .atlas = atlas, .root = _progressSprite.get() });
        auto flag = built["flag"];
        // Without the flag there is no width to advance by, so a missing picture ends the row
        // here.
        if (!flag || !built["stageBg"])
            return;
        flag->setVisible(stageOf(_stage, days, cycle).visible);
        // Flags stand edge to edge: at a UI scale of 1 and a width of 60 they start at 50, 110 and
        // 170.
        _flagX += flag->width();
    }
}

void CanBaiCell::releaseDisplay()
{
    // A touch in flight may still hold the button after the tree lets it go.
    _btn = nullptr;
}

void CanBaiCell::onTrigger()
{
    // The disabled look is only a skin, so taps still arrive after today's care and are answered
    // with the notice. _can changes when the next record is drawn, not when the request is sent.
    if (_can) {
        if (auto& client = game::GameClient::inst().client())
            client->modCanBai()->requestSign();
        return;
    }
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice("您今天已经对船只进行了养护，请明天再来");
}

}
