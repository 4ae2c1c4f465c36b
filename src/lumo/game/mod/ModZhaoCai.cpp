/*
 * Traces each reply and sends it through the hub to the UI, with a separate key for query, result
 * and message. The query reply is also stamped with the local timer before it leaves.
 */
#include "lumo/game/mod/ModZhaoCai.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/ZhaoCaiMessege.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"
#include "runtime/utils/Timing.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModZhaoCai::onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiRes>& record)
{
    // Marks when the reply arrived, so that later code can work out elapsed time from it. It must
    // come before the trace and the send, or both could see an unset time. It writes into the
    // record itself, so the Ref must not be empty.
    record->initTime = runtime::utils::getTimer();
    trace("ModZhaoCai.onQueryResult ", record);
    hub()->sendDataToUI(ClientDataType::ZHAOCAI_QUERY, record);
}

void ModZhaoCai::onZhaoCaiResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiResult>& record)
{
    trace("ModZhaoCai.onZhaoCaiResult ", record);
    hub()->sendDataToUI(ClientDataType::ZHAOCAI_RESULT, record);
}

void ModZhaoCai::onZhaoCaiMessege(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiMessege>& record)
{
    trace("ModZhaoCai.onZhaoCaiMessege ", record);
    hub()->sendDataToUI(ClientDataType::ZHAOCAI_MSG, record);
}

}
