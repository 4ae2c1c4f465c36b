#include "lumo/net/client/handlers/ArenaProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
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
    : AbstractProcessor(ModuleCodes::MOD_ARENA)
{
}

void ArenaProcessor::onInit()
{
    registerAction(ACT_OPEN_ARENA, &ArenaProcessor::handleOpenArena);
    registerAction(ACT_UPDATE_SCORE, &ArenaProcessor::handleUpdateScore);
    registerAction(ACT_FIGHT, &ArenaProcessor::handleFightResult);
    registerAction(ACT_OPEN_PRIZE, &ArenaProcessor::handlePrizePanel);
    registerAction(ACT_GAIN_PRIZE, &ArenaProcessor::handleGainPrizeResult);
    registerAction(ACT_GAIN_TZF, &ArenaProcessor::handleGainTzfResult);
    registerAction(ACT_QUERY_BUY_YIZHI, &ArenaProcessor::handleQueryByYiZhi);
    registerAction(ACT_OPEN_WORLD_PLAYERS, &ArenaProcessor::handleOpenWorldPlayers);
    registerAction(ACT_OPEN_WORLD_REPORTS, &ArenaProcessor::handleOpenWorldReports);
    registerAction(ACT_OPEN_WORLD_REPORT, &ArenaProcessor::handleOpenWorldReport);
    registerAction(ACT_OPEN_WORLD_STATUS, &ArenaProcessor::handleOpenWorldStatus);
    registerAction(ACT_WORLD_GAIN_PRIZE, &ArenaProcessor::handleGainWorldPrizeRes);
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
    UiHooks::callSetJumpRound(1);
    sendFields(ACT_FIGHT, {{"serverid", serverid}, {"playerid", playerid}});
}

void ArenaProcessor::requestOpenPrize()
{
    sendFields(ACT_OPEN_PRIZE);
}

void ArenaProcessor::requestUseItem(int32_t itemid, const runtime::Value& data)
{
    sendFields(ACT_GAIN_TZF, {{"itemid", itemid}, {"data", data}});
}

void ArenaProcessor::requestGainPrize(int32_t prizeId)
{
    sendFields(ACT_GAIN_PRIZE, {{"prizeId", prizeId}});
}

void ArenaProcessor::requestBuyYiZhi()
{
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
    sendFields(ACT_OPEN_WORLD_REPORT, {{"reportId", reportId}});
}

void ArenaProcessor::requestWorldFight(int32_t rank)
{
    UiHooks::callSetJumpRound(1);
    sendFields(ACT_WORLD_FIGHT, {{"rank", rank}});
}

void ArenaProcessor::requestViewTeam(int32_t serverId, int32_t playerId)
{
    sendFields(ACT_VIEW_TEAM, {{"serverId", serverId}, {"playerId", playerId}});
}

void ArenaProcessor::requestEncourage(int32_t attr, int32_t type)
{
    sendFields(ACT_WORLD_ENCOURAGE, {{"attr", attr}, {"type", type}});
}

void ArenaProcessor::requestWorldGainPrize(int32_t prizeId)
{
    sendFields(ACT_WORLD_GAIN_PRIZE, {{"prizeId", prizeId}});
}

void ArenaProcessor::handleOpenArena(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ArenaPanel>(data);
    if (auto target = listener)
        target->onArenaPanel(record);
}

void ArenaProcessor::handleUpdateScore(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ArenaScore>(data);
    if (auto target = listener)
        target->onArenaScore(record);
}

void ArenaProcessor::handleFightResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ArenaFightResult>(data);
    if (auto target = listener)
        target->onArenaFightResult(record);
}

void ArenaProcessor::handlePrizePanel(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ArenaScore>(data);
    if (auto target = listener)
        target->onArenaPrizePanel(record);
}

void ArenaProcessor::handleGainPrizeResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ArenaPrize>(data);
    if (auto target = listener)
        target->onArenaGainPrizeResult(record);
}

void ArenaProcessor::handleGainTzfResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ArenaChallenge>(data);
    if (auto target = listener)
        target->onArenaGainTzfResult(record);
}

void ArenaProcessor::handleQueryByYiZhi(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BuyYiZhiRes>(data);
    if (auto target = listener)
        target->onArenaQueryBuyYiZhiResult(record);
}

void ArenaProcessor::handleOpenWorldPlayers(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ArenaPanel>(data);
    if (auto target = listener)
        target->onOpenWorldPlayers(record);
}

void ArenaProcessor::handleOpenWorldReports(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ReportList>(data);
    if (auto target = listener)
        target->onOpenWorldReports(record);
}

void ArenaProcessor::handleOpenWorldReport(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FightReport>(data);
    if (auto target = listener)
        target->onOpenWorldReport(record);
}

void ArenaProcessor::handleOpenWorldStatus(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<Attributes>(data);
    if (auto target = listener)
        target->onOpenWorldStatus(record);
}

void ArenaProcessor::handleGainWorldPrizeRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<WorldPrizeRes>(data);
    if (auto target = listener)
        target->onGainWorldPrizeRes(record);
}

}
