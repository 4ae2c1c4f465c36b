#include "lumo/ui/data/EnYuanDataManager.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/net/data/player/FriendRemoveInfo.h"
#include "lumo/ui/data/support/StoredItems.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {


namespace {

// The stored list under the key, made when none is stored yet.
runtime::Ref<lumo::net::data::player::FriendInfoRes> storedList(const game::dataCenter::DataKey<runtime::Value>& key)
{
    auto list = support::stored(key).as<lumo::net::data::player::FriendInfoRes>();
    return list ? list : runtime::make<lumo::net::data::player::FriendInfoRes>();
}

}

void EnYuanDataManager::addTo(const game::dataCenter::DataKey<runtime::Value>& key, const runtime::Value& record)
{
    auto info = record.as<lumo::net::data::player::FriendInfo>();
    if (!info)
        return;
    auto list = storedList(key);
    list->result.push_back(info);
    support::hub()->sendDataToUI(key, list);
}

void EnYuanDataManager::removeFrom(const game::dataCenter::DataKey<runtime::Value>& key, const runtime::Value& record)
{
    auto removed = record.as<lumo::net::data::player::FriendRemoveInfo>();
    if (!removed)
        return;
    auto list = storedList(key);
    std::erase_if(list->result, [&](const auto& info) {
        return info && info->server_id == removed->sid && info->player_id == removed->pid;
    });
    support::hub()->sendDataToUI(key, list);
}

void EnYuanDataManager::onQueryFriend(const runtime::Value& record)
{
    support::hub()->sendDataToUI(ClientDataType::FEIRND_DATA, record);
}

void EnYuanDataManager::onQueryEnemy(const runtime::Value& record)
{
    support::hub()->sendDataToUI(ClientDataType::ENRMY_DATA, record);
}

void EnYuanDataManager::onQueryFollow(const runtime::Value& record)
{
    support::hub()->sendDataToUI(ClientDataType::ATTENTION_DATA, record);
}

void EnYuanDataManager::onSearchFriend(const runtime::Value& record)
{
    support::hub()->sendDataToUI(ClientDataType::ADD_FRIEND_DATA, record);
}

void EnYuanDataManager::onAddFriendRequest(const runtime::Value& record)
{
    addTo(ClientDataType::FEIRND_DATA, record);
}

void EnYuanDataManager::onFollowPlayer(const runtime::Value& record)
{
    addTo(ClientDataType::ATTENTION_DATA, record);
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

void EnYuanDataManager::onRemoveFriend(const runtime::Value& record)
{
    removeFrom(ClientDataType::FEIRND_DATA, record);
}

void EnYuanDataManager::onRemoveEnemy(const runtime::Value& record)
{
    removeFrom(ClientDataType::ENRMY_DATA, record);
}

void EnYuanDataManager::onRemoveFollow(const runtime::Value& record)
{
    removeFrom(ClientDataType::ATTENTION_DATA, record);
}

}
