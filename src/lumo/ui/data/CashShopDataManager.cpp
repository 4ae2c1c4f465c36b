#include "lumo/ui/data/CashShopDataManager.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"

namespace lumo::ui::data {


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

void CashShopDataManager::onRecruitCooldown(const runtime::Value& record)
{
    hub()->sendDataToUI("RecruitInfoRes", record);
}

void CashShopDataManager::onRoleRecruit(const runtime::Value&)
{
}

void CashShopDataManager::onBuyItem(const runtime::Value&)
{
}

void CashShopDataManager::onQueryVipLibaoResult(const runtime::Value& record)
{
    hub()->sendDataToUI("LevelPrizeQueryRes", record);
}

void CashShopDataManager::onBuyVipLibaoResult(const runtime::Value& record)
{
    if (recordClaim("LevelPrizeQueryRes", record))
        hub()->sendDataToUI("LevelPrizeQueryRes", hub()->data()->getDataByType("LevelPrizeQueryRes"));
}

}
