/*
 * Traces each world boss reply and then takes one of two routes. Opening, entering, fighting and
 * the active ranking go through the hub to the UI, each under its own key. The other ranking and
 * the prize and summary records go to the luoxuData manager, where the last three share one
 * showPrize method. The handlers keep no state.
 */
#include "lumo/game/mod/ModWorldBoss.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/worldboss/WorldBossActivePaiHang.h"
#include "lumo/net/data/worldboss/WorldBossAttackInfo.h"
#include "lumo/net/data/worldboss/WorldBossFightPrize.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/net/data/worldboss/WorldBossPaiHang.h"
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"
#include "lumo/net/data/worldboss/WorldBossPlayerInfo.h"
#include "lumo/net/data/worldboss/WorldBossSummary.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModWorldBoss::onOpenResult(const runtime::Ref<lumo::net::data::worldboss::WorldBossOpenInfo>& record)
{
    trace("ModWorldBoss.onOpenResult ", record);
    hub()->sendDataToUI(ClientDataType::LUOXULAIXI_OPEN, record);
}

void ModWorldBoss::onEnterFight(const runtime::Ref<lumo::net::data::worldboss::WorldBossPlayerInfo>& record)
{
    trace("ModWorldBoss.onEnterFight ", record);
    hub()->sendDataToUI(ClientDataType::LUOXULAIXI_ENTERFIGHT, record);
}

void ModWorldBoss::onPlayerFight(const runtime::Ref<lumo::net::data::worldboss::WorldBossAttackInfo>& record)
{
    trace("ModWorldBoss.onPlayerFight ", record);
    hub()->sendDataToUI(ClientDataType::LUOXULAIXI_PLAYERINFO, record);
}

void ModWorldBoss::onActivePaiHang(const runtime::Ref<lumo::net::data::worldboss::WorldBossActivePaiHang>& record)
{
    trace("ModWorldBoss.onActivePaiHang ", record);
    hub()->sendDataToUI(ClientDataType::LUOXULAIXI_ACTIVEPAIHANG, record);
}

void ModWorldBoss::onPaiHang(const runtime::Ref<lumo::net::data::worldboss::WorldBossPaiHang>& record)
{
    trace("ModWorldBoss.onPaiHang ", record);
    // Unlike onActivePaiHang, which sends its ranking to the UI by key, this ranking goes to the
    // manager.
    center()->luoxuData->onPaiHang(record);
}

void ModWorldBoss::onShowFightPrize(const runtime::Ref<lumo::net::data::worldboss::WorldBossFightPrize>& record)
{
    trace("ModWorldBoss.onShowFightPrize ", record);
    // showPrize serves three record types, so the leading number has to match the record: 1 goes
    // with WorldBossFightPrize. This is also the one call that passes false as the last argument.
    center()->luoxuData->showPrize(1, record, false);
}

void ModWorldBoss::onShowPaihangPrize(const runtime::Ref<lumo::net::data::worldboss::WorldBossPaihangPrize>& record)
{
    trace("ModWorldBoss.onShowPaihangPrize ", record);
    // Number 2 pairs with WorldBossPaihangPrize; changing the number or the record alone would
    // break the pairing.
    center()->luoxuData->showPrize(2, record, true);
}

void ModWorldBoss::onShowSummary(const runtime::Ref<lumo::net::data::worldboss::WorldBossSummary>& record)
{
    trace("ModWorldBoss.onShowSummary ", record);
    // A summary takes the prize route as well, as number 3 with the same true flag as the ranking
    // prize.
    center()->luoxuData->showPrize(3, record, true);
}

}
