/*
 * Shows the player's basic figures and runs four countdowns to the next and the full refill of
 * stamina and energy. configUI builds the rows, adds the VIP badge, fills in the figures through
 * updateView and starts the countdowns with stareTime. From then on timer callbacks pass through
 * stepPoint or stepFull to step, which rewrites a line and takes off the elapsed seconds. The
 * timers are tied to this window, so both closeWindow and dispose stop them, and both clear the
 * manager's reference to it.
 */
#include "lumo/ui/displays/pop/InfoPopWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/net/data/player/TiliRecoverRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/InfoPopDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"
#include "platforms/PlatformConstants.h"
#include "runtime/utils/Timing.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::pop {

using lumo::common::Constants;
using lumo::common::TimerManager;
using lumo::common::VQUtil;

namespace {

const char* const NEXT_STAMINA = "·下一点体力恢复：";
const char* const FULL_STAMINA = "·全部体力恢复：";
const char* const NEXT_ENERGY = "·下一点精力恢复：";
const char* const FULL_ENERGY = "·全部精力恢复：";

using data::support::center;


// A level without its row reads its maxima as 0.
std::string maximum(const runtime::Value& limit, const char* key)
{
    // The limits may be null instead of an object, and an object may lack the key; both end as
    // "0". The const reference keeps the temporary value alive until the return.
    const runtime::Value& value = limit.isObject() ? limit[key] : runtime::Value();
    return value.isNullish() ? std::string("0") : value.toString();
}

}

// Both arguments may be null. Without res no countdown starts and the lines keep their zeros; the
// atlas is used just for the VIP badge.
InfoPopWindow::InfoPopWindow(runtime::Ref<engine::textures::TextureAtlas> atlas,
    runtime::Ref<net::data::player::TiliRecoverRes> res)
    : DecoratedPopupWindow(true, 0)
{
    if (atlas)
        _vipatlas = std::move(atlas);
    if (res)
        _timeData = std::move(res);
}

void InfoPopWindow::initialize()
{
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

// paddingY is given in design units and scaled here: 10 at a UI scale of 1.5 becomes 15. A value
// of 0 leaves the label's own vertical padding untouched.
runtime::Ref<engine::display::DisplayObject> InfoPopWindow::iconLabel(const std::string& icon, const std::string& text,
    double paddingY)
{
    double u = Constants::uiScale();
    auto label = runtime::make<components::VQIconLabel>(300 * u, fonts::FontSize::getFontSizeFromPC(5), 0x000000, "Verdana");
    label->setIcon(icon, runtime::Value("ICON"));
    label->setIconPaddingX(-15 * u);
    label->setText(text);
    label->setMx(105 * u);
    if (paddingY != 0)
        label->setIconPaddingY(paddingY * u);
    return label;
}

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

// The lines start X = 105·u design units in; X − 15 for the name, X + 40 for the countdowns.
double column(const Ctx& c, double offset) { return (105 * c.u + offset) * c.rw; }
// The zeros stand until stareTime writes the first time, and stay where that countdown has less
// than a second to run. Prefix and time share one field, so each update writes both again.
runtime::Ref<engine::display::DisplayObject> countdownLine(const char* prefix)
{
    auto line = components::layout::text(300 * Constants::uiScale(), 35 * Constants::uiScale(), std::string(prefix) + "00:00:00",
        FontSize::getFontSizeFromPC(4), 0x000000);
    line->setHAlign("left");
    line->setVAlign("top");
    line->setTouchable(false);
    return line;
}

}

// The lines start inside the content skin: at 30·u from the window's top the name lay under
// the title. The skin keeps its width and grows down to hold the last line (the placeholder art
// is shorter than the lines), and the OK button stands below it.
const InfoPopWindow::Row InfoPopWindow::kRows[] = {
    { .name = "teamName", .kind = Kind::Text, .size = FontSize::NORMAL, .hAlign = "left", .vAlign = "top", .width = 300,
        .height = 60, .x = [](const Ctx& c) { return column(c, -15); }, .y = [](const Ctx& c) { return places::skinTop<InfoPopWindow>(c) + 20 * c.u; },
        .bind = to<&InfoPopWindow::_teamNameLabel> },
    { .name = "level", .kind = Kind::Custom, .y = below("teamName"),
        .bind = to<&InfoPopWindow::_levelLabel>, .make = [](InfoPopWindow& w, const Ctx&) { return w.iconLabel("level", "0"); } },
    { .name = "lineUp", .kind = Kind::Custom, .y = below("level", 30),
        .bind = to<&InfoPopWindow::_fightplayerLabel>, .make = [](InfoPopWindow& w, const Ctx&) { return w.iconLabel("zhen", "0"); } },
    { .name = "gold", .kind = Kind::Custom, .y = below("lineUp", 35),
        .bind = to<&InfoPopWindow::_goldLabel>, .make = [](InfoPopWindow& w, const Ctx&) { return w.iconLabel("gold", "0", 10); } },
    { .name = "silver", .kind = Kind::Custom, .y = below("gold", 30),
        .bind = to<&InfoPopWindow::_silverLabel>, .make = [](InfoPopWindow& w, const Ctx&) { return w.iconLabel("silver", "0"); } },
    { .name = "strength", .kind = Kind::Custom, .y = below("silver", 40),
        .bind = to<&InfoPopWindow::_strengthLabel>,
        .make = [](InfoPopWindow& w, const Ctx&) { return w.iconLabel("strength", "0/30", 10); } },
    { .name = "nextStamina", .kind = Kind::Custom, .x = [](const Ctx& c) { return column(c, 40); },
        .y = below("strength", 20), .bind = to<&InfoPopWindow::_strengSubLabel>,
        .make = [](InfoPopWindow&, const Ctx&) { return countdownLine(NEXT_STAMINA); } },
    { .name = "fullStamina", .kind = Kind::Custom, .x = alignLeft("nextStamina"),
        .y = below("nextStamina"), .bind = to<&InfoPopWindow::_strengSubLabel2>,
        .make = [](InfoPopWindow&, const Ctx&) { return countdownLine(FULL_STAMINA); } },
    // The energy line's gap under the stamina countdown is 30 units scaled by the UI scale twice.
    { .name = "breath", .kind = Kind::Custom,
        .y = [](const Ctx& c) { return c["nextStamina"].y() + c["nextStamina"].height() + 30 * c.u * c.u; },
        .bind = to<&InfoPopWindow::_breathLabel>, .make = [](InfoPopWindow& w, const Ctx&) { return w.iconLabel("breath", "0/12", 10); } },
    { .name = "nextEnergy", .kind = Kind::Custom, .x = alignLeft("nextStamina"),
        .y = below("breath", 20), .bind = to<&InfoPopWindow::_breathSubLabel>,
        .make = [](InfoPopWindow&, const Ctx&) { return countdownLine(NEXT_ENERGY); } },
    { .name = "fullEnergy", .kind = Kind::Custom, .x = alignLeft("nextStamina"),
        .y = below("nextEnergy"), .bind = to<&InfoPopWindow::_breathSubLabel2>,
        .make = [](InfoPopWindow&, const Ctx&) { return countdownLine(FULL_ENERGY); } },
    { .name = "teamId", .kind = Kind::Text, .size = FontSize::NORMAL, .hAlign = "left", .vAlign = "top",
        .width = components::layout::px(400), .height = 60, .x = [](const Ctx& c) { return column(c, 0); },
        .y = alignTop("fullEnergy", 25),
        .when = [](const Ctx&) { return platforms::PlatformConstants::platformFlag >= 0; }, .bind = to<&InfoPopWindow::_teamIdLabel> },
    { .name = "skin", .atlas = "ui_popupwindow2", .region = "contentSkin",
        .scale = places::skinScale<InfoPopWindow>,
        .scaleY = [](const Ctx& c) {
            // Works out the vertical scale that reaches 10 units below the last line. A skin 400
            // high at scale 2 is 200 unscaled; if the last line ends at 640 and the skin starts at
            // 90, it needs 640 + 10 - 90 = 560, so the scale becomes 2.8.
            auto& skin = c.it();
            const double unscaled = skin.scaleY() != 0 ? skin.height() / skin.scaleY() : 0;
            // With no height or scale to divide by, the current scale is kept.
            if (unscaled <= 0)
                return skin.scaleY();
            // The team id row exists just where its platform condition holds; elsewhere the
            // full-energy line is the last one. This row has to follow both in the table, since it
            // reads their finished positions.
            auto& last = c.has("teamId") ? c["teamId"] : c["fullEnergy"];
            const double needed = last.y() + last.height() + 10 * c.u - places::skinTop<InfoPopWindow>(c);
            // Taking the larger scale lets the skin grow but not shrink below what its width scale
            // gave it.
            return std::max(skin.scaleY(), needed / unscaled);
        },
        .x = wholeCentredIn(owner),
        .y = places::skinTop<InfoPopWindow>, .below = "teamName" },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_ok",
        .x = wholeCentredIn(owner),
        .y = below("skin", 20),
        .touch = &InfoPopWindow::onTrigger, .bind = to<&InfoPopWindow::_btnOk> },
};

void InfoPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("基础信息");
    auto* data = center().get();
    // The player is taken before the build and kept in _data for updateView. It is null without a
    // data centre or a player, and then the name is empty and the VIP grade 0.
    _data = data ? data->player : nullptr;
    std::string name = _data && _data->name ? *_data->name : std::string();
    components::layout::build(*this, kRows);
    if (_teamNameLabel) {
        _teamNameLabel->setText("船长名：" + name);
        _teamNameLabel->setAutoScale(true);
    }
    // Comes after the name is set, because the badge is placed by the label's width.
    showvip(_data ? _data->vip : 0);
    if (_teamIdLabel) {
        _teamIdLabel->setText("ID：" + game::GlobalVars::openId);
        _teamIdLabel->setAutoScale(true);
    }
    // The limits must be in place before updateView, which prints the maxima from them.
    _limit = data ? data->playerDat : runtime::Value::null();
    updateView();
    // Comes after the build, as stareTime takes pointers to the countdown lines and writes their
    // first times.
    stareTime();
}

void InfoPopWindow::updateView()
{
    // The strength label is tested on behalf of the other figures: their rows carry no condition,
    // so one build makes them together. _data is null after closeWindow, which makes a late call
    // return here.
    if (!_data || !_strengthLabel)
        return;
    // Shows the current figure over its limit: 12 of 30 reads 体力：12/30, and 12/0 when the limit is
    // unknown.
    _strengthLabel->setText("体力：" + std::to_string(_data->tili) + "/" + maximum(_limit, "max_tili"));
    _breathLabel->setText("精力：" + std::to_string(_data->yuanqi) + "/" + maximum(_limit, "max_yuanqi"));
    _goldLabel->setText("元宝：" + runtime::ecma::numberToString(_data->yuanbao));
    _silverLabel->setText("苏兰：" + runtime::ecma::numberToString(_data->yinbi));
    _levelLabel->setText("等级：" + std::to_string(_data->level));
    // Stays 0 when the data centre, the team answer or the team inside it is missing, so the line
    // still shows a number.
    size_t members = 0;
    auto* data = center().get();
    if (auto team = data ? data->getDataByType(ClientDataType::TEAM_RES) : nullptr; team && team->team)
        members = team->team->members.size();
    _fightplayerLabel->setText("上阵船员：" + std::to_string(members));
}

// The VIP grade's badge just after the name.
const InfoPopWindow::Row InfoPopWindow::kVip[] = {
    { .name = "vip", .regionOf = [](const Ctx& c) { return "icon_vip" + std::to_string(c.owner<InfoPopWindow>()._vip); },
        .x = [](const Ctx& c) {
            // Dereferenced without a test because showvip builds this row only when the name label
            // exists; another caller of kVip would have to check the same.
            auto& label = *c.owner<InfoPopWindow>()._teamNameLabel;
            return (label.mx() + label.width()) * c.rw;
        },
        .y = [](const Ctx& c) { return c.owner<InfoPopWindow>()._teamNameLabel->my() * c.r; }, .bind = to<&InfoPopWindow::_vipImage> },
};

// May be called again with another grade: the old badge is dropped first, so two do not pile up.
// Grade 0 shows no badge.
void InfoPopWindow::showvip(int32_t vip)
{
    components::layout::drop(_vipImage);
    // Stored before the build because the row makes its region name from it: 3 gives "icon_vip3".
    _vip = vip;
    if (vip != 0 && _teamNameLabel)
        components::layout::build(*this, kVip, { .atlas = _vipatlas });
}

// Needs the rows built and the recovery times given; without the times the lines stay at zero and
// no timer is added.
void InfoPopWindow::stareTime()
{
    if (!_timeData)
        return;
    struct Start {
        Countdown* countdown;
        int32_t seconds;
        void (InfoPopWindow::*step)();
        engine::text::TextField* line;
        const char* prefix;
    };
    // Ties each countdown to its seconds, step method, line and prefix. The step must be the
    // method that works on the same countdown and line, or one timer would drive another's text.
    const Start starts[] = {
        { &_nextTili, _timeData->nextTiliInc, &InfoPopWindow::updateNextStrengTime, _strengSubLabel.get(), NEXT_STAMINA },
        { &_fullTili, _timeData->tiliFullSec, &InfoPopWindow::updateFullStrengTime, _strengSubLabel2.get(), FULL_STAMINA },
        { &_nextBreath, _timeData->nextYizhiInc, &InfoPopWindow::updateNextBreathTime, _breathSubLabel.get(), NEXT_ENERGY },
        { &_fullBreath, _timeData->YizhiFullSec, &InfoPopWindow::updateFullBreathTime, _breathSubLabel2.get(), FULL_ENERGY },
    };
    for (auto& start : starts) {
        // Set even when no timer starts, because stepPoint reads the full countdown's time to
        // decide whether a point begins again.
        start.countdown->time = start.seconds;
        if (start.seconds >= 1) {
            // The line reads its time from the first frame, not 00:00:00 until the first second.
            if (start.line)
                start.line->setText(start.prefix + VQUtil::getFormatTime(start.seconds));
            bag().tick(runtime::listener(this, start.step), true, 10);
            // The steps measure elapsed time from this moment, in milliseconds.
            start.countdown->startTime = runtime::utils::getTimer();
        }
    }
}

// A step shows the time it found, then takes off the whole seconds passed since the last one;
// their fraction carries to the next step, so the countdown keeps pace with the clock.
void InfoPopWindow::step(Countdown& countdown, engine::text::TextField* line, const char* prefix)
{
    countdown.endTime = runtime::utils::getTimer();
    // From a start of 1000 to now at 3400 ms is 2400 ms, so 2 whole seconds have passed. The lower
    // bound of 0 keeps a clock reading before the start from adding time.
    const int32_t elapsed = std::max(0, runtime::ecma::toInt32(std::floor((countdown.endTime - countdown.startTime) / 1000)));
    // Moves on by whole seconds instead of to the present: in that example the start becomes 3000
    // and the other 400 ms count towards the next step.
    countdown.startTime += elapsed * 1000.0;
    if (line)
        line->setText(prefix + VQUtil::getFormatTime(runtime::ecma::toInt32(countdown.time)));
    // Taken off after the line is written, so a step that finds 90 shows 90 and leaves 88 for the
    // next. The bound of 0 gives the callers a firm end to test for.
    countdown.time = std::max(0.0, countdown.time - elapsed);
}

// A point's countdown starts again while the full one runs; both done, its timer stops.
void InfoPopWindow::stepPoint(Countdown& next, const Countdown& full, engine::text::TextField* line, const char* prefix,
    void (InfoPopWindow::*tick)())
{
    // Both times are needed to stop: with the point at 0 and 500 seconds left in full, the timer
    // stays and the point takes a new span. The timer is found by the same object and method it
    // was added with, so tick has to be the calling update method.
    if (next.time <= 0 && full.time <= 0)
        TimerManager::getInstance().remove(runtime::listener(this, tick));
    if (next.time <= 0 && full.time >= 0)
        next.time = POINT_SECONDS;
    step(next, line, prefix);
}

// The test comes before the step so that zero gets shown. A step that finds 1 second writes 1 and
// leaves 0; the next one removes the timer and writes the zero.
void InfoPopWindow::stepFull(Countdown& full, engine::text::TextField* line, const char* prefix, void (InfoPopWindow::*tick)())
{
    if (full.time <= 0)
        TimerManager::getInstance().remove(runtime::listener(this, tick));
    step(full, line, prefix);
}

// Passes itself as the method to remove, so the stamina point's timer ends without touching the
// other three.
void InfoPopWindow::updateNextStrengTime()
{
    stepPoint(_nextTili, _fullTili, _strengSubLabel.get(), NEXT_STAMINA, &InfoPopWindow::updateNextStrengTime);
}

void InfoPopWindow::updateFullStrengTime() { stepFull(_fullTili, _strengSubLabel2.get(), FULL_STAMINA, &InfoPopWindow::updateFullStrengTime); }

// Pairs the energy point with the full energy countdown; handing over the stamina one would
// restart points by the wrong refill.
void InfoPopWindow::updateNextBreathTime()
{
    stepPoint(_nextBreath, _fullBreath, _breathSubLabel.get(), NEXT_ENERGY, &InfoPopWindow::updateNextBreathTime);
}

void InfoPopWindow::updateFullBreathTime() { stepFull(_fullBreath, _breathSubLabel2.get(), FULL_ENERGY, &InfoPopWindow::updateFullBreathTime); }

// Receives the button's touch events as they come and closes just on the one TouchGate takes as
// ended. The stage is tested first because the gate needs it, and a window already taken off has
// none.
void InfoPopWindow::onTrigger(engine::events::TouchEvent& event)
{
    if (stage() && components::TouchGate::ended(event, stage()))
        closeWindow();
}

// Removes the four listeners whether or not stareTime added them, so callers need not know which
// countdowns ran. A timer added in stareTime with a new step method must be removed here too.
void InfoPopWindow::stopCountdowns()
{
    auto& timers = TimerManager::getInstance();
    timers.remove(runtime::listener(this, &InfoPopWindow::updateNextStrengTime));
    timers.remove(runtime::listener(this, &InfoPopWindow::updateFullStrengTime));
    timers.remove(runtime::listener(this, &InfoPopWindow::updateNextBreathTime));
    timers.remove(runtime::listener(this, &InfoPopWindow::updateFullBreathTime));
}

// Clears the manager's weak reference only while it leads to this window, so a newer window keeps
// its entry. A second call finds the reference already empty and does nothing.
void InfoPopWindow::forgetMe()
{
    auto* data = center().get();
    if (data && data->infoPopData && data->infoPopData->pop.lock().get() == this)
        data->infoPopData->pop.reset();
}

void InfoPopWindow::closeWindow()
{
    // Holds the window until the base class has finished closing it.
    auto self = selfRef();
    // The timers go before _data is cleared and the base closes the window, so no step runs on a
    // window being taken down.
    stopCountdowns();
    forgetMe();
    _data = nullptr;
    VQPopupWindow::closeWindow();
}

// Removed without closeWindow (the disconnect dialog clears every pop-up), the window still
// leaves no countdown behind and lets the next query open a new one.
void InfoPopWindow::dispose()
{
    stopCountdowns();
    forgetMe();
    VQPopupWindow::dispose();
}

}
