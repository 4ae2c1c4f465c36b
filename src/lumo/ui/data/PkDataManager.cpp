/*
 * Sends the arena requests, turns arena panels, fight reports and prize tables into list rows, and
 * applies the arena replies to the stored records. Replies come in as untyped values, and the
 * fields of a stored record are changed only when both the cast reply and that record are there.
 * The records under ARENA_PANEL_DATA and ARENA_SCORE are the shared state, so a panel must be
 * stored before a score or challenge reply can update it. The list builders keep no state and work
 * from their argument, the dat tables and, for the prizes, the server configuration.
 */
#include "lumo/ui/data/PkDataManager.h"

#include <algorithm>
#include <cmath>

#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/arena/ArenaChallenge.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ArenaRecord.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/net/data/arena/ReportList.h"
#include "lumo/net/data/arena/ReportRecord.h"
#include "lumo/net/data/arena/WorldPrizeRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/kuafu/JiLiPopWindow.h"
#include "lumo/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "lumo/ui/displays/pop/PkPrizeGetResultPop.h"
#include "runtime/Bind.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::arena;
using lumo::common::dat::DatTool;
using net::client::VQClient;
using runtime::Value;
using common::Loading;
using common::VQPopUpManager;

namespace {

constexpr int32_t EFFECT_ITEM_GAIN = 13;
// Both prize tables are scanned from id 1 up to this id inclusive; a record with a higher id would
// not be listed.
constexpr int32_t MAX_PRIZE_ID = 99;
// The cross-server prizes go in front of the ranked ones from this position.
constexpr size_t KUAFU_PRIZE_POSITION = 2;
// An unranked player counts as this rank when choosing whom to challenge.
constexpr int32_t UNRANKED = 101;
constexpr int32_t CHALLENGE_SPAN = 5;

// The record keys are text, so the id is turned into a string for the lookup. A table without a
// "prize" object gives undefined, which both callers treat like a missing record.
Value prizeRecord(const char* table, int32_t id)
{
    Value prizes = DatTool::getDatObj(table, Value("prize"));
    return prizes.isObject() ? prizes[std::to_string(id)] : Value();
}

bool claimedHas(const net::data::ValueList& claimed, int32_t id)
{
    // A null list counts as nothing claimed, so the prizes stay on offer until a claimed list is
    // there.
    return claimed && std::any_of(claimed->begin(), claimed->end(), [&](const Value& v) { return v.toInt32() == id; });
}

}

// ---- requests

void PkDataManager::requestOpen()
{
    support::send([](VQClient& client) { client.modArena()->requestOpen(); });
}

void PkDataManager::requestOpenPrize()
{
    support::send([](VQClient& client) { client.modArena()->requestOpenPrize(); });
}

void PkDataManager::requestGainPrize(int32_t prizeId)
{
    support::send([prizeId](VQClient& client) { client.modArena()->requestGainPrize(prizeId); });
}

void PkDataManager::requestKuaFuPkOpen()
{
    support::send([](VQClient& client) { client.modArena()->requestQueryWorldPlayers(); });
}

void PkDataManager::requestKuaFuZhanBaoOpen()
{
    support::send([](VQClient& client) { client.modArena()->requestQueryWorldReports(); });
}

void PkDataManager::requestWorldGainPrize(int32_t prizeId)
{
    support::send([prizeId](VQClient& client) { client.modArena()->requestWorldGainPrize(prizeId); });
}

// ---- rank points and rows

int32_t PkDataManager::getRankExp(double rank, const std::vector<RankPoint>& points)
{
    if (points.empty())
        return 0;
    // Takes the first match, so the points must be in ascending order, as rankPoints leaves them.
    // With bounds 1, 10 and 100 worth 50, 30 and 10 points, rank 7 gets 30 and rank 500 falls
    // through to the last entry's 10.
    for (const auto& point : points) {
        if (point.key >= rank)
            return point.score;
    }
    return points.back().score;
}

std::vector<PkDataManager::RankPoint> PkDataManager::rankPoints(const char* table)
{
    std::vector<RankPoint> points;
    Value record = DatTool::getDatObj(table, Value("RankPoint"));
    if (!record.isObject())
        return points;
    for (const auto& [key, value] : record.asObject().entries()) {
        // A key that is no number becomes NaN. It is dropped because NaN compares false with
        // everything and would break the ordering that the sort below depends on.
        double bound = Value(key).toNumber();
        if (!std::isnan(bound))
            points.push_back({ bound, value.toInt32() });
    }
    // The record's entries need not come in numeric order, and getRankExp needs them so. Entries
    // with equal bounds keep their table order.
    std::stable_sort(points.begin(), points.end(), [](const RankPoint& a, const RankPoint& b) { return a.key < b.key; });
    return points;
}

// Gives null for anything that is no ArenaRecord. The list builders rely on this: they skip a null
// row before they read record->rank.
Value PkDataManager::getPkPlayer(const std::string& type, const Value& recordValue, int32_t poolId) const
{
    auto r = recordValue.as<ArenaRecord>();
    if (!r)
        return Value::null();
    // The record's enemy flag wins over the type passed in, so an enemy found among
    // challengePlayers becomes a "beatback" row and not an "attack" row.
    return support::makeRow({ { "name", r->name ? Value(*r->name) : Value::null() }, { "rank", r->rank },
        { "level", r->level }, { "type", r->enemy ? std::string("beatback") : type }, { "faces", Value(r->faces) },
        { "attrs", Value(r->attrs) }, { "serverid", r->serverid }, { "playerid", r->playerid }, { "poolid", poolId } });
}

namespace {

// The rows of a panel in list order: shown, beaten back, to attack, the player, the weaker.
struct PanelList {
    // A pointer to member, so that one loop can walk whichever of the panel's lists the entry
    // names.
    net::data::RecordList<ArenaRecord> ArenaPanel::*players;
    const char* type;
};
// The order of the entries is the order of the rows. The tables are split in two because the
// player's own row is pushed between them.
constexpr PanelList BEFORE_ME[] = { { &ArenaPanel::showPlayers, "show" }, { &ArenaPanel::enemyPlayers, "beatback" },
    { &ArenaPanel::challengePlayers, "attack" } };
constexpr PanelList AFTER_ME[] = { { &ArenaPanel::weakPlayers, "lower" } };

}

runtime::Ref<toolkit::data::ListCollection> PkDataManager::getArenaListData(
    const Value& panelValue, const Value&, int32_t poolId) const
{
    auto panel = panelValue.as<ArenaPanel>();
    if (!panel)
        return support::collectionOf({});
    // Read and sorted once here, then shared by all rows, instead of going through the table again
    // for each record.
    auto points = rankPoints("Arena");
    runtime::ValueArray rows;
    auto add = [&](const PanelList& part) {
        for (const auto& record : (*panel).*part.players) {
            Value row = getPkPlayer(part.type, Value(record), poolId);
            if (row.isNull())
                continue;
            // The record is not null at this point, since getPkPlayer has made a row from it.
            row.set("exp", getRankExp(record->rank, points));
            rows.push_back(row);
        }
    };
    for (const auto& part : BEFORE_ME)
        add(part);
    // The player's own row is built from the panel itself and has no name, faces or ids, so a
    // reader of the rows must look at type "me" before using those fields.
    rows.push_back(support::makeRow({ { "rank", panel->rank }, { "level", panel->level }, { "score", panel->score },
        { "type", "me" }, { "exp", getRankExp(panel->rank, points) } }));
    for (const auto& part : AFTER_ME)
        add(part);
    return support::collectionOf(std::move(rows));
}

// Follows the same row order as getArenaListData, but takes the points from "WorldArena", gives
// the other players' rows the panel's open state and marks which opponents are within reach.
runtime::Ref<toolkit::data::ListCollection> PkDataManager::getArenaKuaFuListData(
    const Value& panelValue, const Value&, int32_t poolId) const
{
    auto panel = panelValue.as<ArenaPanel>();
    if (!panel)
        return support::collectionOf({});
    auto points = rankPoints("WorldArena");
    // A rank below 1 means unranked and is replaced, as otherwise no opponent could have a smaller
    // rank than the player.
    double own = panel->rank >= 1 ? panel->rank : UNRANKED;
    runtime::ValueArray rows;
    auto add = [&](const PanelList& part) {
        for (const auto& record : (*panel).*part.players) {
            Value row = getPkPlayer(part.type, Value(record), poolId);
            if (row.isNull())
                continue;
            row.set("exp", getRankExp(record->rank, points));
            row.set("open", panel->open);
            // Decided by the panel list and not by the row's own type, so a row that getPkPlayer
            // turned into "beatback" still carries the flag when it comes from challengePlayers.
            if (std::string(part.type) == "attack") {
                // Only better ranks within the span count, the own rank excluded. At rank 8 the
                // ranks 3 to 7 are reachable; an unranked player, counted as 101, reaches 96 to
                // 100.
                bool reachable = record->rank < own && record->rank >= own - CHALLENGE_SPAN;
                row.set("canTiaoZhan", reachable ? "1" : "0");
            }
            rows.push_back(row);
        }
    };
    for (const auto& part : BEFORE_ME)
        add(part);
    // Rank 0 is given 0 points here, because getRankExp would find the first positive bound at or
    // past 0 and hand an unranked player the points of the top ranks.
    rows.push_back(support::makeRow({ { "rank", panel->rank }, { "level", panel->level }, { "score", panel->score },
        { "type", "me" }, { "attrs", Value(panel->attrs) },
        { "exp", panel->rank == 0 ? 0 : getRankExp(panel->rank, points) } }));
    for (const auto& part : AFTER_ME)
        add(part);
    return support::collectionOf(std::move(rows));
}

runtime::Ref<toolkit::data::ListCollection> PkDataManager::getZhanBaoListData(
    const Value& listValue, const Value&, int32_t poolId) const
{
    auto list = listValue.as<ReportList>();
    runtime::ValueArray rows;
    // A value that is no report list leaves the rows empty, so the caller still gets a collection.
    if (list) {
        for (const auto& report : list->reports) {
            if (!report)
                continue;
            rows.push_back(support::makeRow({ { "poolid", poolId }, { "challenger", Value(report->challenger) },
                { "defender", Value(report->defender) }, { "rank1", report->rank1 }, { "rank2", report->rank2 },
                { "reportId", report->reportId } }));
        }
    }
    return support::collectionOf(std::move(rows));
}

// Copies: the prize records stay as the tables have them, whatever each list writes on its rows.
runtime::ValueArray PkDataManager::getPrizeListData(const Value& scoreValue) const
{
    Value claimedValue = support::fieldOf(scoreValue, "gainedPrize");
    net::data::ValueList claimed(claimedValue);
    Value score = support::fieldOf(scoreValue, "score");
    Value kuafuScore = support::fieldOf(scoreValue, "kuafuScore");
    auto prizeRow = [&](const Value& record, int32_t id, const char* type) {
        Value row = Value::newObject();
        if (record.isObject())
            row.asObject().entries() = record.asObject().entries();
        // Written after the copy, so these four fields replace fields of the same name in the
        // table record.
        row.set("id", id);
        row.set("type", type);
        row.set("score", score);
        row.set("kuafuScore", kuafuScore);
        return row;
    };
    runtime::ValueArray list;
    for (int32_t id = 1; id <= MAX_PRIZE_ID; ++id) {
        Value record = prizeRecord("Arena", id);
        // The first missing id ends the ranked scan, so these ids must run from 1 without a gap:
        // with 1, 2 and 4 in the table, 4 is not reached. The cross-server scan below steps over
        // gaps instead.
        if (record.isNullish())
            break;
        if (!claimedHas(claimed, id))
            list.push_back(prizeRow(record, id, "jingji"));
    }
    if (!canOpenKuaFuPk())
        return list;
    for (int32_t id = 1; id <= MAX_PRIZE_ID; ++id) {
        Value record = prizeRecord("WorldArena", id);
        if (record.isNullish() || claimedHas(claimed, id))
            continue;
        // The position stays fixed once two rows are there, so later ids land in front of earlier
        // ones: ranked A, B, C with cross-server 1 and 2 become A, B, 2, 1, C. The minimum keeps
        // the insertion inside a list of fewer than two rows.
        size_t at = std::min(KUAFU_PRIZE_POSITION, list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), prizeRow(record, id, "kuafu"));
    }
    return list;
}

// Open without a `kuafu` entry, with `allopen` "1", or where an entry's `serverid` is the
// chosen server entry's channel. A configuration that has not arrived counts as none.
bool PkDataManager::canOpenKuaFuPk() const
{
    const auto& center = support::center();
    Value config = center ? center->gameConfig : Value::null();
    Value kuafu = config.isObject() ? config["kuafu"] : Value();
    // An entry that is falsy or no object is treated like a missing one, which means open.
    if (!kuafu.toBoolean() || !kuafu.isObject())
        return true;
    // The loose comparison also accepts the number 1.
    if (kuafu["allopen"].looseEquals(Value("1")))
        return true;
    // Once a `kuafu` entry exists without `allopen`, a missing or malformed server list means
    // closed.
    const Value& servers = kuafu["serverids"];
    if (!servers.isArray())
        return false;
    for (const auto& entry : servers.asArray()) {
        if (entry.isObject() && entry["serverid"].toInt32() == lumo::common::Constants::Config_Channel)
            return true;
    }
    return false;
}

// ---- replies

void PkDataManager::updateScorePanel(const Value& scoreValue)
{
    auto score = scoreValue.as<ArenaScore>();
    support::Stored<ArenaPanel> panel(ClientDataType::ARENA_PANEL_DATA);
    if (!score || !panel)
        return;
    // Just these three fields are taken over; the player lists of the stored panel stay as the
    // last panel reply left them.
    panel->rank = score->rank;
    panel->score = score->score;
    panel->challenge = score->challenge;
    panel.store();
}

void PkDataManager::onArenaScore(const Value& score)
{
    // The panel is updated before the score is pushed, so code that reads the panel after the push
    // finds the new rank. The push happens even when no panel is stored.
    updateScorePanel(score);
    support::push(ClientDataType::ARENA_SCORE, score, 1000);
    Loading::hideLoading();
}

void PkDataManager::onArenaFightResult(const Value& result)
{
    lumo::common::Debug::qeTrace("ModArena.onArenaFightResult " + runtime::JSON::stringify(result));
}

void PkDataManager::onArenaPrizePanel(const Value& score)
{
    onArenaScore(score);
}

void PkDataManager::onArenaGainPrizeResult(const Value& prize)
{
    _effectSet.play(EFFECT_ITEM_GAIN, Value::newObject(), runtime::bind(this, &PkDataManager::oneEffectStopHandler), {},
        support::CelebrationSlot::AfterStop::KeepCleared);
    // Queued and not opened at once: oneEffectStopHandler releases the delayed pop-up when the
    // gain effect has stopped.
    VQPopUpManager::addDelayPop(runtime::make<displays::pop::PkPrizeGetResultPop>(prize), false);
    Loading::hideLoading();
}

void PkDataManager::effectloadok()
{
    _effectSet.start(0);
}

void PkDataManager::oneEffectStopHandler(int32_t)
{
    VQPopUpManager::popDelay();
}

void PkDataManager::onArenaGainTzfResult(const Value& resValue)
{
    auto res = resValue.as<ArenaChallenge>();
    support::Stored<ArenaPanel> panel(ClientDataType::ARENA_PANEL_DATA);
    // The remaining count is written to the panel only if one is stored, while the reply itself is
    // pushed below in either case.
    if (panel && res) {
        panel->challenge = res->remainCount;
        panel.store();
    }
    support::push(ClientDataType::ARENA_JINJI_COUNT, resValue);
    Loading::hideLoading();
}

void PkDataManager::onArenaQueryBuyYiZhiResult(const Value& res)
{
    VQPopUpManager::addPopUp(runtime::make<displays::pk::HuiFuYiZhiWindow>(res), true);
    Loading::hideLoading();
}

void PkDataManager::showJiLiPopWindow(const Value& attrs)
{
    // The reference is weak, so it does not keep a closed window alive. While the window lives,
    // new attributes go into it and no second one is stacked on top.
    if (auto open = jiLiPop.lock()) {
        open->updateView(attrs);
        return;
    }
    auto window = runtime::make<displays::kuafu::JiLiPopWindow>(attrs);
    jiLiPop = window;
    VQPopUpManager::addPopUp(window, true);
}

void PkDataManager::updatePlayerData(const Value& data)
{
    if (auto open = jiLiPop.lock())
        open->updatePlayerData(data);
}

void PkDataManager::onKuaFuPrizeResult(const Value& resValue)
{
    auto res = resValue.as<WorldPrizeRes>();
    if (!res)
        return;
    auto item = runtime::make<net::data::player::ItemData>();
    item->itemid = res->itemid;
    item->quantity = res->count;
    // Shown before the score record is looked up, so the player sees the prize even when there is
    // no score to update.
    VQPopUpManager::addPopUp(
        runtime::make<displays::bag::LiBaoInfoWindow>(Value::newArray({ Value(item) }), "bag"), true);
    support::Stored<ArenaScore> score(ClientDataType::ARENA_SCORE);
    if (!score) {
        support::logSkipped("PkDataManager", "a cross-server prize before the score panel");
        return;
    }
    score->kuafuScore = res->kuafuScore;
    score.push(1000);
}

}
