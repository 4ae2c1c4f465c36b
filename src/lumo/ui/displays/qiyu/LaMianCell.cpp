/*
 * Shows two daily meals and lets the player eat while one is open. The pieces fall into two
 * tables: kScene is built once by initUI, and kState is replaced on each redraw. A reply enters
 * through drawData, and updateView turns its time and eaten flags into one status per meal. Those
 * statuses then decide, through canEat, which figure, speech, button or timing picture appears, so
 * they must be set before kState is built. A tap on the button sends the request to eat.
 */
#include "lumo/ui/displays/qiyu/LaMianCell.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ChijiProcessor.h"
#include "lumo/net/data/huodong/ChiJiRes.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "runtime/Date.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using lumo::common::Constants;
using net::data::huodong::ChiJiRes;

namespace lamian_units {

// The ending and colour a meal's line takes. A meal's Status value is used directly as the index
// into the table below, so the table's order and the enum's must change together.
struct StatusLook {
    const char* suffix;
    uint32_t color;
};
// By status: before, open, eaten, missed, eaten (after the hours).
constexpr StatusLook STATUS_LOOKS[] = {
    { "\r没到时间", 0x999999 },
    { "\r可以开吃啦", 0x442E13 },
    { "\r吃过了", 0x999999 },
    { "\r时间过了", 0x999999 },
    { "\r吃过了", 0x999999 },
};

constexpr const char* EAT_TALK = "喂,船长,吃饭时间到了。这可是我文希秘制料理。可以恢复10点体力哦。";
constexpr const char* WAIT_TALK = "喂,船长,我说过很多次了吧.我只有中午12-13时,下午18-19时提供料理的.即便是船长也要遵守规矩吧!";

const LaMianCell& cell(const Ctx& c) { return c.owner<LaMianCell>(); }
// One open meal is enough, so the whole scene switches between eating and waiting and not each
// meal on its own.
bool eating(const Ctx& c) { return cell(c).canEat(); }
bool waiting(const Ctx& c) { return !cell(c).canEat(); }
double bottomY(const Ctx& c) { return c["bg"].y() + c["bg"].height(); }
// A meal's line: half the board less its margins, in whole pixels.
double halfBoard(const Ctx& c) { return std::trunc(c["board"].height() / 2 - 20 * c.u); }

}

using namespace lamian_units;

const components::layout::Row<LaMianCell> LaMianCell::kScene[] = {
    // The background covers the page whatever its proportions.
    { .name = "bg", .region = "dinner_bg",
        .scale = ActivityCell::coverPage,
        .x = centred, .y = centredOnPage(0, pageHeight) },
    { .name = "bg2", .region = "dinner_bg2", .scale = [](const Ctx& c) { return c["bg"].scaleX(); },
        .x = alignLeft("bg"),
        .y = fromBottom(0, "bg") },
};

// Rebuilt as a whole on each redraw. The when conditions pair up: figure and eat appear while a
// meal is open, figure2 and timing otherwise. Rows that name bg or bg2 rely on the scene table,
// which updateView passes in as earlier.
const components::layout::Row<LaMianCell> LaMianCell::kState[] = {
    // The cook stands between the background and its foreground layer.
    { .name = "figure", .region = "wenxi", .x = -10, .y = alignBottom("bg", -160),
        .below = "bg2", .when = eating },
    { .name = "figure2", .region = "wenxi2", .x = 35, .y = alignBottom("bg", -160),
        .below = "bg2", .when = waiting },
    { .name = "bubble", .region = "text_skin", .x = fromRight(30), .y = 10 },
    { .name = "speech", .kind = Kind::Text, .text = EAT_TALK, .size = 24, .color = 0x442E13, .hAlign = "center", .vAlign = "top",
        .width = wholePx(widthOf("bubble", -30)),
        .height = wholePx(heightOf("bubble")),
        .x = alignLeft("bubble", 20), .y = alignTop("bubble", 10),
        .bind = to<&LaMianCell::_speech> },
    { .name = "board", .region = "dinner_cellSkin",
        .x = [](const Ctx& c) { return c.W - c.it().width() - (eating(c) ? 30 : 40) * c.u; },
        // Never up into the speech bubble, whose words it would cover on a short page.
        .y = [](const Ctx& c) {
            // With c.u at 1, the background's foot at 1000 and a board 400 high, an open meal puts
            // the board at 1000 - 400 - 280 = 320. If the bubble ends at 350, the board starts at
            // 350 instead.
            return std::max(bottomY(c) - c.it().height() - (eating(c) ? 280 : 260) * c.u, c["bubble"].y() + c["bubble"].height());
        } },
    { .name = "noon", .kind = Kind::Text, .size = 22, .hAlign = "center", .vAlign = "center",
        .width = wholePx(widthOf("board", -20)),
        .height = halfBoard,
        .x = alignLeft("board", 8), .y = alignTop("board", 20),
        .bind = to<&LaMianCell::_noon> },
    { .name = "evening", .kind = Kind::Text, .size = 22, .hAlign = "center", .vAlign = "center",
        .width = wholePx(widthOf("board", -20)),
        .height = halfBoard,
        .x = alignLeft("board", 8),
        .y = [](const Ctx& c) { return c["board"].y() + 0.4 * c["board"].height() + 20 * c.u; }, .bind = to<&LaMianCell::_evening> },
    { .name = "noonLeft", .region = "icon", .x = leftOf("noon", -40),
        .y = alignTop("noon", 20) },
    { .name = "noonRight", .region = "icon", .scaleX = -1,
        .x = rightOf("noon", -5), .y = alignTop("noon", 20) },
    { .name = "eveningLeft", .region = "icon", .x = leftOf("evening", -40),
        .y = alignTop("evening", 20) },
    { .name = "eveningRight", .region = "icon", .scaleX = -1,
        .x = rightOf("evening", -5),
        .y = alignTop("evening", 20) },
    { .name = "eat", .kind = Kind::Button, .region = "dinner_btn_upSkin", .disabled = "dinner_btn_disabledSkin", .x = centred,
        .y = fromBottom(100, pageHeight), .when = eating,
        .tap = &LaMianCell::onTouchHandler, .bind = to<&LaMianCell::_btn> },
    // Never up into the board's foot, where its words would lie over the meals' frame.
    { .name = "timing", .region = "timing", .x = centred,
        .y = [](const Ctx& c) { return std::max(pageHeight() - c.it().height() - 240 * c.u, c["board"].y() + c["board"].height()); },
        .when = waiting },
};

LaMianCell::LaMianCell() : ActivityCell(ATLAS, false, PAGE_CELL_HEIGHT) {}

// The end hour is already outside the meal. For noon, 12 to 13, hour 11 gives NOT_YET whatever the
// flag says, hour 12 gives OPEN or EATEN, and hour 13 gives MISSED or EATEN_AFTER.
int32_t LaMianCell::getTimeStatus(int32_t hour, int32_t startHour, int32_t endHour, bool eaten)
{
    if (hour < startHour)
        return NOT_YET;
    if (hour < endHour)
        return eaten ? EATEN : OPEN;
    return eaten ? EATEN_AFTER : MISSED;
}

std::string LaMianCell::statusText(int32_t status, const char* mealText)
{
    // A status outside the table, such as 5, leaves the meal's text without an ending; statusColor
    // has a matching grey for it.
    if (status < 0 || status >= static_cast<int32_t>(std::size(STATUS_LOOKS)))
        return mealText;
    return std::string(mealText) + STATUS_LOOKS[status].suffix;
}

uint32_t LaMianCell::statusColor(int32_t status)
{
    if (status < 0 || status >= static_cast<int32_t>(std::size(STATUS_LOOKS)))
        return 0x999999;
    return STATUS_LOOKS[status].color;
}

void LaMianCell::initUI()
{
    buildTable(*this, kScene);
    // A kept reply is drawn right after; without one the cell asks.
    if (!kept(game::dataCenter::ClientDataType::LA_MIAN_DATA.name).as<ChiJiRes>()) {
        // The loading sign comes up only when a request has really been sent, so without a client
        // the page does not sit waiting.
        if (auto& client = game::GameClient::inst().client()) {
            client->modChiji()->requestQuery();
            common::Loading::showLoading(10, "");
        }
    }
}

void LaMianCell::drawData(const std::string&, const runtime::Value& data)
{
    auto record = data.as<ChiJiRes>();
    // Data of another type leaves the last reply and its drawing as they were.
    if (!record)
        return;
    _data = record;
    updateView();
}

void LaMianCell::updateView()
{
    // The state rows lean on the scene's pieces, so nothing is drawn until the scene table exists.
    if (!_data || !ownTable())
        return;
    clearViews();
    const auto& eaten = *_data->eatUp;
    // Entry 0 is noon and entry 1 the evening. A list too short for a meal counts it as not eaten.
    auto eatenAt = [&](size_t i) { return i < eaten.size() && eaten[i].toBoolean(); };
    // The factor of 1000 turns the reply's seconds into the milliseconds a date is made from. Only
    // the hour is kept, since meals begin and end on full hours.
    int32_t hour = static_cast<int32_t>(runtime::Date(_data->nowTime * 1000.0).getHours());
    _noonStatus = getTimeStatus(hour, NOON.startHour, NOON.endHour, eatenAt(0));
    _eveningStatus = getTimeStatus(hour, EVENING.startHour, EVENING.endHour, eatenAt(1));
    // Both statuses are set by now, as the when conditions and the board's position read them
    // during the build.
    _clearViews = components::layout::build(*this, kState, { .atlas = getAtlas(ATLAS), .earlier = &*ownTable() });
    if (_speech) {
        // The row starts with EAT_TALK in either state, so the waiting words have to be put in
        // here.
        _speech->setText(canEat() ? EAT_TALK : WAIT_TALK);
        _speech->setUnderline(true);
    }
    // Both rows are built without text or colour of their own; this loop gives each field its
    // meal's line and skips one that was not built.
    for (auto [field, status, meal] : { std::tuple { _noon.get(), _noonStatus, NOON.text }, { _evening.get(), _eveningStatus, EVENING.text } }) {
        if (!field)
            continue;
        field->setText(statusText(status, meal));
        field->setColor(statusColor(status));
    }
}

runtime::Ref<engine::display::DisplayObject> LaMianCell::piece(std::string_view name) const
{
    // Adds the current state pieces to the base lookup; before the first drawing and after a
    // clearing there are none.
    return ActivityCell::piece(name, _clearViews);
}

void LaMianCell::releaseDisplay()
{
    clearViews();
}

void LaMianCell::clearViews()
{
    // The button may outlive its removal while a touch still names it.
    _btn = nullptr;
    if (!_clearViews)
        return;
    // The list is taken out before the reset, so _clearViews is already empty while the pieces are
    // being removed, and a nested call to clearViews would return early.
    auto views = _clearViews->elements();
    _clearViews.reset();
    // Goes backwards, so that pieces built later leave before the earlier ones they were placed
    // by.
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        it->second->removeFromParent(true);
}

void LaMianCell::onTouchHandler()
{
    if (auto& client = game::GameClient::inst().client())
        client->modChiji()->requestEat();
    // Shown on the tap itself, without waiting for the reply; the scene changes only when drawData
    // receives a new record.
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice("恢复10点体力~");
}

}
