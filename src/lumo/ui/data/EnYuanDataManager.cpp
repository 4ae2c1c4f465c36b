/*
 * Brings the friend module's replies into the client's stored data. Query and search replies are
 * sent on unchanged under the key of their list. Replies about one player are cast to their record
 * type and end in replaceRelation, which edits the stored list and sends it again. Three of the
 * handlers are empty, so those replies change no list.
 */
#include "lumo/ui/data/EnYuanDataManager.h"

#include <algorithm>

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

// A player is the pair server id + player id; only the first entry of a pair is touched, so
// a list that holds one twice keeps the other. A list never asked for stays unasked: the page
// queries it whole when it is first shown.
void replaceRelation(const game::dataCenter::DataKey<runtime::Value>& key, int32_t serverId, int32_t playerId,
    const runtime::Ref<lumo::net::data::player::FriendInfo>& added)
{
    // The cast also fails for a stored value of another type, and the list is then left as it is.
    auto list = support::stored(key).as<lumo::net::data::player::FriendInfoRes>();
    if (!list)
        return;
    auto& players = list->result;
    auto same = std::find_if(players.begin(), players.end(), [&](const auto& entry) {
        return entry && entry->player_id == playerId && entry->server_id == serverId;
    });
    // The old entry is erased and the new one appended, so an updated player moves to the end: [A,
    // B, C] with news of A becomes [B, C, A].
    if (same != players.end())
        players.erase(same);
    // Without a new entry the call is a plain removal.
    if (added)
        players.push_back(added);
    // The list is sent even when a removal matched nobody.
    support::hub()->sendDataToUI(key, list);
}

}

void EnYuanDataManager::addInfo(const game::dataCenter::DataKey<runtime::Value>& key, const runtime::Value& record)
{
    // A reply that is not a player record is dropped without a message.
    if (auto info = record.as<lumo::net::data::player::FriendInfo>())
        replaceRelation(key, info->server_id, info->player_id, info);
}

void EnYuanDataManager::removeInfo(const game::dataCenter::DataKey<runtime::Value>& key, const runtime::Value& record)
{
    // The removal record carries just the pair of ids, which is all the search needs; the null
    // entry makes it a removal.
    if (auto removed = record.as<lumo::net::data::player::FriendRemoveInfo>())
        replaceRelation(key, removed->sid, removed->pid, nullptr);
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
    addInfo(ClientDataType::FEIRND_DATA, record);
}

void EnYuanDataManager::onFollowPlayer(const runtime::Value& record)
{
    addInfo(ClientDataType::ATTENTION_DATA, record);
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
    removeInfo(ClientDataType::FEIRND_DATA, record);
}

void EnYuanDataManager::onRemoveEnemy(const runtime::Value& record)
{
    removeInfo(ClientDataType::ENRMY_DATA, record);
}

void EnYuanDataManager::onRemoveFollow(const runtime::Value& record)
{
    removeInfo(ClientDataType::ATTENTION_DATA, record);
}

}
