/*
 * Times a playing fight by the player's clock and decides when its skip button works.
 * startJumpCounter notes the starting time and registers the timer callbacks: one opens the button
 * after the allowance, the other opens it after a longer bound and finally ends the play. Both go
 * through unlockJump, which leaves a mark in _jumpSecond that btnTouchEventHandle tests before it
 * skips. The button and the touch listener hang on the shell, not on the page, so caching,
 * restoring and disposing must deal with them apart from the page's own children.
 */
#include "lumo/ui/displays/fight/SkipRoundsPage.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Debug.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/WarDataManager.h"
#include "runtime/Listener.h"
#include "runtime/MainLoop.h"

namespace lumo::ui::displays::fight {

namespace {

using namespace components::layout::vocabulary;

double loopClock() { return runtime::MainLoop::instance().now(); }

}

double (*SkipRoundsPage::playClock)() = &loopClock;

// The skin's name comes from a virtual method, so the row asks the page for it through regionOf
// instead of holding a fixed name.
const components::layout::Row<SkipRoundsPage> SkipRoundsPage::kJump[] = {
    { .name = "jump", .kind = Kind::Button, .regionOf = [](const Ctx& c) { return std::string(c.owner<SkipRoundsPage>().jumpSkin()); },
        .x = centred,
        .y = fromStageBottom(dp(10)), .hidden = true,
        .tap = &SkipRoundsPage::btnTouchEventHandle, .bind = to<&SkipRoundsPage::_btnJump> },
};

const components::layout::Row<SkipRoundsPage> SkipRoundsPage::kBackground[] = {
    { .name = "bg", .kind = Kind::Custom, .width = fill, .height = fill,
        .x = 0, .y = 0, .touchable = true, .make = [](SkipRoundsPage& page, const Ctx&) -> DisplayRef {
            // The atlas name is put together from backgroundId(), so loadPageAtlases must have
            // been given the same id before this row is built.
            return lumo::common::VQUtil::getImage("bg", runtime::Value(page.getAtlas(BG_PREFIX + page.backgroundId())), true);
        } },
};

std::span<const components::layout::Row<SkipRoundsPage>> SkipRoundsPage::jumpRows() const { return kJump; }

void SkipRoundsPage::addJumpButton()
{
    auto root = shell();
    // Without a shell no button is made and _btnJump stays empty; a later restoreJumpButton then
    // tries again.
    if (!root)
        return;
    components::layout::build(*this, jumpRows(), { .atlas = getAtlas(ATLAS), .root = root.get() });
}

void SkipRoundsPage::addBackground(bool behind)
{
    auto built = components::layout::build(*this, kBackground);
    _bg = built["bg"];
    if (behind && _bg)
        setChildIndex(_bg.get(), 0);
}

const runtime::Ref<data::WarDataManager>& SkipRoundsPage::warData()
{
    // The method returns a reference, so the case without a data center needs an empty object that
    // outlives the call.
    static const runtime::Ref<data::WarDataManager> none;
    const auto& center = components::VQToolkitControl::center();
    return center ? center->warData : none;
}

int32_t SkipRoundsPage::jumpRound()
{
    const auto& war = warData();
    return war ? war->jumpRound : 4;
}

void SkipRoundsPage::setJumpRound(int32_t value)
{
    if (const auto& war = warData())
        war->jumpRound = value;
}

runtime::Ref<GameUI> SkipRoundsPage::shell()
{
    const auto& hub = components::VQToolkitControl::hub();
    return hub ? hub->ui() : nullptr;
}

void SkipRoundsPage::createFromCache()
{
    FightRoundsPage::createFromCache();
    resetGate();
    // Zeroing _jumpSecond also wipes the UNLOCKED mark, so a page back from the cache counts its
    // allowance from the start.
    _totalMoveCount = _moveEndNum = _moveRound = _jumpSecond = 0;
    listenTouch(true);
    if (_dataChanged)
        initEffect();
}

// `rebuild` matters only in the last branch, where it leaves the default "fight"; arena and battle
// fights keep their track on a rebuild.
void SkipRoundsPage::playMusic(int32_t reportType, bool rebuild)
{
    using net::data::fight::FightReport;
    const char* name = "fight";
    if (reportType == FightReport::TYPE_ARENA_FIGHT || reportType == FightReport::TYPE_BATTLE_FIGHT)
        name = "xuezhan";
    else if (reportType == FightReport::TYPE_LUOXULAIXI)
        name = "luoxulaixi";
    else if (reportType == FightReport::TYPE_KUAFU_ZHANKUANG && !rebuild)
        name = "xuezhan";
    lumo::common::mp3::MP3Player::getInstance().playMp3(name, true);
}

void SkipRoundsPage::newEffectLayer()
{
    freshLayer(_effectBattleContainer);
}

void SkipRoundsPage::dropEffectLayer() { components::layout::drop(_effectBattleContainer); }

void SkipRoundsPage::parkJumpButton()
{
    // The button is detached but not disposed, so restoreJumpButton can hang the same one back on
    // the shell.
    if (_btnJump)
        _btnJump->removeFromParent(false);
    listenTouch(false);
}

void SkipRoundsPage::ensureRolePanel()
{
    ensureLayer(_rolePanel);
}

void SkipRoundsPage::dropRolePanel() { components::layout::drop(_rolePanel); }

void SkipRoundsPage::loadPageAtlases(const std::string& bgId)
{
    addAtlas(ATLAS);
    addAtlas(BG_PREFIX + bgId);
    loadAtlas();
}

// The effects and the battle are stopped before the layer made for them is dropped. The touch
// listener on the shell stays; parkJumpButton or disposeJumpButton takes it off.
void SkipRoundsPage::disposePlayback()
{
    clearEffectSet();
    clearBattle();
    dropEffectLayer();
    disposeRows();
    stopJumpCounter();
}

void SkipRoundsPage::listenTouch(bool on)
{
    auto root = shell();
    // _listening pairs each add with one remove, so repeated calls don't register the listener
    // twice. Without a shell the flag keeps its value and a later call can still act.
    if (!root || on == _listening)
        return;
    _listening = on;
    const auto listener = runtime::listener(this, &SkipRoundsPage::touchEventHandle);
    if (on)
        root->addEventListener(engine::events::TouchEvent::TOUCH, listener);
    else
        root->removeEventListener(engine::events::TouchEvent::TOUCH, listener);
}

void SkipRoundsPage::startJumpCounter()
{
    // Both are asked every tick, so a bound is met within a tick of its time on the clock.
    _playSecond = 0;
    _playFrom = playClock();
    _jumpFrom = _jumpSecond;
    bag().tick(runtime::listener(this, &SkipRoundsPage::countPlayTime), true, 1);
    // An allowance above 2 gets no unlocking tick, so only countPlayTime can open the button then.
    // An open button gets none either, because the count would overwrite its mark.
    if (jumpRound() <= 2 && _jumpSecond != UNLOCKED)
        bag().tick(runtime::listener(this, &SkipRoundsPage::configJumpBtnEnabel), false, 1);
}

void SkipRoundsPage::stopJumpCounter()
{
    // No handle to the timers is kept, so removal has to name the same object and methods as
    // startJumpCounter did.
    auto& timers = lumo::common::TimerManager::getInstance();
    timers.remove(runtime::listener(this, &SkipRoundsPage::configJumpBtnEnabel));
    timers.remove(runtime::listener(this, &SkipRoundsPage::countPlayTime));
}

void SkipRoundsPage::configJumpBtnEnabel()
{
    // One more than the whole seconds held, as a count raised at once and then every second
    // would be: an allowance of n tens of seconds unlocks at 10n s.
    _jumpSecond = _jumpFrom + 1 + static_cast<int32_t>((playClock() - _playFrom) / 1000);
    // With an allowance of 1 and a fresh count, 9 s give 10 and 10 >= 10 keeps the lock; 10 s give
    // 11 and the button opens. With 0 the first call already counts 1 and opens it.
    if (jumpRound() * 10 >= _jumpSecond)
        return;
    unlockJump();
}

// countPlayTime calls this on each tick past its bound, so repeated calls must do nothing. Without
// a button the mark is not set, and a later tick tries again.
void SkipRoundsPage::unlockJump()
{
    if (!_btnJump || _jumpSecond == UNLOCKED)
        return;
    _btnJump->setIsEnabled(true);
    // Left running, this tick would write a plain count over UNLOCKED and have the skins made anew
    // each time.
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &SkipRoundsPage::configJumpBtnEnabel));
    auto atlas = getAtlas(ATLAS);
    _btnJump->setDefaultSkin(lumo::common::VQUtil::getImage("qe_ui_btn_jump1", runtime::Value(atlas), false));
    _btnJump->setDownSkin(lumo::common::VQUtil::getImage("qe_ui_btn_jump2", runtime::Value(atlas), false));
    _jumpSecond = UNLOCKED;
}

void SkipRoundsPage::countPlayTime()
{
    // Only a battle still playing is bounded: a page that stays after its end keeps its state.
    if (!_battle)
        return;
    const double held = (playClock() - _playFrom) / 1000;
    _playSecond = static_cast<int32_t>(held);
    // At 180 s the button opens even with an allowance of 4. At 600 s the page takes the same
    // three steps as a tap on the open button.
    if (held >= PLAY_UNLOCK_SECONDS)
        unlockJump();
    if (held >= PLAY_LIMIT_SECONDS) {
        lumo::common::Debug::qeTrace("[fight] the play ran past its bound; it ends as a skip");
        clearEffectSet();
        clearBattle();
        showResultPage();
    }
}

void SkipRoundsPage::touchEventHandle(engine::events::TouchEvent& event)
{
    auto* touch = event.getTouch(stage());
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED)
        return;
    event.stopPropagation();
    auto* button = _btnJump.get();
    if (!button)
        return;
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event.target());
    // The button's own tap reaches this listener too; without this test a tap meant as a skip
    // would also hide the button.
    if (target == button || (target && button->contains(target)))
        return;
    button->setVisible(!button->visible());
}

void SkipRoundsPage::btnTouchEventHandle()
{
    if (_jumpSecond == UNLOCKED) {
        clearEffectSet();
        clearBattle();
        showResultPage();
    } else if (const auto& hub = components::VQToolkitControl::hub()) {
        hub->addSystemNotice(LOCKED_NOTICE);
    }
}

void SkipRoundsPage::restoreJumpButton()
{
    if (!_btnJump) {
        addJumpButton();
    } else if (auto root = shell()) {
        _btnJump->setVisible(false);
        root->addChild(_btnJump.ref());
    }
}

void SkipRoundsPage::disposeJumpButton()
{
    listenTouch(false);
    // The local reference keeps the button alive once the member is cleared, so its parent can
    // still be asked for.
    if (auto button = _btnJump.ref()) {
        _btnJump = nullptr;
        // A shell going down takes its children itself; taking one out under it would upset
        // its walk over them.
        auto* root = dynamic_cast<components::VQToolkitControl*>(button->parent());
        // A button with no parent, or with one of another type, gives a null root and is disposed
        // here as well.
        if (!root || !root->isDisposed())
            button->removeFromParent(true);
    }
}

}
