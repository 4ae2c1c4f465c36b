#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/data/support/CelebrationSlot.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// The end of a fragment robbery fight (or of an arena fight when the server asks for it): both
// sides' names, won or lost, the fragment taken; a winner picks one of three face-down loot
// cards (the picked one shows the fight's reward, the others decoys) before replay and OK take
// taps; a loser gets advice with the ways to grow stronger and may view the defender's line-up.
class CanJuanSuccessPopWindow2 : public DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::CanJuanSuccessPopWindow2";
    static constexpr const char* LOOT_ATLAS = "ui3_lootchip";
    static constexpr const char* PANEL_ATLAS = "ui_popupwindow2";
    static constexpr const char* ADVICE = "报告船长，此次战斗失败了!您可以选择以下方式增强实力。";
    static constexpr const char* NO_LINEUP = "该队伍无法查看阵容";
    static constexpr int32_t CARDS = 3;
    static constexpr double BANNER_DELAY_MS = 500;
    static constexpr int32_t GOLD = -1;
    static constexpr int32_t CURRENCY = -2;

    // `res` the robbery's result, `report` the fight's; `won` the player's side won;
    // `flag` opened from the fragment robbery (else from the arena).
    CanJuanSuccessPopWindow2(runtime::Value res, runtime::Value report, bool won = true, bool flag = true);
    std::string className() const override { return NAME; }
    void dispose() override;

    const runtime::Value& res() const { return _res; }
    const runtime::Value& report() const { return _report; }
    bool won() const { return _type; }
    bool flag() const { return _typePage; }

    // The display name of an item by its kind, as the loot cards word it.
    static std::string itemName(int32_t itemId);
    // A decoy for a missing one: 22010001 to 22010033 from the runtime's random source.
    static int32_t randomDecoy();

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::text::TextField>& leftName() const { return _name_leftTf; }
    const Handle<engine::text::TextField>& rightName() const { return _name_rightTf; }
    const Handle<engine::display::Image>& outcome() const { return _outcome; }
    const Handle<engine::display::Image>& fragmentBanner() const { return _qiangdao; }
    const Handle<engine::text::TextField>& fragmentText() const { return _qiangdaoTf; }
    const Handle<engine::display::Image>& noFragment() const { return _meiyou; }
    const Handle<components::VQButton>& replayButton() const { return _replayBtn; }
    const Handle<components::VQButton>& okButton() const { return _okBtn; }
    const Handle<components::VQButton>& seeButton() const { return _seeBtn; }
    const Handle<components::VQButton>& strengthButton() const { return _strengthBtn; }
    const Handle<components::VQButton>& fosterButton() const { return _fosteBtn; }
    const Handle<engine::text::TextField>& adviceText() const { return _adviceTf; }
    const Handle<engine::display::Sprite>& lootBanner() const { return _lootSuccessPage; }
    const Handle<engine::text::TextField>& lootText() const { return _lootSuccessTf; }
    const std::vector<Handle<components::VQLootChipCell>>& cards() const { return _cells; }
    const std::vector<int32_t>& decoyIds() const { return _randomItemId; }
    // The card texts as shown, in order (empty while face down).
    const std::vector<std::string>& cardTexts() const { return _cardTexts; }
    bool picked() const { return _picked; }
    // Picks a card as a tap on it does.
    void pick(size_t index);

protected:
    void initialize() override;
    void configUI() override;

private:
    using Row = components::layout::Row<CanJuanSuccessPopWindow2>;
    static const Row kLayout[];
    static const Row kVictory[];
    static const Row kDefeat[];
    static const Row kFit[];
    static const Row kBanner[];
    static const Row kMoney[];
    friend struct LootParts;

    struct CardFace {
        runtime::Value icon;
        std::string text;
    };

    std::string opponentName() const;
    std::string fragmentLine() const;
    void placeFragmentLine();
    void getRandomItems();
    void resetData();
    void setEnabledBtn(bool enabled);
    void touchEventHandle(engine::events::TouchEvent& event);
    void seticonFun(size_t chosen);
    CardFace getitmeIcon(int32_t itemId, bool chosen, int32_t count);
    void storeChoice(size_t index, int32_t id, const std::string& text, bool selected);
    void setTimeoutHanderl();
    void setEffect();
    void moveLootSuccessPage();
    void showMoneyIcon();
    void onReplay();
    void onOk();
    void onSee();
    void onStrength();
    void onFoster();
    void leaveTo(const std::string& code);
    static void noJump(int32_t round);

    runtime::Value _res;
    runtime::Value _report;
    runtime::Ref<net::data::canjuan::CanjuanRobRes> _data;
    runtime::Ref<net::data::fight::FightReport> _dataFight;
    bool _type;
    bool _typePage;
    bool _isReplay = false;
    bool _picked = false;
    int32_t _poolid = -1;
    int32_t _itemID = 0;
    int32_t _moneyType = 0;
    std::vector<int32_t> _randomItemId;
    std::vector<int32_t> _randomItemCount;
    std::vector<std::string> _cardTexts;
    std::array<components::TapTracker, CARDS> _cardTaps;
    data::support::CelebrationSlot _effectSet { this };

    Handle<engine::display::Image> _panel;
    Handle<engine::display::Image> _outcome;
    Handle<engine::text::TextField> _name_leftTf;
    Handle<engine::text::TextField> _name_rightTf;
    Handle<engine::display::Image> _qiangdao;
    Handle<engine::text::TextField> _qiangdaoTf;
    Handle<engine::display::Image> _meiyou;
    Handle<components::VQButton> _replayBtn;
    Handle<components::VQButton> _okBtn;
    Handle<components::VQButton> _seeBtn;
    Handle<components::VQButton> _strengthBtn;
    Handle<components::VQButton> _fosteBtn;
    Handle<engine::text::TextField> _adviceTf;
    Handle<engine::display::Sprite> _lootSuccessPage;
    Handle<engine::text::TextField> _lootSuccessTf;
    Handle<engine::display::Image> _moneyIcon;
    std::vector<Handle<components::VQLootChipCell>> _cells;
};

}
