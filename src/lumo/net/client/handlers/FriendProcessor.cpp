/*
 * Sends the friend, enemy and follow messages and routes each reply to its own method of
 * IFriendListener. Three data classes cover the twelve replies: FriendInfoRes for the queries and
 * the search, FriendInfo for adding, following, confirming and rejecting, and FriendRemoveInfo for
 * the removals. Because the classes are shared, the action code alone says which relation a reply
 * is about.
 */
#include "lumo/net/client/handlers/FriendProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IFriendListener.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/net/data/player/FriendRemoveInfo.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::FriendInfo;
using lumo::net::data::player::FriendInfoRes;
using lumo::net::data::player::FriendRemoveInfo;

// The module code is MOD_SNS, so a search for a code named after the class will not find it.
FriendProcessor::FriendProcessor()
    : ModuleProcessor(ModuleCodes::MOD_SNS)
{
}

void FriendProcessor::onInit()
{
    reply<FriendInfoRes>(ACT_QUERY_FRIEND, &listeners::IFriendListener::onQueryFriend);
    reply<FriendInfoRes>(ACT_QUERY_ENEMY, &listeners::IFriendListener::onQueryEnemy);
    reply<FriendInfoRes>(ACT_QUERY_FOLLOW, &listeners::IFriendListener::onQueryFollow);
    reply<FriendInfoRes>(ACT_SEARCH_FRIEND, &listeners::IFriendListener::onSearchFriend);
    reply<FriendInfo>(ACT_ADD_FRIEND_REQUEST, &listeners::IFriendListener::onAddFriendRequest);
    reply<FriendInfo>(ACT_FOLLOW_PLAYER, &listeners::IFriendListener::onFollowPlayer);
    reply<FriendInfo>(ACT_ADD_FRIEND_CONFIRM, &listeners::IFriendListener::onAddFriendConfirm);
    reply<FriendInfo>(ACT_ADD_FRIEND_REJECT, &listeners::IFriendListener::onAddFriendReject);
    // Pending requests arrive as FriendInfoRes, like the friend list itself, although the
    // neighbouring confirm and reject replies carry a single FriendInfo.
    reply<FriendInfoRes>(ACT_QUERY_FRIEND_REQUEST, &listeners::IFriendListener::onQueryFriendRequest);
    reply<FriendRemoveInfo>(ACT_REMOVE_FRIEND, &listeners::IFriendListener::onRemoveFriend);
    reply<FriendRemoveInfo>(ACT_REMOVE_ENEMY, &listeners::IFriendListener::onRemoveEnemy);
    reply<FriendRemoveInfo>(ACT_REMOVE_FOLLOW, &listeners::IFriendListener::onRemoveFollow);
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

// The text goes out unchanged under the key "s"; an empty string is sent too, not stopped here.
void FriendProcessor::requestSearchFriend(const std::string& s)
{
    sendFields(ACT_SEARCH_FRIEND, {{"s", s}});
}

// A player is addressed by sid and pid together, here and in the other requests that target one
// player. Both are int32_t, so swapping them compiles but sends each under the wrong key.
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

// The three removals have identical fields, so the action code is all that decides which list is
// changed.
void FriendProcessor::requestRemoveFollow(int32_t sid, int32_t pid)
{
    sendFields(ACT_REMOVE_FOLLOW, {{"sid", sid}, {"pid", pid}});
}

}
