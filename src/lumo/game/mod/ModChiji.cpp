/*
 * Forwards both chiji replies, query and eat, to the interface under one shared key.
 */
#include "lumo/game/mod/ModChiji.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/ChiJiRes.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModChiji::onQueryResult(const runtime::Ref<lumo::net::data::huodong::ChiJiRes>& record)
{
    trace("ModChiji.onQueryResult ", record);
    hub()->sendDataToUI(ClientDataType::LA_MIAN_DATA, record);
}

// The key and record type match those of onQueryResult, so the receiver sees an eat reply as a
// plain data refresh. Telling them apart would need something inside ChiJiRes.
void ModChiji::onEatResult(const runtime::Ref<lumo::net::data::huodong::ChiJiRes>& record)
{
    trace("ModChiji.onEatResult ", record);
    hub()->sendDataToUI(ClientDataType::LA_MIAN_DATA, record);
}

}
