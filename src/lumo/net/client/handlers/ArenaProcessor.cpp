/*
 * Sends the arena module's requests and binds its replies to IArenaListener. The request methods
 * keep no state: each one passes its arguments on as named fields under an action code, and onInit
 * decides which record type a reply becomes and which callback gets it. The link between a request
 * and its callback is therefore the shared action code alone. The two fight requests also call a
 * UI hook before they send.
 */
#include "lumo/net/client/handlers/ArenaProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IArenaListener.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/data/arena/ArenaChallenge.h"
#include "lumo/net/data/arena/ArenaFightResult.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ArenaPrize.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/net/data/arena/Attributes.h"
#include "lumo/net/data/arena/BuyYiZhiRes.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/arena/ReportList.h"
#include "lumo/net/data/arena/WorldPrizeRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::arena::ArenaChallenge;
using lumo::net::data::arena::ArenaFightResult;
using lumo::net::data::arena::ArenaPanel;
using lumo::net::data::arena::ArenaPrize;
using lumo::net::data::arena::ArenaScore;
using lumo::net::data::arena::Attributes;
using lumo::net::data::arena::BuyYiZhiRes;
using lumo::net::data::fight::FightReport;
using lumo::net::data::arena::ReportList;
using lumo::net::data::arena::WorldPrizeRes;

ArenaProcessor::ArenaProcessor()
    : ModuleProcessor(ModuleCodes::MOD_ARENA)
{
}

// The record type does not identify the reply: ArenaPanel and ArenaScore each serve two actions.
// The score from action 2 goes to onArenaScore, while the one from action 4 goes to
// onArenaPrizePanel.
void ArenaProcessor::onInit()
{
    reply<ArenaPanel>(ACT_OPEN_ARENA, &listeners::IArenaListener::onArenaPanel);
    reply<ArenaScore>(ACT_UPDATE_SCORE, &listeners::IArenaListener::onArenaScore);
    reply<ArenaFightResult>(ACT_FIGHT, &listeners::IArenaListener::onArenaFightResult);
    reply<ArenaScore>(ACT_OPEN_PRIZE, &listeners::IArenaListener::onArenaPrizePanel);
    reply<ArenaPrize>(ACT_GAIN_PRIZE, &listeners::IArenaListener::onArenaGainPrizeResult);
    // This is the answer to requestUseItem, whose name does not match the action code it sends.
    reply<ArenaChallenge>(ACT_GAIN_TZF, &listeners::IArenaListener::onArenaGainTzfResult);
    reply<BuyYiZhiRes>(ACT_QUERY_BUY_YIZHI, &listeners::IArenaListener::onArenaQueryBuyYiZhiResult);
    reply<ArenaPanel>(ACT_OPEN_WORLD_PLAYERS, &listeners::IArenaListener::onOpenWorldPlayers);
    reply<ReportList>(ACT_OPEN_WORLD_REPORTS, &listeners::IArenaListener::onOpenWorldReports);
    reply<FightReport>(ACT_OPEN_WORLD_REPORT, &listeners::IArenaListener::onOpenWorldReport);
    reply<Attributes>(ACT_OPEN_WORLD_STATUS, &listeners::IArenaListener::onOpenWorldStatus);
    reply<WorldPrizeRes>(ACT_WORLD_GAIN_PRIZE, &listeners::IArenaListener::onGainWorldPrizeRes);
}

void ArenaProcessor::requestOpen()
{
    sendFields(ACT_OPEN_ARENA);
}

void ArenaProcessor::requestUpdateScore()
{
    sendFields(ACT_UPDATE_SCORE);
}

void ArenaProcessor::requestQueryWorldStatus()
{
    sendFields(ACT_OPEN_WORLD_STATUS);
}

void ArenaProcessor::requestFight(int32_t serverid, int32_t playerid)
{
    // The hook is called before the request goes out, so it has run before any answer to this
    // fight can arrive. requestWorldFight keeps the same order.
    UiHooks::callSetJumpRound(1);
    sendFields(ACT_FIGHT, {{"serverid", serverid}, {"playerid", playerid}});
}

void ArenaProcessor::requestOpenPrize()
{
    sendFields(ACT_OPEN_PRIZE);
}

void ArenaProcessor::requestUseItem(int32_t itemid, const runtime::Value& data)
{
    // When the caller gives no data, the field is still sent, holding null.
    sendFields(ACT_GAIN_TZF, {{"itemid", itemid}, {"data", data}});
}

void ArenaProcessor::requestGainPrize(int32_t prizeId)
{
    sendFields(ACT_GAIN_PRIZE, {{"prizeId", prizeId}});
}

void ArenaProcessor::requestBuyYiZhi()
{
    // Buying and asking about the purchase are separate actions, 7 and 8. onInit binds BuyYiZhiRes
    // to 8, the query.
    sendFields(ACT_BUY_YIZHI);
}

void ArenaProcessor::requestQueryBuyYiZhi()
{
    sendFields(ACT_QUERY_BUY_YIZHI);
}

void ArenaProcessor::requestQueryWorldPlayers()
{
    sendFields(ACT_OPEN_WORLD_PLAYERS);
}

void ArenaProcessor::requestQueryWorldReports()
{
    sendFields(ACT_OPEN_WORLD_REPORTS);
}

void ArenaProcessor::requestQueryWorldReport(int32_t reportId)
{
    // reportId picks a single report, which arrives as a FightReport; requestQueryWorldReports
    // takes no id and yields a ReportList.
    sendFields(ACT_OPEN_WORLD_REPORT, {{"reportId", reportId}});
}

void ArenaProcessor::requestWorldFight(int32_t rank)
{
    UiHooks::callSetJumpRound(1);
    sendFields(ACT_WORLD_FIGHT, {{"rank", rank}});
}

void ArenaProcessor::requestViewTeam(int32_t serverId, int32_t playerId)
{
    // The keys here are serverId and playerId, while requestFight sends serverid and playerid.
    // Keys are part of the message, so the two spellings must not be merged on this side alone.
    sendFields(ACT_VIEW_TEAM, {{"serverId", serverId}, {"playerId", playerId}});
}

void ArenaProcessor::requestEncourage(int32_t attr, int32_t type)
{
    sendFields(ACT_WORLD_ENCOURAGE, {{"attr", attr}, {"type", type}});
}

void ArenaProcessor::requestWorldGainPrize(int32_t prizeId)
{
    // Uses the same key as requestGainPrize, so only the code tells the two apart: for prize 3,
    // this sends action 28 with prizeId 3, and the other sends action 5 with prizeId 3.
    sendFields(ACT_WORLD_GAIN_PRIZE, {{"prizeId", prizeId}});
}

}
