/*
 * Traces the query and gain replies and hands both to the qiyuData manager, without a direct
 * message to the UI.
 */
#include "lumo/game/mod/ModZhidian.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/ZhidianGainResult.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"
#include "lumo/ui/data/QiYuDataManager.h"

namespace lumo::game::mod {

void ModZhidian::onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhidianQueryResult>& record)
{
    trace("ModZhidian.onQueryResult ", record);
    // qiyuData is the same manager that ModXuyuan reports to, so a change there can affect both
    // listeners.
    center()->qiyuData->onQueryResult(record);
}

void ModZhidian::onGainResult(const runtime::Ref<lumo::net::data::huodong::ZhidianGainResult>& record)
{
    trace("ModZhidian.onGainResult ", record);
    center()->qiyuData->onGainResult(record);
}

}
