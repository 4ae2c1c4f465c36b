#include "lumo/game/mod/ModSpirit.h"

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

namespace lumo::game::mod {

void ModSpirit::onOpen(const runtime::Ref<lumo::net::data::player::SpiritPanelData>& record)
{
    trace("ModSpirit.onOpen ", record);
    hub()->sendDataToUI("openRenDaoPage", record);
}

void ModSpirit::onLevelUp(const runtime::Ref<lumo::net::data::player::SpiritData>& record)
{
    trace("ModSpirit.onLevelUp ", record);
    hub()->sendDataToUI("shengJiRenDaoSuccess", record);
    center()->rendaoData->onUpdateSpiritInfo(record);
}

void ModSpirit::onQuerySoulRes(const runtime::Ref<lumo::net::data::player::SpiritSoulRes>& record)
{
    trace("ModSpirit.onQuerySoulRes ", record);
    hub()->sendDataToUI("requestJingQiRenDaoPage", record);
}

void ModSpirit::onExchangeSpiritRes(const runtime::Ref<lumo::net::data::player::SpiritExchangeRes>& record)
{
    trace("ModSpirit.onExchangeSpiritRes ", record);
    hub()->sendDataToUI("duihuanJingQiSuccess", record);
}

void ModSpirit::onSpiritLearnRes(const runtime::Ref<lumo::net::data::player::SpiritLearnRes>& record)
{
    trace("ModSpirit.onSpiritLearnRes ", record);
    hub()->sendDataToUI("xiuXiRenDaoSuccess", record);
}

void ModSpirit::onUpdateSpiritInfo(const runtime::Ref<lumo::net::data::player::SpiritData>& record)
{
    trace("ModSpirit.onUpdateSpiritInfo ", record);
    center()->rendaoData->onUpdateSpiritInfo(record);
}

void ModSpirit::onSpiritMultiLearnRes(const runtime::Ref<lumo::net::data::player::SpiritMultiLearnRes>& record)
{
    trace("ModSpirit.onSpiritMultiLearnRes ", record);
    hub()->sendDataToUI("xiuXiRenDaoTenSuccess", record);
}

}
