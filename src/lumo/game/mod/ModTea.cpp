#include "lumo/game/mod/ModTea.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"

namespace lumo::game::mod {

void ModTea::onQueryTea(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record)
{
    trace("ModTea.onQueryTea ", record);
    hub()->sendDataToUI("kaorouDianCanRes", record);
}

void ModTea::onRequestChooseTeaBag(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record)
{
    trace("ModTea.onRequestChooseTeaBag ", record);
    hub()->sendDataToUI("kaorouDianCanRes", record);
}

void ModTea::onRequestDrink(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record)
{
    trace("ModTea.onRequestDrink ", record);
    hub()->sendDataToUI("kaorouKaiChiRes", record);
}

void ModTea::onRequestExchange(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record)
{
    trace("ModTea.onRequestExchange ", record);
    hub()->sendDataToUI("kaorouDuiHuanRes", record);
}

}
