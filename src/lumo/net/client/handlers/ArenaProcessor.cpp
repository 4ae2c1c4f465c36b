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
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_OPEN_ARENA, request);
}

void ArenaProcessor::requestUpdateScore()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_UPDATE_SCORE, request);
}

void ArenaProcessor::requestQueryWorldStatus()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_OPEN_WORLD_STATUS, request);
}

void ArenaProcessor::requestFight(int32_t serverid, int32_t playerid)
{
    UiHooks::callSetJumpRound(1);
    runtime::Value request = runtime::Value::newObject();
    request.set("serverid", runtime::Value(serverid));
    request.set("playerid", runtime::Value(playerid));
    sendRequest(ACT_FIGHT, request);
}

void ArenaProcessor::requestOpenPrize()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_OPEN_PRIZE, request);
}

void ArenaProcessor::requestUseItem(int32_t itemid, const runtime::Value& data)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("itemid", runtime::Value(itemid));
    request.set("data", data);
    sendRequest(ACT_GAIN_TZF, request);
}

void ArenaProcessor::requestGainPrize(int32_t prizeId)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("prizeId", runtime::Value(prizeId));
    sendRequest(ACT_GAIN_PRIZE, request);
}

void ArenaProcessor::requestBuyYiZhi()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_BUY_YIZHI, request);
}

void ArenaProcessor::requestQueryBuyYiZhi()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_QUERY_BUY_YIZHI, request);
}

void ArenaProcessor::requestQueryWorldPlayers()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_OPEN_WORLD_PLAYERS, request);
}

void ArenaProcessor::requestQueryWorldReports()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_OPEN_WORLD_REPORTS, request);
}

void ArenaProcessor::requestQueryWorldReport(int32_t reportId)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("reportId", runtime::Value(reportId));
    sendRequest(ACT_OPEN_WORLD_REPORT, request);
}

void ArenaProcessor::requestWorldFight(int32_t rank)
{
    UiHooks::callSetJumpRound(1);
    runtime::Value request = runtime::Value::newObject();
    request.set("rank", runtime::Value(rank));
    sendRequest(ACT_WORLD_FIGHT, request);
}

void ArenaProcessor::requestViewTeam(int32_t serverId, int32_t playerId)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("serverId", runtime::Value(serverId));
    request.set("playerId", runtime::Value(playerId));
    sendRequest(ACT_VIEW_TEAM, request);
}

void ArenaProcessor::requestEncourage(int32_t attr, int32_t type)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("attr", runtime::Value(attr));
    request.set("type", runtime::Value(type));
    sendRequest(ACT_WORLD_ENCOURAGE, request);
}

void ArenaProcessor::requestWorldGainPrize(int32_t prizeId)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("prizeId", runtime::Value(prizeId));
    sendRequest(ACT_WORLD_GAIN_PRIZE, request);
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
