#include "lumo/game/mod/ModZhaoCai.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/ZhaoCaiMessege.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"
#include "runtime/utils/Timing.h"

namespace lumo::game::mod {

void ModZhaoCai::onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiRes>& record)
{
    record->initTime = runtime::utils::getTimer();
    trace("ModZhaoCai.onQueryResult ", record);
    hub()->sendDataToUI("zhaocaiQuery", record);
}

void ModZhaoCai::onZhaoCaiResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiResult>& record)
{
    trace("ModZhaoCai.onZhaoCaiResult ", record);
    hub()->sendDataToUI("zhaocaiResult", record);
}

void ModZhaoCai::onZhaoCaiMessege(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiMessege>& record)
{
    trace("ModZhaoCai.onZhaoCaiMessege ", record);
    hub()->sendDataToUI("zhaocaiMsg", record);
}

}
