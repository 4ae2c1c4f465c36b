/*
 * Passes friend, enemy and follow replies to enYuanData, the one manager that serves them all.
 * Each handler traces its record and then calls the manager method of the same name, with no
 * filtering and no state kept here. Three record shapes are used: FriendInfoRes for queries and
 * searches, FriendInfo for a single relation change, and FriendRemoveInfo for removals.
 */
#include "lumo/game/mod/ModFriend.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/net/data/player/FriendRemoveInfo.h"
#include "lumo/ui/data/EnYuanDataManager.h"

namespace lumo::game::mod {

// Friend, enemy, follow, search and pending-request replies share one record type, so the callback
// is the only thing here that says which list the record belongs to.
void ModFriend::onQueryFriend(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& record)
{
    trace("ModFriend.onQueryFriend ", record);
    center()->enYuanData->onQueryFriend(record);
}

void ModFriend::onQueryEnemy(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& record)
{
    trace("ModFriend.onQueryEnemy ", record);
    center()->enYuanData->onQueryEnemy(record);
}

void ModFriend::onQueryFollow(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& record)
{
    trace("ModFriend.onQueryFollow ", record);
    center()->enYuanData->onQueryFollow(record);
}

// A search reply has its own manager method, which keeps its results apart from the reply to a
// friend-list query.
void ModFriend::onSearchFriend(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& record)
{
    trace("ModFriend.onSearchFriend ", record);
    center()->enYuanData->onSearchFriend(record);
}

// Request, confirm and reject arrive as separate callbacks with the same FriendInfo type. Keep the
// three manager calls matched to their callbacks, since a mix-up would not be caught by the
// compiler.
void ModFriend::onAddFriendRequest(const runtime::Ref<lumo::net::data::player::FriendInfo>& record)
{
    trace("ModFriend.onAddFriendRequest ", record);
    center()->enYuanData->onAddFriendRequest(record);
}

void ModFriend::onFollowPlayer(const runtime::Ref<lumo::net::data::player::FriendInfo>& record)
{
    trace("ModFriend.onFollowPlayer ", record);
    center()->enYuanData->onFollowPlayer(record);
}

void ModFriend::onAddFriendConfirm(const runtime::Ref<lumo::net::data::player::FriendInfo>& record)
{
    trace("ModFriend.onAddFriendConfirm ", record);
    center()->enYuanData->onAddFriendConfirm(record);
}

void ModFriend::onAddFriendReject(const runtime::Ref<lumo::net::data::player::FriendInfo>& record)
{
    trace("ModFriend.onAddFriendReject ", record);
    center()->enYuanData->onAddFriendReject(record);
}

// Takes the FriendInfoRes type of the queries, not the single FriendInfo that onAddFriendRequest
// receives.
void ModFriend::onQueryFriendRequest(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& record)
{
    trace("ModFriend.onQueryFriendRequest ", record);
    center()->enYuanData->onQueryFriendRequest(record);
}

// The three removal handlers differ only in the manager method called; the choice of list is made
// by that call, not by reading the record here.
void ModFriend::onRemoveFriend(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& record)
{
    trace("ModFriend.onRemoveFriend ", record);
    center()->enYuanData->onRemoveFriend(record);
}

void ModFriend::onRemoveEnemy(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& record)
{
    trace("ModFriend.onRemoveEnemy ", record);
    center()->enYuanData->onRemoveEnemy(record);
}

void ModFriend::onRemoveFollow(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& record)
{
    trace("ModFriend.onRemoveFollow ", record);
    center()->enYuanData->onRemoveFollow(record);
}

}
