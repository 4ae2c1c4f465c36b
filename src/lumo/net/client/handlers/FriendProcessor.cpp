#include "lumo/net/client/handlers/FriendProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/net/data/player/FriendRemoveInfo.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::FriendInfo;
using lumo::net::data::player::FriendInfoRes;
using lumo::net::data::player::FriendRemoveInfo;

FriendProcessor::FriendProcessor()
    : AbstractProcessor(ModuleCodes::MOD_SNS)
{
}

void FriendProcessor::onInit()
{
    registerAction(ACT_QUERY_FRIEND, &FriendProcessor::handleQueryFriend);
    registerAction(ACT_QUERY_ENEMY, &FriendProcessor::handleQueryEnemy);
    registerAction(ACT_QUERY_FOLLOW, &FriendProcessor::handleQueryFollow);
    registerAction(ACT_SEARCH_FRIEND, &FriendProcessor::handleSearchFriend);
    registerAction(ACT_ADD_FRIEND_REQUEST, &FriendProcessor::handleAddFriendRequest);
    registerAction(ACT_FOLLOW_PLAYER, &FriendProcessor::handleFollowPlayer);
    registerAction(ACT_ADD_FRIEND_CONFIRM, &FriendProcessor::handleAddFriendConfirm);
    registerAction(ACT_ADD_FRIEND_REJECT, &FriendProcessor::handleAddFriendReject);
    registerAction(ACT_QUERY_FRIEND_REQUEST, &FriendProcessor::handleQueryFriendRequest);
    registerAction(ACT_REMOVE_FRIEND, &FriendProcessor::handleRemoveFriend);
    registerAction(ACT_REMOVE_ENEMY, &FriendProcessor::handleRemoveEnemy);
    registerAction(ACT_REMOVE_FOLLOW, &FriendProcessor::handleRemoveFollow);
}

void FriendProcessor::requestQueryFriend()
{
    sendFields(ACT_QUERY_FRIEND);
}

void FriendProcessor::requestQueryEnemy()
{
    sendFields(ACT_QUERY_ENEMY);
}

void FriendProcessor::requestQueryFollow()
{
    sendFields(ACT_QUERY_FOLLOW);
}

void FriendProcessor::requestSearchFriend(const std::string& s)
{
    sendFields(ACT_SEARCH_FRIEND, {{"s", s}});
}

void FriendProcessor::requestAddFriend(int32_t sid, int32_t pid)
{
    sendFields(ACT_ADD_FRIEND_REQUEST, {{"sid", sid}, {"pid", pid}});
}

void FriendProcessor::requestFollowPlayer(int32_t sid, int32_t pid)
{
    sendFields(ACT_FOLLOW_PLAYER, {{"sid", sid}, {"pid", pid}});
}

void FriendProcessor::requestAddFriendConfirm(int32_t sid, int32_t pid)
{
    sendFields(ACT_ADD_FRIEND_CONFIRM, {{"sid", sid}, {"pid", pid}});
}

void FriendProcessor::requestAddFriendReject(int32_t sid, int32_t pid)
{
    sendFields(ACT_ADD_FRIEND_REJECT, {{"sid", sid}, {"pid", pid}});
}

void FriendProcessor::requestQueryFriendRequest()
{
    sendFields(ACT_QUERY_FRIEND_REQUEST);
}

void FriendProcessor::requestRemoveFriend(int32_t sid, int32_t pid)
{
    sendFields(ACT_REMOVE_FRIEND, {{"sid", sid}, {"pid", pid}});
}

void FriendProcessor::requestRemoveEnemy(int32_t sid, int32_t pid)
{
    sendFields(ACT_REMOVE_ENEMY, {{"sid", sid}, {"pid", pid}});
}

void FriendProcessor::requestRemoveFollow(int32_t sid, int32_t pid)
{
    sendFields(ACT_REMOVE_FOLLOW, {{"sid", sid}, {"pid", pid}});
}

void FriendProcessor::handleQueryFriend(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendInfoRes>(data);
    if (auto target = listener)
        target->onQueryFriend(record);
}

void FriendProcessor::handleQueryEnemy(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendInfoRes>(data);
    if (auto target = listener)
        target->onQueryEnemy(record);
}

void FriendProcessor::handleQueryFollow(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendInfoRes>(data);
    if (auto target = listener)
        target->onQueryFollow(record);
}

void FriendProcessor::handleSearchFriend(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendInfoRes>(data);
    if (auto target = listener)
        target->onSearchFriend(record);
}

void FriendProcessor::handleAddFriendRequest(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendInfo>(data);
    if (auto target = listener)
        target->onAddFriendRequest(record);
}

void FriendProcessor::handleFollowPlayer(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendInfo>(data);
    if (auto target = listener)
        target->onFollowPlayer(record);
}

void FriendProcessor::handleAddFriendConfirm(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendInfo>(data);
    if (auto target = listener)
        target->onAddFriendConfirm(record);
}

void FriendProcessor::handleAddFriendReject(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendInfo>(data);
    if (auto target = listener)
        target->onAddFriendReject(record);
}

void FriendProcessor::handleQueryFriendRequest(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendInfoRes>(data);
    if (auto target = listener)
        target->onQueryFriendRequest(record);
}

void FriendProcessor::handleRemoveFriend(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendRemoveInfo>(data);
    if (auto target = listener)
        target->onRemoveFriend(record);
}

void FriendProcessor::handleRemoveEnemy(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendRemoveInfo>(data);
    if (auto target = listener)
        target->onRemoveEnemy(record);
}

void FriendProcessor::handleRemoveFollow(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FriendRemoveInfo>(data);
    if (auto target = listener)
        target->onRemoveFollow(record);
}

}
