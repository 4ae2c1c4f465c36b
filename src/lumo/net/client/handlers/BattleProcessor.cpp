#include "lumo/net/client/handlers/BattleProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/data/battle/BattleGateInfo.h"
#include "lumo/net/data/battle/BattleNodeBuff.h"
#include "lumo/net/data/battle/BattleNodePrize.h"
#include "lumo/net/data/battle/BattleOpenInfo.h"
#include "lumo/net/data/battle/BattlePaiHang.h"
#include "lumo/net/data/battle/BattlePaihangPrize.h"
#include "lumo/net/data/battle/BattleResult.h"
#include "lumo/net/data/battle/BattleYestodayBuff.h"

namespace lumo::net::client::handlers {

using lumo::net::data::battle::BattleGateInfo;
using lumo::net::data::battle::BattleNodeBuff;
using lumo::net::data::battle::BattleNodePrize;
using lumo::net::data::battle::BattleOpenInfo;
using lumo::net::data::battle::BattlePaiHang;
using lumo::net::data::battle::BattlePaihangPrize;
using lumo::net::data::battle::BattleResult;
using lumo::net::data::battle::BattleYestodayBuff;

BattleProcessor::BattleProcessor()
    : AbstractProcessor(ModuleCodes::MOD_BATTLE)
{
}

void BattleProcessor::onInit()
{
    registerAction(ACT_OPEN_BATTLE, &BattleProcessor::handleOpenBattle);
    registerAction(ACT_SHOW_GATE, &BattleProcessor::handleShowGate);
    registerAction(ACT_FIGHT, &BattleProcessor::handleBattleFail);
    registerAction(ACT_SELECT_YESTADAY_BUFF, &BattleProcessor::handleShowYestodayBuff);
    registerAction(ACT_SELECT_NODE_BUFF, &BattleProcessor::handleShowNodeBuff);
    registerAction(ACT_SHOW_PAIHANG, &BattleProcessor::handleShowPaiHang);
    registerAction(ACT_SHOW_NODE_PRIZE, &BattleProcessor::handleShowNodePrize);
    registerAction(ACT_PAIHANG_PRIZE, &BattleProcessor::handleShowPaihangPrize);
}

void BattleProcessor::requestOpen()
{
    sendFields(ACT_OPEN_BATTLE);
}

void BattleProcessor::requestShowGate()
{
    sendFields(ACT_SHOW_GATE);
}

void BattleProcessor::requestSelectYestodayBuff(const std::string& type)
{
    sendFields(ACT_SELECT_YESTADAY_BUFF, {{"type", type}});
}

void BattleProcessor::requestSeleteNodeBuff(int32_t select)
{
    sendFields(ACT_SELECT_NODE_BUFF, {{"select", select}});
}

void BattleProcessor::requestFight(int32_t mobIndex, bool skip)
{
    // The fight page enables its skip button after this many rounds.
    UiHooks::callSetJumpRound(skip ? 0 : 1);
    sendFields(ACT_FIGHT, {{"mobIndex", mobIndex}});
}

void BattleProcessor::requestShowPaihang(int32_t players)
{
    sendFields(ACT_SHOW_PAIHANG, {{"players", players}});
}

void BattleProcessor::requestGainNodePrize()
{
    sendFields(ACT_GAIN_NODE_PRIZE);
}

void BattleProcessor::requestGainPaihangPrize()
{
    sendFields(ACT_PAIHANG_PRIZE);
}

void BattleProcessor::handleOpenBattle(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BattleOpenInfo>(data);
    if (auto target = listener)
        target->onOpenResult(record);
}

void BattleProcessor::handleShowGate(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BattleGateInfo>(data);
    if (auto target = listener)
        target->onShowGate(record);
}

void BattleProcessor::handleBattleFail(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BattleResult>(data);
    if (auto target = listener)
        target->onBattleFail(record);
}

void BattleProcessor::handleShowYestodayBuff(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BattleYestodayBuff>(data);
    if (auto target = listener)
        target->onShowYestodayBuff(record);
}

void BattleProcessor::handleShowNodeBuff(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BattleNodeBuff>(data);
    if (auto target = listener)
        target->onShowNodeBuff(record);
}

void BattleProcessor::handleShowPaiHang(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BattlePaiHang>(data);
    if (auto target = listener)
        target->onPaiHang(record);
}

void BattleProcessor::handleShowNodePrize(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BattleNodePrize>(data);
    if (auto target = listener)
        target->onShowNodePrize(record);
}

void BattleProcessor::handleShowPaihangPrize(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BattlePaihangPrize>(data);
    if (auto target = listener)
        target->onShowPaihangPrize(record);
}

}
