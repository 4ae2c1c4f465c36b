/*
 * Turns an incoming fight report into a fight view and then stores it in fightData.
 */
#include "lumo/game/mod/ModFight.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/data/FightDataManager.h"

namespace lumo::game::mod {

void ModFight::onFight(const runtime::Ref<lumo::net::data::fight::FightReport>& record)
{
    trace("ModFight.onFight = ", record);
    // The view is created before fightData receives the report, so view construction cannot count
    // on this report being in the manager yet.
    hub()->ui()->createFightView(record);
    center()->fightData->setFightPeportData(record);
    center()->fightData->setReplay(false);
}

}
