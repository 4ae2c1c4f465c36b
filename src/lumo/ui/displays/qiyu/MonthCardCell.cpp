/*
 * Shows the month-card activity and sends its open, buy and claim requests. initUI builds every
 * piece once from the layout table, with the buying pieces and the claim button hidden, and
 * updateView then shows one group or the other according to the record's amount. A query answer is
 * stored in _data before the base class handles it, because drawing reads that member and not the
 * arguments it is given. Touches on the three buttons go through one tap tracker to onTouch, which
 * tells the buttons apart by their bound handles.
 */
#include "lumo/ui/displays/qiyu/MonthCardCell.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/data/huodong/MonthCardHuodongGainRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pop/MonthCardPopWindow.h"
#include "lumo/ui/displays/qiyu/TimeLine.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/ProgressBar.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using net::data::huodong::MonthCardHuodongQueryRes;

namespace month_card_units {

constexpr const char* RULES = " 1、需要充值相应的金额才能购买相应的月卡。\n 2、每次只能购买其中一种。\n 3、购买后需要每天登录领取，每天0点刷新。";

constexpr TimeLine CARD_TIME { "月卡有效时间剩余", "活动将在1分钟之内结束", "尚未购买月卡", "活动已结束，请在", "内领取奖励~" };

// The two cards: the value the server knows them by and the month's recharge they need.
struct Card {
    int32_t value;
    int32_t need;
};
constexpr Card CARDS[] = { { 30, 300 }, { 50, 500 } };

// The pieces shown while no card is held.
constexpr const char* BUY_VIEW[] = { "panel30", "panel50", "card30", "card50", "desc30", "desc50", "buy30", "buy50", "gold30", "gold50",
    "value30", "value50" };

// The size is the texture's own, without the UI scale, so callers multiply by c.u where they need
// screen units. A missing atlas or texture gives 0.
double textureWidth(const Ctx& c, const char* name)
{
    auto atlas = c.owner<MonthCardCell>().getAtlas(MonthCardCell::ATLAS);
    auto texture = atlas ? atlas->getTexture(name) : nullptr;
    return texture ? texture->width() : 0;
}
double textureHeight(const Ctx& c, const char* name)
{
    auto atlas = c.owner<MonthCardCell>().getAtlas(MonthCardCell::ATLAS);
    auto texture = atlas ? atlas->getTexture(name) : nullptr;
    return texture ? texture->height() : 0;
}
// Both the bar's centring and its marks are worked out from this one width, which keeps the marks
// on the fifths.
double barWidth(const Ctx& c) { return c.u * textureWidth(c, "bar_hp_bg"); }
// The k-th fifth of the bar, a mark 100 units wide centred on it.
template <int32_t k>
double markX(const Ctx& c)
{
    // With u = 1, the bar at 20 and 500 wide, the second mark starts at 20 + 200 - 50 = 170, so
    // its centre is at 220. The bar runs to 500, so each fifth stands for 100 of recharge, as the
    // texts of the marks say.
    return c["bar"].x() + k * (barWidth(c) / 5) - 50 * c.u;
}
// A mark's line, as high as the time line's: the bar's own height cuts its digits.
constexpr double MARK_HEIGHT = 40;

// The rules span the background picture's width at the scale that covers the cell.
double rulesWidth(const Ctx& c)
{
    double w = textureWidth(c, "bg"), h = textureHeight(c, "bg");
    // Guards the divisions below when the background texture is missing.
    if (w <= 0 || h <= 0)
        return 0;
    // The larger ratio is the one that covers both directions. With u = 1, a cell of 640 by 600
    // and a picture of 320 by 400, the ratios are 2 and 1.5, so the rules get 640 - 40 = 600.
    double scale = std::max(c.W / w, ActivityCell::pageHeight() / h);
    return std::trunc(w * scale - 40 * c.u);
}

// The rules stand this far under the month's recharge and end with their ground.
constexpr double RULES_GAP = 20;
double rulesHeight(const Ctx& c)
{
    // Both pieces must already stand in the table, so the rules row has to come after consume and
    // strip. With u = 1, a strip at 100 that is 400 high and a recharge line at 200 that is 40
    // high leave 500 - 260 = 240.
    auto& strip = c["strip"];
    auto& consume = c["consume"];
    return std::trunc(strip.y() + strip.height() - (consume.y() + consume.height() + RULES_GAP * c.u));
}

DisplayRef makeBar(MonthCardCell& cell, const Ctx&)
{
    auto atlas = cell.getAtlas(MonthCardCell::ATLAS);
    auto bar = runtime::make<toolkit::controls::ProgressBar>();
    if (auto fill = components::layout::image(atlas, "bar_hp_fillskin")) {
        // Set before the bar receives the skin, so that the fill starts out empty.
        fill->setWidth(0);
        bar->setFillSkin(fill);
    }
    bar->setBackgroundSkin(components::layout::image(atlas, "bar_hp_bg"));
    bar->setMinimum(0);
    // The same limit clamps the value in updateView; the two must change together.
    bar->setMaximum(MonthCardCell::BAR_MAXIMUM);
    bar->setDirection("horizontal");
    // The bar only displays a value and takes no input.
    bar->setTouchable(false);
    return bar;
}

}

using namespace month_card_units;

// Pieces are placed from pieces listed earlier, so moving a row can break those that refer to it
// by name. The strip is listed late because it takes its position from the time line, yet it is
// put beneath that line. The names of the buying pieces must also match BUY_VIEW, by which
// showBuyPage finds them. Those pieces and the claim button start hidden, so neither group shows
// before a record has come.
const components::layout::Row<MonthCardCell> MonthCardCell::kLayout[] = {
    { .name = "title1", .region = "title1", .x = leftOfShare(1, 2), .y = 5 },
    { .name = "title2", .region = "title2", .x = share(1, 2), .y = 5 },
    { .name = "time", .kind = Kind::Text, .text = "月卡有效时间将在1分钟之内结束", .size = fonts::FontSize::NORMAL, .color = 0xFF0000,
        .hAlign = "center", .vAlign = "top", .width = fill, .height = wholePx(40),
        .x = 0, .y = below("title1", 10), .bind = to<&MonthCardCell::_timeTf> },
    // The time line, the bar with its marks on it, then the month's recharge under the marks.
    { .name = "bar", .kind = Kind::Custom, .scale = 1, .x = [](const Ctx& c) { return (c.W - barWidth(c)) / 2; },
        .y = below("time", 10), .bind = to<&MonthCardCell::_progressBar>,
        .make = makeBar },
    { .name = "mask", .region = "bar_hp_mask", .x = alignLeft("bar"), .y = alignTop("bar", 2) },
    { .name = "mark1", .kind = Kind::Text, .text = "100", .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "top",
        .width = wholePx(100), .height = wholePx(MARK_HEIGHT),
        .x = markX<1>, .y = alignTop("bar") },
    { .name = "mark2", .kind = Kind::Text, .text = "200", .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "top",
        .width = wholePx(100), .height = wholePx(MARK_HEIGHT),
        .x = markX<2>, .y = alignTop("bar") },
    { .name = "mark3", .kind = Kind::Text, .text = "300", .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "top",
        .width = wholePx(100), .height = wholePx(MARK_HEIGHT),
        .x = markX<3>, .y = alignTop("bar") },
    { .name = "mark4", .kind = Kind::Text, .text = "400", .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "top",
        .width = wholePx(100), .height = wholePx(MARK_HEIGHT),
        .x = markX<4>, .y = alignTop("bar") },
    { .name = "consume", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFF0000, .hAlign = "center", .vAlign = "top",
        .width = fill, .height = wholePx(40), .x = 0,
        .y = below("mark1"), .bind = to<&MonthCardCell::_consumeAmountTf> },
    // The time line's ground, beneath it: it carries the red lines, the bar and the rules under them,
    // which follow the month's recharge whatever the page's height.
    { .name = "strip", .region = "countBg_time", .scale = ActivityCell::spanStage, .x = 0,
        .y = alignTop("time", -5), .below = "time" },
    { .name = "rules", .kind = Kind::Text, .text = RULES, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "left",
        .vAlign = "top", .width = rulesWidth, .height = rulesHeight, .x = 20,
        .y = below("consume", RULES_GAP) },
    // The buy panels stand under the rules: centred on the page they would cover them.
    { .name = "panel30", .region = "bottomBg", .x = leftOfShare(1, 2, 5),
        .y = below("strip", 10), .hidden = true },
    { .name = "panel50", .region = "bottomBg", .x = share(1, 2, 5),
        .y = alignTop("panel30"), .hidden = true },
    { .name = "card30", .region = "30monthcard", .x = centreX("panel30"),
        .y = alignTop("panel30", 35), .hidden = true },
    { .name = "card50", .region = "50monthcard", .x = centreX("panel50"),
        .y = alignTop("panel50", 35), .hidden = true },
    { .name = "desc30", .kind = Kind::Text, .text = "每天100元宝*30天。\n价值3000元宝。", .size = fonts::FontSize::LITTLE_SMALL, .hAlign = "center",
        .vAlign = "top", .width = wholePx(widthOf("panel30", -30)),
        .height = wholePx(heightOf("panel30")), .x = alignLeft("panel30", 20),
        .y = below("card30", 10), .hidden = true },
    { .name = "desc50", .kind = Kind::Text, .text = "每天170元宝*30天。\n价值5100元宝。", .size = fonts::FontSize::LITTLE_SMALL, .hAlign = "center",
        .vAlign = "top", .width = wholePx(widthOf("panel50", -30)),
        .height = wholePx(heightOf("panel50")), .x = alignLeft("panel50", 20),
        .y = below("card50", 10), .hidden = true },
    { .name = "buy30", .kind = Kind::Button, .region = "buy1", .disabled = "buy2", .x = centreX("panel30"),
        .y = alignBottomGapFirst("panel30", -85), .hidden = true,
        .touch = &MonthCardCell::touchEventHandle, .bind = to<&MonthCardCell::_30buyBtn> },
    { .name = "buy50", .kind = Kind::Button, .region = "buy1", .disabled = "buy2", .x = centreX("panel50"),
        .y = alignBottomGapFirst("panel50", -85), .hidden = true,
        .touch = &MonthCardCell::touchEventHandle, .bind = to<&MonthCardCell::_50buyBtn> },
    { .name = "gold30", .shared = &GameUI::atlas_icon, .region = "icon_gold", .x = alignLeft("panel30", 60),
        .y = alignBottomGapFirst("panel30", -25), .hidden = true },
    { .name = "gold50", .shared = &GameUI::atlas_icon, .region = "icon_gold", .x = alignLeft("panel50", 60),
        .y = alignBottomGapFirst("panel50", -25), .hidden = true },
    { .name = "value30", .kind = Kind::Text, .text = "300元宝", .size = fonts::FontSize::LITTLE_SMALL, .hAlign = "left", .vAlign = "top",
        .width = wholePx(widthOf("panel30", -30)),
        .height = wholePx(heightOf("panel30")),
        .x = rightOf("gold30"), .y = alignTop("gold30"), .hidden = true },
    { .name = "value50", .kind = Kind::Text, .text = "500元宝", .size = fonts::FontSize::LITTLE_SMALL, .hAlign = "left", .vAlign = "top",
        .width = wholePx(widthOf("panel50", -30)),
        .height = wholePx(heightOf("panel50")),
        .x = rightOf("gold50"), .y = alignTop("gold50"), .hidden = true },
    { .name = "get", .kind = Kind::Button, .region = "get1", .disabled = "get2", .x = centred,
        .y = below("strip", 20), .hidden = true,
        .touch = &MonthCardCell::touchEventHandle, .bind = to<&MonthCardCell::_getBtn> },
};

MonthCardCell::MonthCardCell() : ActivityCell(ATLAS) {}

std::string MonthCardCell::timeText(int32_t remain) { return timeLineText(CARD_TIME, remain); }

// Gives 300 for card 30 and 500 for card 50. A value not in the table gives 0; buy is called with
// the two listed ones only.
int32_t MonthCardCell::needOf(int32_t card)
{
    for (const auto& entry : CARDS) {
        if (entry.value == card)
            return entry.need;
    }
    return 0;
}

// Takes two kinds of answer. A claim result is dealt with here and goes no further, while a query
// record is stored and passed on to the base class. Other keys are dropped.
void MonthCardCell::setData(const std::string& key, const runtime::Value& data)
{
    if (data.isNullish())
        return;
    if (key == ClientDataType::MONTH_CARD_GAIN.name) {
        auto gain = data.as<net::data::huodong::MonthCardHuodongGainRes>();
        // An amount of 0 counts as nothing claimed: the button stays as it is and no notice
        // appears.
        if (!gain || gain->amount == 0)
            return;
        // A released display has no button to disable; the notice is shown all the same.
        if (_getBtn)
            _getBtn->setIsEnabled(false);
        if (auto& hub = game::handlers::GameHandle::getInstance())
            hub->addSystemNotice("领取成功！");
        return;
    }
    if (key != ClientDataType::MONTH_CARD_QUERY.name)
        return;
    auto record = data.as<MonthCardHuodongQueryRes>();
    // Data of another type leaves the last good record in place.
    if (!record)
        return;
    // Must come before the base call: drawing goes through updateView, which reads _data, so the
    // other order could draw the previous record.
    _data = record;
    ActivityCell::setData(key, data);
}

void MonthCardCell::initUI()
{
    buildTable(*this, kLayout);
    // Asks the server only when no record is held. releaseDisplay keeps _data, so a display built
    // again can do without a new query.
    if (!_data)
        data::support::send([](net::client::VQClient& client) { client.modCZHuoDong()->requestOpenMonthCardHuodong(); });
}

// The arguments are not needed, since setData has already stored the record that updateView reads.
void MonthCardCell::drawData(const std::string&, const runtime::Value&) { updateView(); }

void MonthCardCell::updateView()
{
    // The table check also protects showBuyPage, which dereferences ownTable() without testing it.
    if (!_data || !ownTable())
        return;
    // A nonzero amount means a card is held; it decides which of the two groups is visible.
    bool held = _data->amount != 0;
    showBuyPage(!held);
    showGainPage(held);
    // Only the bar is limited: a recharge of 730 fills it at 500, while the text below still says
    // 730.
    if (_progressBar)
        _progressBar->setValue(std::clamp(_data->consume, 0, BAR_MAXIMUM));
    if (_consumeAmountTf)
        _consumeAmountTf->setText("当月期间累计充值：" + std::to_string(_data->consume));
    if (_timeTf)
        _timeTf->setText(timeText(_data->remain));
}

// Needs a built table, which updateView has checked. Pieces that were not made are skipped one by
// one.
void MonthCardCell::showBuyPage(bool visible)
{
    for (const char* name : BUY_VIEW) {
        if (auto piece = (*ownTable())[name])
            piece->setVisible(visible);
    }
}

void MonthCardCell::showGainPage(bool visible)
{
    if (!_getBtn)
        return;
    _getBtn->setVisible(visible);
    // The button can be used only while the record's value is unset. This is applied even when the
    // button is being hidden, so the state always matches the record last drawn.
    _getBtn->setIsEnabled(_data && !_data->value);
}

// The handler of all three buttons. The tracker sees each event that arrives here, and onTouch
// runs only when it reports a tap.
void MonthCardCell::touchEventHandle(engine::events::TouchEvent& event)
{
    if (_tap.track(event, components::TapTracker::touchOnCurrentTarget(event)))
        onTouch(event);
}

void MonthCardCell::onTouch(engine::events::TouchEvent& event)
{
    // This check also covers buy, which reads _data without testing it.
    if (!_data)
        return;
    auto* target = event.currentTarget();
    // The handle is tested first so that a null target cannot match a button that is not bound.
    // Only the claim branch also asks whether its button is enabled.
    if (_30buyBtn && target == _30buyBtn.get())
        buy(30);
    else if (_50buyBtn && target == _50buyBtn.get())
        buy(50);
    else if (_getBtn && target == _getBtn.get() && _getBtn->isEnabled()) {
        // Copied so that the request does not depend on _data, which a later answer may replace.
        int32_t amount = _data->amount;
        data::support::send([amount](net::client::VQClient& client) { client.modCZHuoDong()->requestGainMonthCardPrize(amount); });
    }
}

void MonthCardCell::buy(int32_t card)
{
    int32_t need = needOf(card);
    // Reaching the sum exactly is enough: 500 recharged buys card 50. With 180 recharged, card 30
    // needs 300, so no request is sent and the window is given the shortfall of 120.
    if (_data->consume >= need) {
        data::support::send([card](net::client::VQClient& client) { client.modCZHuoDong()->requestBuyMonthCardHuodong(card); });
        return;
    }
    // The hint reads the recharge by field name, which a wrapped record does not answer.
    common::VQPopUpManager::addPopUp(
        runtime::make<pop::MonthCardPopWindow>(data::support::makeRow({ { "consume", _data->consume } }), card, need - _data->consume), true);
}

// Drops the tap in progress and clears each handle, so that the null checks in setData,
// updateView, showGainPage and onTouch find no pieces. The record stays, since it belongs to the
// cell's data and not to its display.
void MonthCardCell::releaseDisplay()
{
    _tap.cancel();
    _timeTf = nullptr;
    _consumeAmountTf = nullptr;
    _progressBar = nullptr;
    _30buyBtn = nullptr;
    _50buyBtn = nullptr;
    _getBtn = nullptr;
}

}
