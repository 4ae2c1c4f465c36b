/*
 * Forwards a full list or a single upgraded entry to xinFaData. Unlike many neighbouring
 * listeners, these handlers do not trace the record before passing it on.
 */
#include "lumo/game/mod/ModJue.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"
#include "lumo/ui/data/XinFaDataManager.h"

namespace lumo::game::mod {

void ModJue::onJueInfoList(const runtime::Ref<lumo::net::data::player::JueListData>& record)
{
    center()->xinFaData->onJueInfoList(record);
}

void ModJue::onUpgradeJue(const runtime::Ref<lumo::net::data::player::JueData>& record)
{
    center()->xinFaData->onUpgradeJue(record);
}

}
