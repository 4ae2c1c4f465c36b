/*
 * Declares the battle page together with the state its two timers share. The static helpers form
 * texts, prices and the shortened queue from their arguments alone, so they work without a page.
 * setData is the way in for server data and the update methods can also be called directly; the
 * accessors only let callers read the built widgets. Each timer is an optional listener, and
 * whether the slot is filled is the one record of whether it runs.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/data/support/TimeLeft.h"
#include "lumo/ui/displays/qiyu/ActivityPage.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::qiyu::luoxu {

class DamageRankPanel;
class LuoXuManager;

// The running world-boss battle, page "0502": the boss's health, the fleet's attacks and
// damage, the revive countdown, attack / revive-attack buttons, the live damage ranking and a
// ticker of everyone's attacks. Its data lives in the boss manager so a new page shows it at once.
class LuoXuFightPage : public ActivityPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.luoxu::LuoXuFightPage";
    static constexpr const char* ATLAS = "ui2_qiheng_page2";
    static constexpr int32_t LINES = 5;
    // Above this many waiting attacks the queue keeps the five oldest and five newest.
    static constexpr size_t QUEUE_CAP = 30;
    // Resting heights by slot, before UI scaling. The visible slots are 40 apart, the height of a
    // line, and the last one is the waiting place above the window.
    static constexpr int32_t LINE_Y[LINES] = { 10, 50, 90, 130, -30 };

    LuoXuFightPage();
    std::string className() const override { return NAME; }

    static std::string attackText(const net::data::worldboss::WorldBossAttackInfo& attack);
    static std::string selfText(const net::data::worldboss::WorldBossPlayerInfo& info);
    // The price rises by 5 with each earlier buy: none gives 10, three give 25.
    static int32_t buyPrice(int32_t buyCount) { return 5 * buyCount + 10; }
    // The waiting attacks cut to ten when above the cap: five oldest, then five newest newest first.
    static runtime::Value capQueue(const runtime::Value& queue);

    void setData(const std::string& key, const runtime::Value& data) override;
    using UIWindow::setData;
    // Ignores null and restarts the countdown, so each new state replaces the wait that was
    // running.
    void updateView(const runtime::Ref<net::data::worldboss::WorldBossPlayerInfo>& info);
    void updateDamageRankView(const runtime::Value& rank);
    // Shortens the manager's queue and starts or stops the ticker to match it.
    void updateRollText();
    void dispose() override;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& attackButton() const { return _duizhanBtn; }
    const Handle<components::VQButton>& reviveButton() const { return _fuHuoBtn; }
    const Handle<components::VQButton>& buyButton() const { return _yhcsBtn; }
    const Handle<components::VQButton>& quitButton() const { return _quitBtn; }
    const Handle<engine::text::TextField>& selfField() const { return _selfInfo; }
    const Handle<engine::text::TextField>& cdField() const { return _cdLable; }
    const Handle<components::VQIconLabel>& priceLabel() const { return _goldLabel2; }
    const Handle<components::VQProgressBar>& hpBar() const { return _hpBar; }
    const runtime::Ref<DamageRankPanel>& rankPanel() const { return _rankPanel; }
    // Text of the line now in that slot, counted from the top; empty when the slot has no line.
    std::string lineText(int32_t line) const;
    bool counting() const { return _cdTick.has_value(); }
    bool rolling() const { return _rollTick.has_value(); }

protected:
    void initUI() override;

private:
    static const components::layout::Row<LuoXuFightPage> kLayout[];
    // One row per slot, made from tickerLine so that the height comes from LINE_Y at the same
    // index.
    static const components::layout::Row<LuoXuFightPage> kTicker[LINES];
    template <int32_t I>
    static components::layout::Row<LuoXuFightPage> tickerLine();

    LuoXuManager* manager() const;
    void updateCD();
    void timeRollText();
    void updateRollTextNow(const runtime::Value& attack);
    void tweenComplete(int32_t index);
    void remvoeRollText();
    void updateViewByTmpDate();
    void setReady(bool ready);
    void onQuit();
    void onAttack();
    void onRevive();
    void onBuy();
    void disableActions();
    void fight(const char* type);
    void startTick(std::optional<runtime::Listener>& slot, void (LuoXuFightPage::*step)());
    void stopTick(std::optional<runtime::Listener>& slot);

    // Holds the remaining revive time; updateView starts it and only updateCD steps it.
    data::support::Countdown _countdown;
    std::optional<runtime::Listener> _cdTick;
    std::optional<runtime::Listener> _rollTick;
    // Empty until initUI has built the layout and again after dispose.
    std::optional<components::layout::Built> _built;
    // Ordered by slot, not by creation: each roll turns the array, so a line's index changes while
    // the text field stays the same.
    std::array<runtime::Ref<engine::text::TextField>, LINES> _rollTextArr {};
    // Made anew for each ranking; null until the first one is drawn and after dispose.
    runtime::Ref<DamageRankPanel> _rankPanel;
    Handle<components::VQProgressBar> _hpBar;
    Handle<components::VQButton> _quitBtn;
    Handle<components::VQButton> _duizhanBtn;
    Handle<components::VQButton> _fuHuoBtn;
    Handle<components::VQButton> _yhcsBtn;
    Handle<engine::text::TextField> _selfInfo;
    Handle<engine::text::TextField> _cdLable;
    Handle<components::VQIconLabel> _goldLabel2;
    Handle<toolkit::core::ToolkitControl> _rollTextContainer;
    Handle<engine::display::Sprite> _rankHolder;
};

}
