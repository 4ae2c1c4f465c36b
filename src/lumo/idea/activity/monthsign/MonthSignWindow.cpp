/*
 * Lays the month out as day buttons and four packs and turns taps into sign-in requests. The
 * constructor parses the record's two JSON texts once; the layout conditions and tap handlers then
 * read the parsed values, not the texts. configUI builds the panel first, then the days measured
 * from it, then the packs. A tap that passes its checks, and for a paid day its confirmation,
 * updates the window at once and then sends a request through the activity data manager.
 */
#include "lumo/idea/activity/monthsign/MonthSignWindow.h"

#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/idea/activity/ActivityDataManager.h"
#include "lumo/idea/activity/monthsign/MonthSignData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/JSON.h"
#include "runtime/Listener.h"

namespace lumo::idea::activity::monthsign {

using lumo::common::Constants;
using ui::components::VQButton;
using namespace ui::components::layout::vocabulary;

namespace monthsign_units {

// The two regions are alternatives for one pack: `skin` until it is received, `open` afterwards.
// The array's order must match `_rewards`, since one index reads both.
struct Pack {
    const char* label;
    const char* skin;
    const char* open;
};
// The 7, 14 and 21-day packs and the whole month's.
constexpr Pack PACKS[] = {
    { "7天", "pack7_skin", "pack7_open" },
    { "14天", "pack14_skin", "pack14_open" },
    { "21天", "pack21_skin", "pack21_open" },
    { "整月", "pack31_skin", "pack31_open" },
};
constexpr int32_t MAX_DAYS = 31;

// A JSON object text; an empty object for anything else, so a malformed record shows no days.
runtime::Value parseObject(const std::optional<std::string>& text)
{
    if (!text)
        return runtime::Value::newObject();
    try {
        runtime::Value parsed = runtime::JSON::parse(*text);
        if (parsed.isObject())
            return parsed;
    } catch (const std::exception&) {
    }
    return runtime::Value::newObject();
}

ActivityDataManager* manager()
{
    auto& hub = game::handlers::GameHandle::getInstance();
    auto center = hub ? hub->data() : nullptr;
    return center ? center->activityDataM.get() : nullptr;
}

double huaWen(const Ctx& c, int part);

}

using namespace monthsign_units;

// contentBg is centred across the panel: panel x 10, panel width 500 and image width 460 give 10 +
// 20 = 30. The text measures from contentBg, so that row comes first.
const ui::components::layout::Row<MonthSignWindow> MonthSignWindow::kLayout[] = {
    { .name = "contentBg", .region = "contentBg",
        .x = [](const Ctx& c) { return huaWen(c, 0) + (huaWen(c, 2) - c.it().width()) / 2; },
        .y = [](const Ctx& c) { return huaWen(c, 1) + 30 * c.u; }, .bind = to<&MonthSignWindow::_contentBg> },
    { .name = "desc", .kind = Kind::Text, .size = ui::fonts::FontSize::NORMAL, .color = 0xAF7D04, .hAlign = "left", .vAlign = "top",
        .width = widthOf("contentBg", -40),
        .height = [](const Ctx& c) { return std::max(1.0, huaWen(c, 3) - 40 * c.u); },
        .x = alignLeft("contentBg", 20),
        .y = below("contentBg"), .bind = to<&MonthSignWindow::_desc> },
};

namespace monthsign_units {

using Row = ui::components::layout::Row<MonthSignWindow>;

// Five days a row from the content panel's corner, each a button's size from the one before.
template <int I>
constexpr Row dayRow()
{
    // Index 7, which is day 8, stands in column 7 % 5 = 2 of row 7 / 5 = 1. The condition asks for
    // days 1 to I + 1, so a gap in the record ends the calendar there.
    return { .kind = Kind::Button, .region = "btn_nosign", .down = "btn_sign",
        .x = [](const Ctx& c) { return c["contentBg"].x() + std::trunc(42 * c.u) + (I % 5) * c.it().width(); },
        .y = [](const Ctx& c) { return c["contentBg"].y() + std::trunc(47 * c.u) + (I / 5) * c.it().height(); },
        .when = [](const Ctx& c) { return c.owner<MonthSignWindow>().listsDays(I + 1); }, .tap = &MonthSignWindow::onDayAt<I + 1> };
}

template <size_t... I>
constexpr std::array<Row, sizeof...(I)> dayRows(std::index_sequence<I...>)
{
    return { dayRow<int(I)>()... };
}

// The packs stand along the bottom of the content panel, in four equal steps; a received
// pack shows open.
template <int I, bool Open>
constexpr Row packRow()
{
    // A panel 500 wide with c.u = 1 gives steps of (500 - 100) / 4 = 100, so the packs start at x
    // 50, 150, 250 and 350.
    return { .kind = Kind::Button, .region = Open ? PACKS[I].open : PACKS[I].skin,
        .x = [](const Ctx& c) { return (huaWen(c, 2) - 100 * c.u) / 4 * I + 50 * c.u; },
        .y = [](const Ctx& c) { return huaWen(c, 1) + huaWen(c, 3) - c.it().height() - 10 * c.u; },
        .when = [](const Ctx& c) { return c.owner<MonthSignWindow>().packReceived(I) == Open; },
        .tap = &MonthSignWindow::onPackAt<I> };
}

const auto kDays = dayRows(std::make_index_sequence<MAX_DAYS>());
// Each pack has two rows with opposite conditions, so one of the pair applies. configUI counts on
// getting one button per pack, in this order.
const Row kPacks[] = {
    packRow<0, false>(), packRow<0, true>(), packRow<1, false>(), packRow<1, true>(),
    packRow<2, false>(), packRow<2, true>(), packRow<3, false>(), packRow<3, true>(),
};

// The content panel's x, y, width or height.
double huaWen(const Ctx& c, int part)
{
    struct Peek : MonthSignWindow {
        static const runtime::Ref<engine::display::Image>& of(const MonthSignWindow& w) { return static_cast<const Peek&>(w)._huaWen; }
    };
    const auto& w = c.owner<MonthSignWindow>();
    const auto& panel = Peek::of(w);
    // Without a panel the window itself is measured, from origin 0.
    if (!panel)
        return part == 2 ? const_cast<MonthSignWindow&>(w).width() : part == 3 ? const_cast<MonthSignWindow&>(w).height() : 0;
    switch (part) {
    case 0:
        return panel->x();
    case 1:
        return panel->y();
    case 2:
        return panel->width();
    default:
        return panel->height();
    }
}

}

MonthSignWindow::MonthSignWindow(runtime::Ref<MonthSignData> data) : VQPopupWindow(true, 0), _data(std::move(data))
{
    // From here on `_data` is not null, which the other methods rely on without checking.
    // localUpdate writes its counters into this same record.
    if (!_data)
        _data = runtime::make<MonthSignData>();
    _signInfo = parseObject(_data->info);
    _reward = parseObject(_data->reward);
    // The last threshold comes from the record: with `days` at 30, the whole-month pack needs 30
    // signed days and is looked up under "30".
    _rewards = { 7, 14, 21, _data->days };
}

void MonthSignWindow::initialize()
{
    addAtlas(ATLAS);
    VQPopupWindow::initialize();
}

int32_t MonthSignWindow::resignCost(int32_t pdaynum)
{
    // The price rises with each paid re-sign: 6 used gives 0, 7 used gives (7 - 7 + 1) * 40 = 40,
    // 8 used gives 80.
    return pdaynum < FREE_RESIGNS ? 0 : (pdaynum - FREE_RESIGNS + 1) * RESIGN_PRICE;
}

uint32_t MonthSignWindow::dayColor(int32_t day, int32_t today)
{
    return day < today ? COLOR_PAST : day == today ? COLOR_PRESENT : COLOR_FUTURE;
}

std::string MonthSignWindow::statusText() const
{
    // The 7 and the 40 are literals in this text, so a change to FREE_RESIGNS or RESIGN_PRICE has
    // to be repeated here.
    return "您已累计签到" + std::to_string(_data->num) + "天,本月已补签" + std::to_string(_data->pdaynum) +
        "次.(可免费补签7次,之后每次补签消耗40元宝*次数.)";
}

bool MonthSignWindow::signedOn(int32_t day) const { return _signInfo[std::to_string(day)].toNumber() == 1; }

// The record is keyed by threshold, not by position: index 1 reads "14". The index must be 0 to 3.
bool MonthSignWindow::packReceived(int32_t index) const { return _reward[std::to_string(_rewards[static_cast<size_t>(index)])].toBoolean(); }

bool MonthSignWindow::listsDays(int32_t days) const
{
    for (int32_t day = 1; day <= days; ++day) {
        if (!_signInfo.has(std::to_string(day)))
            return false;
    }
    return true;
}

void MonthSignWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("每日签到");
    const auto panel = ui::components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    if (_desc)
        _desc->setText(statusText());
    if (_contentBg) {
        // The days are a second build because their rows look up contentBg by name, which
        // `.earlier` supplies from the first one.
        const auto days = ui::components::layout::build(*this, std::span<const Row>(kDays), { .atlas = getAtlas(ATLAS), .earlier = &panel });
        for (const auto& [name, made] : days.elements()) {
            auto button = std::dynamic_pointer_cast<VQButton>(made);
            // The number comes from the count of buttons so far, not from the row. That holds
            // because listsDays leaves no gaps and `_btns` starts empty.
            const int32_t day = static_cast<int32_t>(_btns.size()) + 1;
            button->setText(std::to_string(day));
            button->setTextColor(dayColor(day, _data->today));
            if (signedOn(day)) {
                if (button->tf())
                    button->tf()->setVisible(false);
                button->setDefaultSkin(ui::components::layout::image(getAtlas(ATLAS), "btn_sign"));
            }
            _btns.push_back(button);
        }
    }
    const auto packs = ui::components::layout::build(*this, kPacks, { .atlas = getAtlas(ATLAS) });
    for (const auto& [name, made] : packs.elements()) {
        auto button = std::dynamic_pointer_cast<VQButton>(made);
        button->setText(PACKS[_packBtns.size()].label);
        if (button->tf())
            button->tf()->setVisible(false);
        _packBtns.push_back(button);
    }
}

void MonthSignWindow::onPack(int32_t index)
{
    if (index < 0 || index >= 4)
        return;
    int32_t threshold = _rewards[static_cast<size_t>(index)];
    // With 15 days signed, the 14-day pack passes and the 21-day pack does nothing.
    if (_data->num >= threshold)
        receive(threshold);
}

void MonthSignWindow::onDay(int32_t day)
{
    if (signedOn(day) || day > _data->today)
        return;
    if (day == _data->today) {
        localUpdate(day);
        sign();
        return;
    }
    // Worked out before localUpdate raises `pdaynum`; afterwards it would give the price of the
    // following re-sign.
    int32_t cost = resignCost(_data->pdaynum);
    if (cost == 0) {
        localUpdate(day);
        supplementSign(day);
        return;
    }
    auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub)
        return;
    // Nothing is marked or sent until the player confirms, so the day stays open while the
    // question is shown.
    hub->addPopNoticeWindow("提示", "您的免费补签次数已用完,是否花费" + std::to_string(cost) + "元宝补签?",
        runtime::bind(this, [this, day] {
            // Confirmed after another tap may have signed it already.
            if (signedOn(day))
                return;
            localUpdate(day);
            supplementSign(day);
        }),
        0);
}

void MonthSignWindow::localUpdate(int32_t day)
{
    _data->num += 1;
    _data->pday += 1;
    _data->pdaynum += 1;
    // Marked here, so a second tap before the reply signs nothing twice.
    _signInfo.set(std::to_string(day), 1);
    // Buttons are stored from day 1, so day 5 is at index 4. A day without a button is still
    // marked and counted.
    size_t index = static_cast<size_t>(day - 1);
    if (index < _btns.size()) {
        auto& button = _btns[index];
        if (button->tf())
            button->tf()->setVisible(false);
        button->setDefaultSkin(ui::components::layout::image(getAtlas(ATLAS), "btn_sign"));
    }
}

void MonthSignWindow::sign()
{
    if (auto* m = manager())
        m->requestSign("normal");
}

void MonthSignWindow::supplementSign(int32_t day)
{
    if (auto* m = manager()) {
        runtime::Value extra = runtime::Value::newObject();
        extra.set("pday", day);
        m->requestSign("past", extra);
    }
}

void MonthSignWindow::receive(int32_t type)
{
    // `type` is the pack's day count, not its index, so the button is found by matching
    // thresholds; 14 opens the second pack and goes out as `rtype` 14.
    for (int32_t i = 0; i < 4; ++i) {
        if (_rewards[static_cast<size_t>(i)] == type && static_cast<size_t>(i) < _packBtns.size())
            _packBtns[static_cast<size_t>(i)]->setDefaultSkin(ui::components::layout::image(getAtlas(ATLAS), PACKS[i].open));
    }
    if (auto* m = manager()) {
        runtime::Value extra = runtime::Value::newObject();
        extra.set("rtype", type);
        m->requestSign("reward", extra);
    }
}

}
