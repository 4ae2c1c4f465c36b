/*
 * Traces both replies, then sends the queried data through the hub to the UI and the result of the
 * action to the qiyuData manager.
 */
#include "lumo/game/mod/ModXuyuan.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/huodong/XuyuanRes.h"
#include "lumo/ui/data/QiYuDataManager.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModXuyuan::onQueryResult(const runtime::Ref<lumo::net::data::huodong::XuyuanData>& record)
{
    trace("ModXuyuan.onQueryResult ", record);
    hub()->sendDataToUI(ClientDataType::XU_YUAN_DATA, record);
}

void ModXuyuan::onXuyuanResult(const runtime::Ref<lumo::net::data::huodong::XuyuanRes>& record)
{
    trace("ModXuyuan.onXuyuanResult ", record);
    // A receiver listening for XU_YUAN_DATA does not get this result from here; it has to come by
    // way of the manager.
    center()->qiyuData->onXuyuanResult(record);
}

}
