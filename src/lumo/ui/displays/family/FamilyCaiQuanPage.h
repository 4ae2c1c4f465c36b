#pragma once

#include "lumo/ui/displays/family/GuildPage.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/family/FamilyCountdown.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

// The guild duel "0512": a defender waits with a throw while the countdown runs, another member
// challenges; the page shows both sides, the player's duels used, the two newest duel events,
// and opens the throw, result and record windows.
class FamilyCaiQuanPage : public GuildPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyCaiQuanPage";

    FamilyCaiQuanPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;

    void onCaiquan();
    void onZhanji();

    // The event line: names cut by characters, the age below.
    static std::string getTextInfo(const net::data::banghui::BangEvent& event);
    // Throw names; null for a code without one.
    static std::optional<std::string> throwName(int32_t code);

    int32_t caiquanCount() const { return _caiquan_count; }
    const runtime::Ref<net::data::banghui::BangCaiquanStatus>& status() const { return _caiquanStatus; }
    const components::layout::Handle<components::VQButton>& caiquanButton() const { return _caiquanBtn; }
    const components::layout::Handle<components::VQButton>& zhanjiButton() const { return _zhanjiBtn; }
    std::string timeText() const;
    std::string countText() const;
    std::string defenderName() const;
    std::string attackerName() const;
    std::string firstInfo() const;
    std::string secondInfo() const;
    bool defenderBadge() const { return bool(_shoulevelimg); }
    bool attackerBadge() const { return bool(_gonglevelimg); }

private:
    static const components::layout::Row<FamilyCaiQuanPage> kLayout[];
    static const components::layout::Row<FamilyCaiQuanPage> kTexts[];
    static const components::layout::Row<FamilyCaiQuanPage> kBadge[];
    const components::layout::Handle<engine::display::Image>& plateOf(bool defender) const;

    void onStatus(const runtime::Ref<net::data::banghui::BangCaiquanStatus>& status);
    void onStart(const runtime::Ref<net::data::banghui::BangRes>& res);
    void onResult(const runtime::Ref<net::data::banghui::BangCaiquanResult>& result);
    void onRecords(const runtime::Ref<net::data::banghui::BangEvents>& events);
    void setshouInfo(int32_t vip, int32_t level);
    void setgongInfo(int32_t vip, int32_t level);
    void setBadge(bool defender, int32_t vip, int32_t level);
    void timeUp();

    int32_t _caiquan_count = 2;
    runtime::Ref<net::data::banghui::BangCaiquanStatus> _caiquanStatus;
    components::layout::Handle<engine::display::Image> _shoubgImg, _gongbgimg, _infobg;
    components::layout::Handle<engine::text::TextField> _timeTf, _caiquanTf, _shouNameTf, _gongNameTf, _firstInfoTf, _secondInfoTf;
    components::layout::Handle<components::VQButton> _caiquanBtn, _zhanjiBtn, _backBtn;
    components::layout::Handle<engine::display::Image> _shoulevelimg, _shouvipimg, _gonglevelimg, _gongvipimg;
    components::layout::Handle<engine::text::TextField> _shouLevelTf, _gongLevelTf;
    // The side and values the badge rows read while they are built.
    bool _badgeDefender = false;
    int32_t _badgeVip = 0;
    int32_t _badgeLevel = 0;
    FamilyCountdown _countdown { *this, FamilyCountdown::Order::ShowThenSubtract };
};

}
