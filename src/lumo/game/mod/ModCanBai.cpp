/*
 * Passes the canbai query and sign replies to the qiyuData manager after tracing them.
 */
#include "lumo/game/mod/ModCanBai.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/CanBaiQueryResult.h"
#include "lumo/net/data/huodong/CanBaiSignResult.h"
#include "lumo/ui/data/QiYuDataManager.h"

namespace lumo::game::mod {

// The manager is not dedicated to this feature, which is why its method names carry CanBai where
// the callback names do not.
void ModCanBai::onQueryResult(const runtime::Ref<lumo::net::data::huodong::CanBaiQueryResult>& record)
{
    trace("ModCanBai.onQueryResult ", record);
    center()->qiyuData->onCanBaiQueryResult(record);
}

void ModCanBai::onSignResult(const runtime::Ref<lumo::net::data::huodong::CanBaiSignResult>& record)
{
    trace("ModCanBai.onSignResult ", record);
    center()->qiyuData->onCanBaiSignResult(record);
}

}
