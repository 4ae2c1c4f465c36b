#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/data/support/TimeLeft.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::luoxu {

// The fight hub's world-boss page: the countdown to today's battle or how long it runs, the
// join button, the boss level, the last battle's summary and, where the server allows it, the
// plain and gold auto-battle boxes. Their state follows the open reply only.
class LuoXuCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.luoxu::LuoXuCell";
    static constexpr const char* ATLAS = "ui2_qiheng_page1";
    // The VIP level the auto-battle needs until the table says otherwise.
    static constexpr int32_t DEFAULT_VIP = 5;
    static constexpr double OPEN_DELAY_MS = 500;

    LuoXuCell();
    std::string className() const override { return NAME; }

    // The last battle's summary; empty while there is none to tell.
    static std::string summaryText(const net::data::worldboss::WorldBossOpenInfo& info);
    static std::string runningText(int32_t sec);

    // Asks for the open state half a second later.
    void requestOpen();
    void requestOpenwd();
    void updateView(const runtime::Ref<net::data::worldboss::WorldBossOpenInfo>& info);
    void updateTime();
    void onAutoSureHand();
    void onYuanBaoAutoSureHand();
    void onAutoCacleHand();

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::text::TextField>& timeField() const { return _timeTf; }
    const Handle<engine::text::TextField>& fightTimeField() const { return _fightTime; }
    const Handle<engine::text::TextField>& summaryField() const { return _zhanKuangInfo; }
    const Handle<engine::text::TextField>& levelField() const { return _lvTf; }
    const Handle<components::VQButton>& joinButton() const { return _canZhanBtn; }
    const Handle<components::VQButton>& lastBattleButton() const { return _zhanKuangBtn; }
    const Handle<components::LeafCheckBox>& check() const { return _check; }
    const Handle<components::LeafCheckBox>& goldCheck() const { return _checkYuanbao; }
    runtime::Ref<engine::display::DisplayObject> piece(std::string_view name) const;
    int32_t vipLevelNeeded() const { return _vipLv; }
    double secondsLeft() const { return _countdown.left; }
    bool counting() const { return ticking(); }

protected:
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;
    void releaseDisplay() override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const components::layout::Row<LuoXuCell> kLayout[];
    static const components::layout::Row<LuoXuCell> kAuto[];

    void onLastBattle();
    void onJoin();
    void onBox(bool gold);

    data::support::Countdown _countdown;
    int32_t _vipLv = DEFAULT_VIP;
    std::optional<components::layout::Built> _auto;
    Handle<engine::text::TextField> _timeTf;
    Handle<engine::text::TextField> _fightTime;
    Handle<engine::text::TextField> _zhanKuangInfo;
    Handle<engine::text::TextField> _lvTf;
    Handle<components::VQButton> _canZhanBtn;
    Handle<components::VQButton> _zhanKuangBtn;
    Handle<components::LeafCheckBox> _check;
    Handle<components::LeafCheckBox> _checkYuanbao;
};

}
