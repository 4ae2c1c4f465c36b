#include "lumo/ui/data/QiYuDataManager.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

// Adds a claimed level to the claimed levels stored under the key; false when the claim
// failed or nothing is stored.
bool recordClaim(const std::string& key, const runtime::Value& record)
{
    auto gain = record.as<lumo::net::data::huodong::LevelPrizeGainRes>();
    auto stored = hub()->data()->getDataByType(key);
    auto claimed = stored.as<lumo::net::data::huodong::LevelPrizeQueryRes>();
    if (!gain || !gain->suc || !claimed)
        return false;
    claimed->levels->emplace_back(gain->level);
    hub()->data()->saveClintData(key, stored);
    return true;
}

}

void QiYuDataManager::onXuyuanResult(const runtime::Value&)
{
}

void QiYuDataManager::onCanBaiQueryResult(const runtime::Value& record)
{
    hub()->sendDataToUI("CanBaiQueryResult", record);
}

void QiYuDataManager::onCanBaiSignResult(const runtime::Value&)
{
    Loading::hideLoading();
}

void QiYuDataManager::onQueryResult(const runtime::Value& record)
{
    hub()->sendDataToUI("ZhiDianData", record);
}

void QiYuDataManager::onGainResult(const runtime::Value&)
{
}

void QiYuDataManager::onLoginGains()
{
}

void QiYuDataManager::onLevelPrizeQueryResult(const runtime::Value& record)
{
    hub()->sendDataToUI("LevelPrizeData", record);
}

void QiYuDataManager::onLevelPrizeGainResult(const runtime::Value& record)
{
    Loading::hideLoading();
    if (recordClaim("LevelPrizeData", record))
        hub()->sendDataToUI("LevelPrizeGainRes", record);
}

}
