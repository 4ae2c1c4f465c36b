/*
 * Traces each tea reply and sends it through the hub to the UI. The handlers share one record
 * type, TeaQueryResult, so the ClientDataType key is what tells a receiver which step was
 * answered. No manager is updated.
 */
#include "lumo/game/mod/ModTea.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModTea::onQueryTea(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record)
{
    trace("ModTea.onQueryTea ", record);
    hub()->sendDataToUI(ClientDataType::KAOROU_DIANCAN_RES, record);
}

void ModTea::onRequestChooseTeaBag(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record)
{
    trace("ModTea.onRequestChooseTeaBag ", record);
    // Uses the same key as onQueryTea, so a receiver handles a choice like a fresh query and
    // cannot tell the two apart by key.
    hub()->sendDataToUI(ClientDataType::KAOROU_DIANCAN_RES, record);
}

void ModTea::onRequestDrink(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record)
{
    trace("ModTea.onRequestDrink ", record);
    hub()->sendDataToUI(ClientDataType::KAOROU_KAICHI_RES, record);
}

void ModTea::onRequestExchange(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record)
{
    trace("ModTea.onRequestExchange ", record);
    hub()->sendDataToUI(ClientDataType::KAOROU_DUIHUAN_RES, record);
}

}
