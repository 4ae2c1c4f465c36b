#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the friends module.
class IFriendListener {
public:
    virtual ~IFriendListener() = default;

    virtual void onQueryFriend(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) = 0;
    virtual void onQueryEnemy(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) = 0;
    virtual void onQueryFollow(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) = 0;
    virtual void onSearchFriend(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) = 0;
    virtual void onAddFriendRequest(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) = 0;
    virtual void onFollowPlayer(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) = 0;
    virtual void onAddFriendConfirm(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) = 0;
    virtual void onAddFriendReject(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) = 0;
    virtual void onQueryFriendRequest(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) = 0;
    virtual void onRemoveFriend(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& data) = 0;
    virtual void onRemoveEnemy(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& data) = 0;
    virtual void onRemoveFollow(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& data) = 0;
};

}
