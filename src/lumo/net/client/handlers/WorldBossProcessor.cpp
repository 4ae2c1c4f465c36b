#include "lumo/net/client/handlers/WorldBossProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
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
    : AbstractProcessor(ModuleCodes::MOD_WORLDBOSS)
{
}

void WorldBossProcessor::onInit()
{
    registerAction(ACT_OPEN_PANEL, &WorldBossProcessor::handleOpenBattle);
    registerAction(ACT_ENTER_FIGHT, &WorldBossProcessor::handleEnterFight);
    registerAction(ACT_SHOW_DAMAGE, &WorldBossProcessor::handleShowFight);
    registerAction(ACT_SHOW_PAIHANG, &WorldBossProcessor::handleShowPaiHang);
    registerAction(ACT_FIGHT_PRIZE, &WorldBossProcessor::handleShowFightPrize);
    registerAction(ACT_PAIHANG_PRIZE, &WorldBossProcessor::handleShowPaihangPrize);
    registerAction(ACT_ACTIVE_PAIHANG, &WorldBossProcessor::handleShowActivePaiHang);
    registerAction(ACT_SHOW_SUMMARY, &WorldBossProcessor::handleShowSummary);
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

void WorldBossProcessor::requestFight(const std::string& type)
{
    sendFields(ACT_FIGHT, {{"type", type}});
}

void WorldBossProcessor::requestShowPaihang()
{
    sendFields(ACT_SHOW_PAIHANG);
}

void WorldBossProcessor::requestGainPaihangPrize()
{
    sendFields(ACT_PAIHANG_PRIZE);
}

void WorldBossProcessor::requestLeave()
{
    sendFields(ACT_LEAVE);
}

void WorldBossProcessor::handleOpenBattle(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<WorldBossOpenInfo>(data);
    if (auto target = listener)
        target->onOpenResult(record);
}

void WorldBossProcessor::handleEnterFight(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<WorldBossPlayerInfo>(data);
    if (auto target = listener)
        target->onEnterFight(record);
}

void WorldBossProcessor::handleShowFight(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<WorldBossAttackInfo>(data);
    if (auto target = listener)
        target->onPlayerFight(record);
}

void WorldBossProcessor::handleShowPaiHang(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<WorldBossPaiHang>(data);
    if (auto target = listener)
        target->onPaiHang(record);
}

void WorldBossProcessor::handleShowFightPrize(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<WorldBossFightPrize>(data);
    if (auto target = listener)
        target->onShowFightPrize(record);
}

void WorldBossProcessor::handleShowPaihangPrize(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<WorldBossPaihangPrize>(data);
    if (auto target = listener)
        target->onShowPaihangPrize(record);
}

void WorldBossProcessor::handleShowActivePaiHang(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<WorldBossActivePaiHang>(data);
    if (auto target = listener)
        target->onActivePaiHang(record);
}

void WorldBossProcessor::handleShowSummary(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<WorldBossSummary>(data);
    if (auto target = listener)
        target->onShowSummary(record);
}

}
