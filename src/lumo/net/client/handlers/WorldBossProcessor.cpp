/*
 * Sends the world boss module's requests and passes its replies to IWorldBossListener as typed
 * records. Opening, entering, rankings and the ranking prize use one code both to ask and to
 * answer. Attacking, leaving and requestTuoguan only send, while damage, fight prize, active
 * ranking and summary messages are only received. Listeners must therefore be ready for calls that
 * no request here asked for.
 */
#include "lumo/net/client/handlers/WorldBossProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IWorldBossListener.h"
#include "lumo/net/data/worldboss/WorldBossActivePaiHang.h"
#include "lumo/net/data/worldboss/WorldBossAttackInfo.h"
#include "lumo/net/data/worldboss/WorldBossFightPrize.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/net/data/worldboss/WorldBossPaiHang.h"
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"
#include "lumo/net/data/worldboss/WorldBossPlayerInfo.h"
#include "lumo/net/data/worldboss/WorldBossSummary.h"

namespace lumo::net::client::handlers {

using lumo::net::data::worldboss::WorldBossActivePaiHang;
using lumo::net::data::worldboss::WorldBossAttackInfo;
using lumo::net::data::worldboss::WorldBossFightPrize;
using lumo::net::data::worldboss::WorldBossOpenInfo;
using lumo::net::data::worldboss::WorldBossPaiHang;
using lumo::net::data::worldboss::WorldBossPaihangPrize;
using lumo::net::data::worldboss::WorldBossPlayerInfo;
using lumo::net::data::worldboss::WorldBossSummary;

WorldBossProcessor::WorldBossProcessor()
    : ModuleProcessor(ModuleCodes::MOD_WORLDBOSS)
{
}

void WorldBossProcessor::onInit()
{
    reply<WorldBossOpenInfo>(ACT_OPEN_PANEL, &listeners::IWorldBossListener::onOpenResult);
    reply<WorldBossPlayerInfo>(ACT_ENTER_FIGHT, &listeners::IWorldBossListener::onEnterFight);
    // Code 4 reaches onPlayerFight, whereas requestFight sends code 3. The damage message is thus
    // not registered as the direct reply to an attack.
    reply<WorldBossAttackInfo>(ACT_SHOW_DAMAGE, &listeners::IWorldBossListener::onPlayerFight);
    reply<WorldBossPaiHang>(ACT_SHOW_PAIHANG, &listeners::IWorldBossListener::onPaiHang);
    reply<WorldBossFightPrize>(ACT_FIGHT_PRIZE, &listeners::IWorldBossListener::onShowFightPrize);
    reply<WorldBossPaihangPrize>(ACT_PAIHANG_PRIZE, &listeners::IWorldBossListener::onShowPaihangPrize);
    // A separate code and record from ACT_SHOW_PAIHANG, so the two rankings reach different
    // listener methods and only the other one can be requested here.
    reply<WorldBossActivePaiHang>(ACT_ACTIVE_PAIHANG, &listeners::IWorldBossListener::onActivePaiHang);
    reply<WorldBossSummary>(ACT_SHOW_SUMMARY, &listeners::IWorldBossListener::onShowSummary);
}

void WorldBossProcessor::requestTuoguan(const std::string& type)
{
    sendFields(ACT_TUOGUAN, {{"type", type}});
}

void WorldBossProcessor::requestOpen()
{
    sendFields(ACT_OPEN_PANEL);
}

void WorldBossProcessor::requestEnterFight()
{
    sendFields(ACT_ENTER_FIGHT);
}

// The type is a string, and it is sent without being compared with a list of accepted values.
void WorldBossProcessor::requestFight(const std::string& type)
{
    sendFields(ACT_FIGHT, {{"type", type}});
}

void WorldBossProcessor::requestShowPaihang()
{
    sendFields(ACT_SHOW_PAIHANG);
}

// Sends the code whose reply fills WorldBossPaihangPrize; the fight prize has its own code and no
// request.
void WorldBossProcessor::requestGainPaihangPrize()
{
    sendFields(ACT_PAIHANG_PRIZE);
}

// Sends no fields and has no reply entry, so no listener method reports that leaving is complete.
void WorldBossProcessor::requestLeave()
{
    sendFields(ACT_LEAVE);
}

}
