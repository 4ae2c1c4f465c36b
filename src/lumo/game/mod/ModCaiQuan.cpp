/*
 * Hands the two caiquan replies, query and play, to the caiQuanData manager after tracing them.
 */
#include "lumo/game/mod/ModCaiQuan.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/CaiQuanDoResult.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/ui/data/CaiQuanDataManager.h"

namespace lumo::game::mod {

// The manager's method is called onUpdateQueryResult, so a search for this callback's own name
// will not find it.
void ModCaiQuan::onQueryResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanQueryReuslt>& record)
{
    trace("ModCaiQuan.onQueryResult ", record);
    center()->caiQuanData->onUpdateQueryResult(record);
}

// Ends in onCaiQuanResult, a separate manager entry from the query, which keeps the two record
// types apart.
void ModCaiQuan::onDoResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanDoResult>& record)
{
    trace("ModCaiQuan.onDoResult ", record);
    center()->caiQuanData->onCaiQuanResult(record);
}

}
