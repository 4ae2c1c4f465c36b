/*
 * Routes activity replies to rewardData under more general method names, such as onLTQuery to
 * onQueryResult. Three handlers pass their record on unchanged, while the fourth first packs two
 * integers into one dynamic object.
 */
#include "lumo/game/mod/ModLTHuodong.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/lt/LTHuodongGainRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"
#include "lumo/ui/data/RewardDataManager.h"

namespace lumo::game::mod {

void ModLTHuodong::onLTQuery(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongRes>& record)
{
    trace("ModLTHuodong.onLTQuery ", record);
    center()->rewardData->onQueryResult(record);
}

// Query and update share a record type, so the separate manager call is what marks this one as an
// update.
void ModLTHuodong::onLTUpdate(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongRes>& record)
{
    trace("ModLTHuodong.onLTUpdate ", record);
    center()->rewardData->onUpdateResult(record);
}

void ModLTHuodong::handleLTGain(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongGainRes>& record)
{
    trace("ModLTHuodong.handleLTGain ", record);
    center()->rewardData->onGainResult(record);
}

void ModLTHuodong::handleLTGainNum(int32_t num, int32_t open)
{
    // The manager takes one value, so both integers are bundled by name. For example, num 3 and
    // open 1 become an object with num = 3 and open = 1; renaming a key would break its readers.
    auto gain = runtime::Value::newObject();
    gain.set("num", num);
    gain.set("open", open);
    trace("ModLTHuodong.handleLTGainNum ", gain);
    center()->rewardData->onGainNum(gain);
}

}
