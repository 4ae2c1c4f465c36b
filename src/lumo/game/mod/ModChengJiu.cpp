/*
 * Forwards a single chengjiu update to the chengHaoData manager, which is asked to show it as an
 * upgrade.
 */
#include "lumo/game/mod/ModChengJiu.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/ui/displays/chenghao/ChengHaoManager.h"

namespace lumo::game::mod {

void ModChengJiu::onUpdateOne(const runtime::Ref<lumo::net::data::player::ChengJiuInfo>& record)
{
    // Each update triggers this call, with no check for repeats.
    center()->chengHaoData->showChengHaoUpGrade(record);
}

}
