/*
 * Publishes two activity replies, a query result and a gain result, to the UI through the hub. No
 * data manager is involved; the ClientDataType key is what separates the two for the receivers.
 */
#include "lumo/game/mod/ModFudi.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/FudiGainResult.h"
#include "lumo/net/data/huodong/FudiQueryResult.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModFudi::onQueryResult(const runtime::Ref<lumo::net::data::huodong::FudiQueryResult>& record)
{
    trace("ModFudi.onQueryResult ", record);
    hub()->sendDataToUI(ClientDataType::LANGHUANFUDI_QUERY, record);
}

// Uses a key distinct from the query's, so a gain reply is not delivered as a fresh query result.
void ModFudi::onGainResult(const runtime::Ref<lumo::net::data::huodong::FudiGainResult>& record)
{
    trace("ModFudi.onGainResult ", record);
    hub()->sendDataToUI(ClientDataType::LANGHUANFUDI_RESULT, record);
}

}
