/*
 * Builds the battle scene and keeps it in step with the messages that setData receives. Building
 * first draws whatever the manager already holds, then asks to enter the fight; later player
 * states, rankings and attacks are kept in the manager and drawn from there. Two timers run in
 * separate listener slots: one counts down the revive wait and flips the buttons through setReady,
 * the other takes attacks from the manager's queue and rolls five text lines. A button press
 * disables the actions and sends a request. Disposal stops both timers before the fields they
 * write to go away.
 */
#include "lumo/ui/displays/qiyu/luoxu/LuoXuFightPage.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/WorldBossProcessor.h"
#include "lumo/net/data/worldboss/WorldBossActivePaiHang.h"
#include "lumo/net/data/worldboss/WorldBossAttackInfo.h"
#include "lumo/net/data/worldboss/WorldBossPlayerInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "lumo/ui/displays/qiyu/luoxu/DamageRankPanel.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::displays::qiyu::luoxu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using net::data::worldboss::WorldBossAttackInfo;
using net::data::worldboss::WorldBossPlayerInfo;
using runtime::Value;

namespace {

using components::kOnDarkGround;

}

namespace fight_page {

// The prices and the bonus under the buttons stand on the dark scene, where black does not read.
DisplayRef fightIconLabel(const Ctx& c, const char* icon, const char* text)
{
    // The width is 120 layout units times the UI scale, so the label grows with the buttons it
    // stands under.
    auto label = runtime::make<components::VQIconLabel>(120 * c.u, components::VQIconLabel::DEFAULT_FONT_SIZE, kOnDarkGround);
    label->setIcon(icon, Value("ICON"));
    label->setText(text);
    return label;
}

}

using namespace fight_page;

// A row that measures against another row by name stands below that row, so keep this order when
// moving rows. The mask's vertical scale divides the wanted height by the unscaled one: a 30 high
// bar and a 20 high picture give 33 / 20 = 1.65, a tenth taller than the bar. The price "10" on
// buyPrice equals buyPrice(0) and stands until updateView writes the real one.
const components::layout::Row<LuoXuFightPage> LuoXuFightPage::kLayout[] = {
    { .name = "bg", .region = "sence_bg",
        .scale = ActivityCell::coverStage,
        .x = centred, .y = centred },
    { .name = "hp", .kind = Kind::ProgressBar, .region = "bar_hp_bg", .down = "bar_hp_fillskin", .width = fillWidth(10),
        .height = 30, .x = 5, .y = 5, .bind = to<&LuoXuFightPage::_hpBar> },
    { .name = "hpMask", .region = "bar_hp_mask", .scaleX = ActivityCell::spanStage,
        .scaleY = [](const Ctx& c) { return c["hp"].height() * 1.1 / (c.it().height() / c.it().scaleY()); }, .x = 0, .y = 5 },
    { .name = "hpYun", .region = "bar_hp_yun", .x = centred, .y = 0 },
    { .name = "quit", .kind = Kind::Button, .region = "btn_quit", .down = "btn_quit_clicked", .disabled = "btn_quit_disable",
        .x = fromRight(10), .y = below("hp", 90),
        .tap = &LuoXuFightPage::onQuit, .bind = to<&LuoXuFightPage::_quitBtn> },
    { .name = "self", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFF0000, .hAlign = "center", .vAlign = "center",
        .width = fill, .height = 50, .x = 0, .y = share(1, 2, -150),
        .bind = to<&LuoXuFightPage::_selfInfo> },
    { .name = "cd", .kind = Kind::Text, .size = fonts::FontSize::H1, .color = 0xFF0000, .hAlign = "center", .vAlign = "center",
        .width = fill, .height = 60, .x = 0, .y = below("self"),
        .bind = to<&LuoXuFightPage::_cdLable> },
    { .name = "attack", .kind = Kind::Button, .region = "btn_duizhen", .down = "btn_duizhen_clicked", .disabled = "btn_duizhen_disable",
        .x = centred, .y = below("cd", 20), .tap = &LuoXuFightPage::onAttack,
        .bind = to<&LuoXuFightPage::_duizhanBtn> },
    { .name = "buy", .kind = Kind::Button, .region = "btn_yhcs", .down = "btn_yhcs_clicked", .disabled = "btn_yhcs_disable",
        .x = leftOf("attack", 20), .y = alignTop("attack"),
        .tap = &LuoXuFightPage::onBuy, .bind = to<&LuoXuFightPage::_yhcsBtn> },
    { .name = "buyPrice", .kind = Kind::Custom, .x = alignLeft("buy"),
        .y = below("buy"), .bind = to<&LuoXuFightPage::_goldLabel2>,
        .make = [](LuoXuFightPage&, const Ctx& c) { return fightIconLabel(c, "gold", "10"); } },
    { .name = "revive", .kind = Kind::Button, .region = "btn_ljfh", .down = "btn_ljfh_clicked", .disabled = "btn_ljfh_disable",
        .x = rightOf("attack", 20), .y = alignTop("attack"),
        .tap = &LuoXuFightPage::onRevive, .bind = to<&LuoXuFightPage::_fuHuoBtn> },
    { .name = "revivePrice", .kind = Kind::Custom, .x = alignLeft("revive"),
        .y = below("revive"), .make = [](LuoXuFightPage&, const Ctx& c) { return fightIconLabel(c, "gold", "8"); } },
    { .name = "reviveAttack", .kind = Kind::Custom, .x = rightOf("revivePrice"),
        .y = alignTop("revivePrice"),
        .make = [](LuoXuFightPage&, const Ctx& c) { return fightIconLabel(c, "attack", "+20%"); } },
    { .name = "tickerBg", .region = "info_bg", .x = centred, .y = below("buyPrice", 10) },
    // Four lines show; the fifth waits above the top edge.
    { .name = "ticker", .kind = Kind::Control, .x = alignLeft("tickerBg"),
        .y = alignTop("tickerBg"), .bind = to<&LuoXuFightPage::_rollTextContainer> },
    { .name = "rankTitle", .region = "btn_rank", .x = centred, .y = below("tickerBg", 10) },
    { .name = "rank", .kind = Kind::Sprite, .x = 0, .y = below("rankTitle", 5),
        .bind = to<&LuoXuFightPage::_rankHolder> },
};

LuoXuFightPage::LuoXuFightPage() : ActivityPage(-1, ATLAS) {}

std::string LuoXuFightPage::attackText(const WorldBossAttackInfo& attack)
{
    // Count 3 and damage 120 for a fleet "A" read "A船队第3次攻击，伤120血". A missing name becomes empty
    // text, though setData queues only attacks that have one.
    return attack.name.value_or("") + "船队第" + std::to_string(attack.count) + "次攻击，伤" + std::to_string(attack.damage) + "血";
}

std::string LuoXuFightPage::selfText(const WorldBossPlayerInfo& info)
{
    return "本船队已攻击：" + std::to_string(info.count) + "次，共伤血：" + std::to_string(info.totalDamage);
}

Value LuoXuFightPage::capQueue(const Value& queue)
{
    // Anything that is not a list comes back as it is, and so does a queue of exactly 30.
    if (!queue.isArray() || queue.length() <= QUEUE_CAP)
        return queue;
    Value cut = Value::newArray();
    // With 31 attacks numbered 0 to 30 this loop keeps 0 to 4 and the next adds 30, 29, 28, 27,
    // 26. The cap is well above ten, so the two halves cannot overlap.
    for (size_t i = 0; i < 5; ++i)
        cut.push(queue[i]);
    for (size_t i = 0; i < 5; ++i)
        cut.push(queue[queue.length() - 1 - i]);
    return cut;
}

LuoXuManager* LuoXuFightPage::manager() const
{
    // The pointer is borrowed from the data center and may be null, so callers test it before use.
    const auto& data = center();
    return data ? data->luoxuData.get() : nullptr;
}

// The ticker's lines, as wide as its backing; the last waits above the window for the next attack.
template <int32_t I>
components::layout::Row<LuoXuFightPage> LuoXuFightPage::tickerLine()
{
    // The width comes from the backing picture built with the main layout, or the full width if
    // that row is missing. The height is cut to a whole number, the same way the roll computes its
    // targets, so lines rest exactly where a tween leaves them.
    return { .kind = Kind::Text, .size = fonts::FontSize::NORMAL,
        .width = [](const Ctx& c) { return c.has("tickerBg") ? c["tickerBg"].width() : c.W; }, .height = 40,
        .y = [](const Ctx& c) { return std::trunc(LINE_Y[I] * c.u); }, .touchable = true };
}

const components::layout::Row<LuoXuFightPage> LuoXuFightPage::kTicker[LINES] = { tickerLine<0>(), tickerLine<1>(), tickerLine<2>(),
    tickerLine<3>(), tickerLine<4>() };

void LuoXuFightPage::initUI()
{
    UIWindow::initUI();
    // The result is kept because the ticker lines measure against it and updateView takes it as
    // the sign that the page is built.
    _built = components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    const double u = Constants::uiScale();
    if (_rollTextContainer) {
        auto bg = (*_built)["tickerBg"];
        double w = bg ? bg->width() : Constants::StageWidth();
        double h = bg ? bg->height() : 160 * u;
        // Clipping hides what lies outside the window while lines slide; the height stops 10 units
        // short of the backing's lower edge.
        _rollTextContainer->setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, w, h - 10 * u));
        // The lines become children of the container, while "tickerBg" is still found through the
        // earlier build.
        const auto lines = components::layout::build(*this, kTicker, { .root = _rollTextContainer.get(), .earlier = &*_built });
        for (size_t i = 0; i < lines.elements().size() && i < _rollTextArr.size(); ++i)
            _rollTextArr[i] = std::dynamic_pointer_cast<engine::text::TextField>(lines.elements()[i].second);
    }
    // The kept state is drawn before the request goes out, so a reopened page is not blank while
    // it waits for the reply.
    updateViewByTmpDate();
    data::support::send([](net::client::VQClient& client) { client.modWorldBoss()->requestEnterFight(); });
}

void LuoXuFightPage::setData(const std::string& key, const Value& data)
{
    auto* boss = manager();
    if (key == ClientDataType::LUOXULAIXI_ENTERFIGHT.name) {
        if (boss)
            boss->tmpPlayerInfo = data;
        updateView(data.as<WorldBossPlayerInfo>());
    } else if (key == ClientDataType::LUOXULAIXI_ACTIVEPAIHANG.name) {
        if (boss)
            boss->tmpDamageRankData = data;
        updateDamageRankView(data);
    } else if (key == ClientDataType::LUOXULAIXI_PLAYERINFO.name) {
        auto attack = data.as<WorldBossAttackInfo>();
        // Only attacks with a name and a nonzero count enter the queue; other messages of this
        // kind leave the queue and the health bar alone.
        if (boss && attack && attack->name && attack->count != 0) {
            if (!boss->tmpPlayerDamageInfo.isArray())
                boss->tmpPlayerDamageInfo = Value::newArray();
            boss->tmpPlayerDamageInfo.push(data);
            // An attack brings the boss's present health but the maximum comes from the last
            // player state, so without that state the bar stays as it is.
            if (_hpBar && boss->tmpPlayerInfo.as<WorldBossPlayerInfo>()) {
                auto info = boss->tmpPlayerInfo.as<WorldBossPlayerInfo>();
                // The cast keeps the division fractional: 400 of 1000 gives 0.4, not 0. A maximum
                // of zero shows an empty bar.
                _hpBar->setValue(info->bossMaxHp > 0 ? double(attack->hp) / info->bossMaxHp : 0);
            }
        }
        updateRollText();
    }
}

void LuoXuFightPage::updateViewByTmpDate()
{
    if (auto* boss = manager()) {
        if (auto info = boss->tmpPlayerInfo.as<WorldBossPlayerInfo>())
            updateView(info);
        if (!boss->tmpDamageRankData.isNullish())
            updateDamageRankView(boss->tmpDamageRankData);
    }
    // Attacks left in the manager by an earlier page start rolling here.
    updateRollText();
}

void LuoXuFightPage::setReady(bool ready)
{
    // Attack is the opposite of the other two: a ready fleet can only attack, a waiting one can
    // only revive or buy.
    if (_duizhanBtn)
        _duizhanBtn->setIsEnabled(ready);
    if (_fuHuoBtn)
        _fuHuoBtn->setIsEnabled(!ready);
    if (_yhcsBtn)
        _yhcsBtn->setIsEnabled(!ready);
    // Only the ready text is written here; while waiting, updateView and updateCD write the
    // seconds.
    if (ready && _cdLable)
        _cdLable->setText("可以对战");
}

void LuoXuFightPage::updateView(const runtime::Ref<WorldBossPlayerInfo>& info)
{
    // A state that arrives before the page is built or after it is disposed changes nothing on
    // screen.
    if (!info || !_built)
        return;
    if (_hpBar)
        _hpBar->setValue(info->bossMaxHp > 0 ? double(info->bossCurHp) / info->bossMaxHp : 0);
    if (_selfInfo)
        _selfInfo->setText(selfText(*info));
    if (_cdLable)
        _cdLable->setText("复活剩余时间：" + std::to_string(std::max(info->cd, 0)) + "秒");
    if (_goldLabel2)
        _goldLabel2->setText(std::to_string(buyPrice(info->buyCount)));
    // The old countdown must end first, or it would go on stepping against the new state's time.
    stopTick(_cdTick);
    // With no full second left the fleet is ready at once, and setReady replaces the "0秒" text
    // written above.
    if (info->cd < 1) {
        _countdown.start(0);
        setReady(true);
        return;
    }
    setReady(false);
    _countdown.start(info->cd);
    startTick(_cdTick, &LuoXuFightPage::updateCD);
}

void LuoXuFightPage::updateCD()
{
    // Each timer call advances the shared countdown and takes back what is left, which may be
    // fractional or below zero; the label cuts it to whole seconds and stops at 0, so 2.7 shows as
    // 2.
    double left = _countdown.step();
    if (_cdLable)
        _cdLable->setText("复活剩余时间：" + std::to_string(static_cast<int64_t>(std::max(left, 0.0))) + "秒");
    if (left > 0)
        return;
    // The wait is over without a new player state, so the page switches the buttons itself and
    // then drops the timer.
    setReady(true);
    stopTick(_cdTick);
}

void LuoXuFightPage::updateDamageRankView(const Value& rank)
{
    if (!_rankHolder)
        return;
    // The panel is rebuilt for each ranking, so the old one has to leave the holder first or the
    // two would lie on top of each other.
    if (_rankPanel)
        _rankPanel->removeFromParent(true);
    _rankPanel = runtime::make<DamageRankPanel>(LuoXuManager::getDamageRankListData(rank));
    _rankHolder->addChild(_rankPanel);
}

void LuoXuFightPage::updateRollText()
{
    auto* boss = manager();
    if (!boss || !boss->tmpPlayerDamageInfo.isArray())
        return;
    // The cut is written back to the manager, so the dropped attacks are gone for a later page
    // too.
    boss->tmpPlayerDamageInfo = capQueue(boss->tmpPlayerDamageInfo);
    if (boss->tmpPlayerDamageInfo.length() > 0) {
        // A running timer is left alone; starting it again for each attack would restart its
        // interval, and frequent attacks could hold the roll back.
        if (!_rollTick)
            startTick(_rollTick, &LuoXuFightPage::timeRollText);
    } else {
        stopTick(_rollTick);
    }
}

void LuoXuFightPage::timeRollText()
{
    auto* boss = manager();
    Value queue = boss ? boss->tmpPlayerDamageInfo : Value();
    // No lines, no manager or nothing queued ends the timer; updateRollText starts it again when
    // an attack arrives.
    if (!_rollTextArr[0] || !queue.isArray() || queue.length() == 0) {
        stopTick(_rollTick);
        return;
    }
    if (queue.length() < static_cast<size_t>(LINES)) {
        for (size_t i = 0; i < queue.length(); ++i)
            if (auto attack = queue[i].as<WorldBossAttackInfo>(); attack && _rollTextArr[i])
                _rollTextArr[i]->setText(attackText(*attack));
        stopTick(_rollTick);
        return;
    }
    // The oldest attack is taken off and the rest written back before the lines move. Five queued
    // leave four, so the next call takes the branch above and stops.
    Value first = queue[size_t(0)];
    Value rest = Value::newArray();
    for (size_t i = 1; i < queue.length(); ++i)
        rest.push(queue[i]);
    boss->tmpPlayerDamageInfo = rest;
    updateRollTextNow(first);
}

void LuoXuFightPage::updateRollTextNow(const Value& attack)
{
    // The waiting line has to travel from the top slot to the bottom one, so it is hidden for the
    // trip and tweenComplete shows it on arrival.
    _rollTextArr[LINES - 1]->setVisible(false);
    std::rotate(_rollTextArr.begin(), _rollTextArr.begin() + 1, _rollTextArr.end());
    auto record = attack.as<WorldBossAttackInfo>();
    if (!record)
        return;
    // The new text goes on the line now heading for the waiting slot, so it enters at the bottom
    // with the next roll.
    _rollTextArr[LINES - 1]->setText(attackText(*record));
    auto* juggler = engine::core::Engine::currentJuggler();
    const double u = Constants::uiScale();
    for (int32_t i = 0; i < LINES; ++i) {
        auto& line = _rollTextArr[static_cast<size_t>(i)];
        if (!line)
            continue;
        // Without a juggler nothing would run a tween, so the line jumps to its place and the
        // completion step is called directly.
        if (!juggler) {
            line->setY(std::trunc(LINE_Y[i] * u));
            tweenComplete(i);
            continue;
        }
        auto tween = runtime::make<engine::animation::Tween>(line, 0.5, engine::animation::Transitions::EASE_IN_OUT);
        tween->animate("y", std::trunc(LINE_Y[i] * u));
        tween->setOnComplete(runtime::bind(this, [this, i] { tweenComplete(i); }));
        juggler->add(tween);
    }
}

void LuoXuFightPage::tweenComplete(int32_t index)
{
    // Only slot 3, the lowest visible one, receives a line that was hidden; the other slots need
    // nothing on completion.
    if (index == LINES - 2 && _rollTextArr[static_cast<size_t>(index)])
        _rollTextArr[static_cast<size_t>(index)]->setVisible(true);
}

std::string LuoXuFightPage::lineText(int32_t line) const
{
    // The number is a slot, not a fixed text field: 0 is the top line whatever has rolled, 4 the
    // waiting one. Out of range or not built gives empty text.
    if (line < 0 || line >= LINES || !_rollTextArr[static_cast<size_t>(line)])
        return {};
    return _rollTextArr[static_cast<size_t>(line)]->text();
}

void LuoXuFightPage::remvoeRollText()
{
    // The timer goes first, since its step writes to the lines removed below.
    stopTick(_rollTick);
    for (auto& line : _rollTextArr) {
        if (line)
            line->removeFromParent(true);
        line = nullptr;
    }
}

// Any button disables the three actions until the next player state comes.
void LuoXuFightPage::disableActions()
{
    // setReady decides their state again, from updateView or when the countdown ends. Quit is not
    // among them.
    for (auto* button : { &_duizhanBtn, &_fuHuoBtn, &_yhcsBtn })
        if (*button)
            (*button)->setIsEnabled(false);
    common::Loading::showLoading(10, "");
}

void LuoXuFightPage::fight(const char* type)
{
    disableActions();
    // The request holds its own copy of the text and so does not depend on the caller's pointer.
    std::string kind = type;
    data::support::send([kind](net::client::VQClient& client) { client.modWorldBoss()->requestFight(kind); });
}

void LuoXuFightPage::onQuit()
{
    disableActions();
    data::support::send([](net::client::VQClient& client) { client.modWorldBoss()->requestLeave(); });
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage("09");
}

// The request types are "0" for a plain attack, "1" for reviving and "2" for the paid buy.
void LuoXuFightPage::onAttack() { fight("0"); }
void LuoXuFightPage::onRevive() { fight("1"); }
void LuoXuFightPage::onBuy() { fight("2"); }

void LuoXuFightPage::startTick(std::optional<runtime::Listener>& slot, void (LuoXuFightPage::*step)())
{
    // Stopping first keeps one listener per slot; overwriting a live one would leave it in the
    // timer manager with nothing left to remove it by.
    stopTick(slot);
    slot = runtime::Listener::fn(this, [this, step] { (this->*step)(); });
    lumo::common::TimerManager::getInstance().add(*slot, false, 10);
}

void LuoXuFightPage::stopTick(std::optional<runtime::Listener>& slot)
{
    if (!slot)
        return;
    // Removal needs the listener that was added, so the slot is cleared only afterwards. An empty
    // slot means the timer is off, which makes a second stop harmless.
    lumo::common::TimerManager::getInstance().remove(*slot);
    slot.reset();
}

void LuoXuFightPage::dispose()
{
    stopTick(_cdTick);
    remvoeRollText();
    if (_rankPanel)
        _rankPanel->removeFromParent(true);
    _rankPanel = nullptr;
    // From here updateView returns early, so a late player state no longer touches the page.
    _built.reset();
    UIWindow::dispose();
}

}
