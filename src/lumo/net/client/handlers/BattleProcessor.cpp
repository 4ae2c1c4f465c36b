/*
 * Sends numbered battle messages and routes their replies to an IBattleListener. onInit ties
 * action codes to a data class and a listener method, while the request methods send a code, with
 * named fields where needed, and return nothing. A result therefore reaches the caller through the
 * listener and not through a return value. Where a code is both sent and tied to a reply, one
 * constant serves both directions. requestFight also sets up the fight page before it sends.
 */
#include "lumo/net/client/handlers/BattleProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IBattleListener.h"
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

// Only hands the module code to the base class; the reply table is filled later, in onInit.
BattleProcessor::BattleProcessor()
    : ModuleProcessor(ModuleCodes::MOD_BATTLE)
{
}

// Each line pairs a data class with the listener method that receives it, so the two have to be
// changed together. The full IBattleListener header is included above because a pointer to a
// member cannot be formed from a mere forward declaration.
void BattleProcessor::onInit()
{
    reply<BattleOpenInfo>(ACT_OPEN_BATTLE, &listeners::IBattleListener::onOpenResult);
    reply<BattleGateInfo>(ACT_SHOW_GATE, &listeners::IBattleListener::onShowGate);
    reply<BattleResult>(ACT_FIGHT, &listeners::IBattleListener::onBattleFail);
    reply<BattleYestodayBuff>(ACT_SELECT_YESTADAY_BUFF, &listeners::IBattleListener::onShowYestodayBuff);
    reply<BattleNodeBuff>(ACT_SELECT_NODE_BUFF, &listeners::IBattleListener::onShowNodeBuff);
    reply<BattlePaiHang>(ACT_SHOW_PAIHANG, &listeners::IBattleListener::onPaiHang);
    reply<BattleNodePrize>(ACT_SHOW_NODE_PRIZE, &listeners::IBattleListener::onShowNodePrize);
    reply<BattlePaihangPrize>(ACT_PAIHANG_PRIZE, &listeners::IBattleListener::onShowPaihangPrize);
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

// The hook runs before the message leaves, so the round count is in place before a reply can
// arrive. skip = true passes 0 and skip = false passes 1. The flag stays on the client: only
// mobIndex is sent.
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

}
