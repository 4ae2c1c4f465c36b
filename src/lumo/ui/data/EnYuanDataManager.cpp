#include "lumo/ui/data/EnYuanDataManager.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::data {


namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void EnYuanDataManager::onQueryFriend(const runtime::Value& record)
{
    hub()->sendDataToUI("FriendData", record);
}

void EnYuanDataManager::onQueryEnemy(const runtime::Value& record)
{
    hub()->sendDataToUI("EnemyData", record);
}

void EnYuanDataManager::onQueryFollow(const runtime::Value& record)
{
    hub()->sendDataToUI("AttentionData", record);
}

void EnYuanDataManager::onSearchFriend(const runtime::Value& record)
{
    hub()->sendDataToUI("AddFriendData", record);
}

void EnYuanDataManager::onAddFriendRequest(const runtime::Value&)
{
}

void EnYuanDataManager::onFollowPlayer(const runtime::Value&)
{
}

void EnYuanDataManager::onAddFriendConfirm(const runtime::Value&)
{
}

void EnYuanDataManager::onAddFriendReject(const runtime::Value&)
{
}

void EnYuanDataManager::onQueryFriendRequest(const runtime::Value&)
{
}

void EnYuanDataManager::onRemoveFriend(const runtime::Value&)
{
}

void EnYuanDataManager::onRemoveEnemy(const runtime::Value&)
{
}

void EnYuanDataManager::onRemoveFollow(const runtime::Value&)
{
}

}
