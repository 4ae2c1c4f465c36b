#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/fight/FightRoundsPage.h"
#include "engine/Forward.h"

namespace lumo::ui {
class GameUI;
namespace components {
class VQButton;
}
namespace data {
class WarDataManager;
}
}

namespace lumo::ui::displays::fight {

// The round driver with the fight pages' skip button. The button lives on the shell's root,
// above every page; a tap anywhere else shows or hides it. It unlocks after
// `warData.jumpRound` tens of seconds (0, 1, 2; above 2 never); a skip while locked only says
// so. The pages name the button's skin and their background and say where an allowed skip goes.
// The sender bounds neither the actions of a round nor their length, so the page bounds the
// play: past PLAY_UNLOCK_SECONDS the skip unlocks whatever the allowance, and past
// PLAY_LIMIT_SECONDS the page ends the play itself as an allowed skip does. Every bound is
// seconds of the player's clock: the ticks only ask, as each lands a frame late or more, so
// ten of them are more than a second at a low frame rate.
class SkipRoundsPage : public FightRoundsPage {
public:
    // The skip counter's mark of an unlocked button.
    static constexpr int32_t UNLOCKED = 10000;
    static constexpr const char* LOCKED_NOTICE = "船长，敌况未明，不能跳过战斗";
    // Far beyond any fight of a sound report (three rounds of a few actions each).
    static constexpr int32_t PLAY_UNLOCK_SECONDS = 180;
    static constexpr int32_t PLAY_LIMIT_SECONDS = 600;

    using FightRoundsPage::FightRoundsPage;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& jumpButton() const { return _btnJump; }
    int32_t jumpSecond() const { return _jumpSecond; }
    // Whole seconds the current battle has been held, as last counted.
    int32_t playSecond() const { return _playSecond; }
    // The clock the bounds are read on, in ms: the loop's (the player's) unless a test sets its own.
    static double (*playClock)();
    const runtime::Ref<engine::display::Sprite>& effectBattleContainer() const { return _effectBattleContainer; }

    Handle<components::VQButton> _btnJump;

protected:
    static constexpr const char* ATLAS = "ui_fight";
    static constexpr const char* BG_PREFIX = "ui_quest_bg_";

    static const runtime::Ref<data::WarDataManager>& warData();
    // The skip allowance; 4 (never) without a data center.
    static int32_t jumpRound();
    static void setJumpRound(int32_t value);
    static runtime::Ref<GameUI> shell();

    // The skip button's skin in the fight atlas.
    virtual const char* jumpSkin() const = 0;
    // The fight's background: the picture "bg" of the atlas BG_PREFIX + this.
    virtual std::string backgroundId() const = 0;
    // The skip button, hidden, centred 10 device pixels off the stage's foot on the shell's root.
    void addJumpButton();
    // The skip button's row; a page with figures of its own at the stage's foot lifts it above them.
    virtual std::span<const components::layout::Row<SkipRoundsPage>> jumpRows() const;
    // The full-stage background as the page's `_bg`; behind everything when `behind`.
    void addBackground(bool behind);
    // An allowed skip, after the effects and the battle are stopped.
    virtual void showResultPage() = 0;
    // The opening effects of the report the page was given.
    virtual void initEffect() = 0;

    void createFromCache() override;
    // The fight's music by report type; a rebuilt cross-server fight keeps the plain one.
    static void playMusic(int32_t reportType, bool rebuild);
    // A fresh layer on top of the page for the effects and the battle.
    void newEffectLayer();
    void dropEffectLayer();
    // The page goes to the cache: its button leaves the shell (kept) and taps go unheard.
    void parkJumpButton();
    void ensureRolePanel();
    void dropRolePanel();
    // The rows' atlas and the background `bgId`, then the page builds.
    void loadPageAtlases(const std::string& bgId);
    // Stops the effects, the battle and the skip counter and takes the rows and the layer off.
    void disposePlayback();

    void listenTouch(bool on);
    void startJumpCounter();
    void stopJumpCounter();
    void configJumpBtnEnabel();
    void unlockJump();
    void countPlayTime();
    void touchEventHandle(engine::events::TouchEvent& event);
    void btnTouchEventHandle();
    // A rebuilt page gets its button back, hidden, on the shell's root.
    void restoreJumpButton();
    void disposeJumpButton();

    int32_t _jumpSecond = 0;
    int32_t _playSecond = 0;
    // When the counters started, and the skip count they started from (a rebuild goes on
    // counting where the last build left it).
    double _playFrom = 0;
    int32_t _jumpFrom = 0;
    bool _listening = false;
    // A report came while the page was cached: its effects are made when it comes back.
    bool _dataChanged = false;
    runtime::Ref<engine::display::Sprite> _effectBattleContainer;

private:
    static const components::layout::Row<SkipRoundsPage> kJump[];
    static const components::layout::Row<SkipRoundsPage> kBackground[];
};

}
