/*
 * Routes spirit replies, tracing each one first. Most go through the hub to the UI, each under its
 * own ClientDataType key. A plain spirit update goes to the rendaoData manager instead, and a
 * level-up goes to both places. No handler keeps the record after it returns.
 */
#include "lumo/game/mod/ModSpirit.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritExchangeRes.h"
#include "lumo/net/data/player/SpiritLearnRes.h"
#include "lumo/net/data/player/SpiritMultiLearnRes.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/SpiritSoulRes.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModSpirit::onOpen(const runtime::Ref<lumo::net::data::player::SpiritPanelData>& record)
{
    trace("ModSpirit.onOpen ", record);
    hub()->sendDataToUI(ClientDataType::OPEN_RENDAO_PAGE, record);
}

void ModSpirit::onLevelUp(const runtime::Ref<lumo::net::data::player::SpiritData>& record)
{
    trace("ModSpirit.onLevelUp ", record);
    // The UI message is sent before the manager is called, so a receiver that runs during this
    // send should read the new values from the record and not from rendaoData.
    hub()->sendDataToUI(ClientDataType::SHENGJI_RENDAO_SUCCESS, record);
    // Calls the same manager method as onUpdateSpiritInfo, so a level-up refreshes the stored
    // spirit just as an ordinary update does.
    center()->rendaoData->onUpdateSpiritInfo(record);
}

void ModSpirit::onQuerySoulRes(const runtime::Ref<lumo::net::data::player::SpiritSoulRes>& record)
{
    trace("ModSpirit.onQuerySoulRes ", record);
    hub()->sendDataToUI(ClientDataType::REQUEST_JINGQI_RENDAO_PAGE, record);
}

void ModSpirit::onExchangeSpiritRes(const runtime::Ref<lumo::net::data::player::SpiritExchangeRes>& record)
{
    trace("ModSpirit.onExchangeSpiritRes ", record);
    hub()->sendDataToUI(ClientDataType::DUIHUAN_JINGQI_SUCCESS, record);
}

void ModSpirit::onSpiritLearnRes(const runtime::Ref<lumo::net::data::player::SpiritLearnRes>& record)
{
    trace("ModSpirit.onSpiritLearnRes ", record);
    hub()->sendDataToUI(ClientDataType::XIUXI_RENDAO_SUCCESS, record);
}

void ModSpirit::onUpdateSpiritInfo(const runtime::Ref<lumo::net::data::player::SpiritData>& record)
{
    trace("ModSpirit.onUpdateSpiritInfo ", record);
    center()->rendaoData->onUpdateSpiritInfo(record);
}

void ModSpirit::onSpiritMultiLearnRes(const runtime::Ref<lumo::net::data::player::SpiritMultiLearnRes>& record)
{
    trace("ModSpirit.onSpiritMultiLearnRes ", record);
    // Multiple learning has its own key and record type, so a receiver of XIUXI_RENDAO_SUCCESS
    // does not get this reply.
    hub()->sendDataToUI(ClientDataType::XIUXI_RENDAO_TEN_SUCCESS, record);
}

}
