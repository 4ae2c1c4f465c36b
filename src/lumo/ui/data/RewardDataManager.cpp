#include "lumo/ui/data/RewardDataManager.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::data {


namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void RewardDataManager::onQueryResult(const runtime::Value& record)
{
    hub()->sendDataToUI("rewardPage", record);
}

void RewardDataManager::onUpdateResult(const runtime::Value& record)
{
    hub()->sendDataToUI("reward_update", record);
}

void RewardDataManager::onGainResult(const runtime::Value& record)
{
    hub()->sendDataToUI("rewardGetGain", record);
}

void RewardDataManager::onGainNum(const runtime::Value& record)
{
    hub()->sendDataToUI("reward_items_update", record);
}

}
