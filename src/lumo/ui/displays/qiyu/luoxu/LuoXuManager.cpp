/*
 * Keeps what the world-boss event has sent and decides which page and window follow. A prize waits
 * in a single slot until show consumes it, called either after a fight's playback or from the hub.
 * The order inside show matters: it ends a running fight scene, changes the page, opens the window
 * and then empties the slot. The ranking lists share one set of row builders and differ in their
 * head row and in how they treat the last blow.
 */
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"

#include <algorithm>
#include <vector>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/WorldBossProcessor.h"
#include "lumo/net/data/worldboss/WorldBossActivePaiHang.h"
#include "lumo/net/data/worldboss/WorldBossFightPrize.h"
#include "lumo/net/data/worldboss/WorldBossPaiHang.h"
#include "lumo/net/data/worldboss/WorldBossSummary.h"
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuPaiHangWindow.h"

namespace lumo::ui::displays::qiyu::luoxu {

using net::data::worldboss::WorldBossFightPrize;
using net::data::worldboss::WorldBossActivePaiHang;
using net::data::worldboss::WorldBossPaiHang;
using net::data::worldboss::WorldBossPaihangPrize;
using net::data::worldboss::WorldBossSummary;
using runtime::Ref;
using runtime::Value;

namespace {

using net::data::worldboss::DamageRecord;

// Outside the top ten the summary shows the damage ranking.
constexpr int32_t SUMMARY_WINDOW_RANK = 11;

// The type "content" tells a player's row from the head row, which carries only a type.
Value rankRow(const DamageRecord& record, int32_t index)
{
    return data::support::makeRow({ { "index", index }, { "level", record.level }, { "hurt", record.damage },
        { "playerid", record.playerid }, { "serverid", record.serverid }, { "playerName", record.name.value_or("") },
        { "type", "content" } });
}

// Highest damage first; a stable sort keeps equal damages in the server's order.
void appendRanking(runtime::ValueArray& rows, const net::data::RecordList<DamageRecord>& list)
{
    // The pointers are borrowed from the list, which outlives this call; sorting them leaves the
    // server's record untouched.
    std::vector<const DamageRecord*> ranked;
    for (const auto& record : list) {
        if (record)
            ranked.push_back(record.get());
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto* a, const auto* b) { return a->damage > b->damage; });
    // Places are given after sorting: damages 50, 90, 50 become 90 as 1, the first 50 as 2 and the
    // second 50 as 3. Equal damages do not share a place.
    int32_t index = 1;
    for (const auto* record : ranked)
        rows.push_back(rankRow(*record, index++));
}

runtime::ValueArray rankingRows(const Ref<net::data::worldboss::DamageRecord>& lastHit,
    const net::data::RecordList<DamageRecord>& list, const char* head, bool lastHitOnlyWhenKilled)
{
    runtime::ValueArray rows;
    // Without a last-blow record there is not even a head row, so the caller gets an empty list.
    if (!lastHit)
        return rows;
    rows.push_back(data::support::makeRow({ { "type", head } }));
    // An empty ranking leaves the head row alone and drops the last blow too.
    if (list.empty())
        return rows;
    // A player id of 0 means nobody struck the last blow; the summary then leaves the row out,
    // while the plain ranking keeps it.
    if (!lastHitOnlyWhenKilled || lastHit->playerid != 0)
        rows.push_back(rankRow(*lastHit, 0));
    appendRanking(rows, list);
    return rows;
}

}

void LuoXuManager::onPaiHang(const Value& record)
{
    common::Loading::hideLoading();
    // The record is stored before the window is made, so getPaiHangListData already answers from
    // it.
    paiHangData = record;
    common::VQPopUpManager::addPopUp(runtime::make<LuoXuPaiHangWindow>(), true);
}

runtime::ValueArray LuoXuManager::getPaiHangListData() const
{
    // A value of another kind, or none yet, gives no record and so an empty list.
    auto record = paiHangData.as<WorldBossPaiHang>();
    return record ? rankingRows(record->lastHit, record->paihang, "desc", false) : runtime::ValueArray {};
}

runtime::ValueArray LuoXuManager::getWorldBossSummary() const
{
    auto record = worldBossSummaryData.as<WorldBossSummary>();
    return record ? rankingRows(record->lastHit, record->paihang, "worldBossDesc", true) : runtime::ValueArray {};
}

runtime::ValueArray LuoXuManager::getDamageRankListData(const Value& rank)
{
    runtime::ValueArray rows;
    if (auto record = rank.as<WorldBossActivePaiHang>())
        appendRanking(rows, record->ranks);
    return rows;
}

void LuoXuManager::showPrize(int32_t type, const Value& prize, bool now)
{
    // There is one slot, so a new prize replaces one that has not been shown. With `now` false it
    // stays until showPrizeNow or showPendingPrize takes it.
    prizeType = type;
    prizeItem = prize;
    // A fight prize means a battle runs for the player again.
    if (type == PRIZE_FIGHT)
        over = false;
    if (now)
        showPrizeNow();
}

Value LuoXuManager::prizeItems(int32_t type, const Value& prize)
{
    Value items = Value::newArray();
    if (type == PRIZE_RANKING) {
        if (auto p = prize.as<WorldBossPaihangPrize>()) {
            // Amounts below 1 are left out, so a prize of nothing gives an empty list and show
            // opens no window. A quantity of 3 with every other amount at 0 gives one entry,
            // BOSS_ITEM times 3.
            if (p->quantity >= 1)
                data::support::addPrize(items, BOSS_ITEM, p->quantity);
            // The two currencies have no item number here and go in under negative ids, -2 for
            // yinbi and -1 for yuanbao.
            if (p->yinbi >= 1)
                data::support::addPrize(items, -2, p->yinbi);
            if (p->yuanbao >= 1)
                data::support::addPrize(items, -1, p->yuanbao);
            // This reward names its own item, so both the id and the count must be set.
            if (p->hunPoCount != 0 && p->hunPoId != 0)
                data::support::addPrize(items, p->hunPoId, p->hunPoCount);
        }
    } else if (type == PRIZE_FIGHT) {
        if (auto p = prize.as<WorldBossFightPrize>()) {
            if (p->quantity >= 1)
                data::support::addPrize(items, BOSS_ITEM, p->quantity);
            if (p->yinbi >= 1)
                data::support::addPrize(items, -2, p->yinbi);
        }
    }
    return items;
}

void LuoXuManager::showPrizeNow() { show(true); }

void LuoXuManager::showPendingPrize()
{
    // Without this check show would run with nothing to show and still cut short a fight scene in
    // progress.
    if (hasPendingPrize())
        show(false);
}

void LuoXuManager::show(bool afterPlayback)
{
    auto hub = game::handlers::GameHandle::getInstance();
    if (hub) {
        // A fight scene still on stage is ended before any page change or window.
        if (auto page = hub->getUiFromStage<fight::FightPage>())
            page->skipFightScene();
    }
    const bool pending = hasPendingPrize();
    // A ranking or summary prize closes the battle for this player; a fight prize does not.
    const bool final = pending && (prizeType == PRIZE_RANKING || prizeType == PRIZE_SUMMARY);
    if (final) {
        // Remembered past this call: later playbacks no longer lead back to the fight page until
        // showPrize brings a fight prize.
        over = true;
        // Attacks still waiting belong to the finished battle and must not roll on the next fight
        // page.
        tmpPlayerDamageInfo = Value::null();
        data::support::send([](net::client::VQClient& client) { client.modWorldBoss()->requestLeave(); });
        if (hub && hub->ui())
            hub->ui()->swapPage("09");
        if (const auto& center = hub ? hub->data() : nullptr; center && center->warData)
            center->warData->jumpRound = 4;
    } else if (afterPlayback && !over && hub && hub->ui()) {
        // Every boss fight returns to the fight page, with or without a prize yet.
        hub->ui()->swapPage("0502");
    }
    if (pending) {
        runtime::Ref<components::VQPopupWindow> window;
        if (prizeType == PRIZE_SUMMARY) {
            // Stored for every rank, even when no window opens, so getWorldBossSummary can answer.
            worldBossSummaryData = prizeItem;
            auto summary = prizeItem.as<WorldBossSummary>();
            // Rank 10 opens nothing, rank 11 opens the summary window.
            if (summary && summary->rank >= SUMMARY_WINDOW_RANK)
                window = runtime::make<LuoXuPaiHangWindow>(LuoXuPaiHangWindow::SUMMARY);
        } else {
            Value items = prizeItems(prizeType, prizeItem);
            if (items.length() > 0)
                window = runtime::make<bag::LiBaoInfoWindow>(items, "bag");
        }
        if (window) {
            // Loading shows only when a window is really coming.
            common::Loading::showLoading(10, "");
            common::VQPopUpManager::addPopUp(window, true);
        }
    }
    // Emptied even when no window opened, so the same prize is not handled twice; null makes
    // hasPendingPrize false.
    prizeItem = Value::null();
}

}
