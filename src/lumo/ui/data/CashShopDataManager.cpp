#include "lumo/ui/data/CashShopDataManager.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::data {


namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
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

void CashShopDataManager::onBuyVipLibaoResult(const runtime::Value&)
{
}

}
