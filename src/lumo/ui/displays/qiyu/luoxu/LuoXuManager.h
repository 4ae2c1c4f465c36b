#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::qiyu::luoxu {

// The world boss's event state: the pending prize of a fight, the ranking or the summary, and
// where the player goes when it shows.
class LuoXuManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.luoxu::LuoXuManager";
    static constexpr int32_t PRIZE_FIGHT = 1;
    static constexpr int32_t PRIZE_RANKING = 2;
    static constexpr int32_t PRIZE_SUMMARY = 3;
    // The boss currency item that `quantity` counts.
    static constexpr int32_t BOSS_ITEM = 25070001;

    std::string className() const override { return NAME; }
    void onPaiHang(const runtime::Value& record);
    void showPrize(int32_t type, const runtime::Value& prize, bool now);
    // A boss fight's playback ended: its kept prize shows and the player goes back to the
    // fight page, or to the hub once the battle is over for them.
    void showPrizeNow();
    // The hub shows the boss cell: only a prize still waiting shows, and no fight page opens.
    void showPendingPrize();
    bool hasPendingPrize() const { return !prizeItem.isNullish(); }
    // The items a prize record gives, in the window's order; empty for other kinds.
    static runtime::Value prizeItems(int32_t type, const runtime::Value& prize);

    // Ranking rows {index, level, hurt, playerid, serverid, playerName, type}: a head row
    // ("desc"), the last blow as index 0, then the ranking by damage, highest first, equal
    // damages in the server's order.
    runtime::ValueArray getPaiHangListData() const;
    // The same of the battle just ended: head "worldBossDesc", the last blow only when the
    // boss was killed.
    runtime::ValueArray getWorldBossSummary() const;
    // The live ranking rows of a `WorldBossActivePaiHang`: no head, no last blow.
    static runtime::ValueArray getDamageRankListData(const runtime::Value& rank);

    int32_t prizeType = 0;
    // Undefined at first, null once shown.
    runtime::Value prizeItem;
    runtime::Value paiHangData;
    runtime::Value worldBossSummaryData;
    // The fight page's last player state and live ranking, for a page built later.
    runtime::Value tmpPlayerInfo;
    runtime::Value tmpDamageRankData;
    // Attack messages the fight page's ticker has not shown yet (a list; null when none).
    runtime::Value tmpPlayerDamageInfo;
    // The battle's final prize or summary has been shown.
    bool over = false;

private:
    void show(bool afterPlayback);
};

}
