/*
 * Declares the listener for friend, enemy and follow replies. The callbacks fall into queries,
 * single relation changes and removals, and each group shares a record type.
 */
#pragma once

#include "lumo/net/client/listeners/IFriendListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* Relation lists are not stored in this class; the implementation hands the records to a data
   manager. */
class ModFriend : public runtime::Object, public net::client::listeners::IFriendListener {
public:
    std::string className() const override { return "lumo.game.mod::ModFriend"; }

    void onQueryFriend(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& record) override;
    void onQueryEnemy(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& record) override;
    void onQueryFollow(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& record) override;
    void onSearchFriend(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& record) override;
    /* This callback takes one FriendInfo, while onQueryFriendRequest takes a FriendInfoRes, so the
       two are not interchangeable despite their similar names. */
    void onAddFriendRequest(const runtime::Ref<lumo::net::data::player::FriendInfo>& record) override;
    void onFollowPlayer(const runtime::Ref<lumo::net::data::player::FriendInfo>& record) override;
    void onAddFriendConfirm(const runtime::Ref<lumo::net::data::player::FriendInfo>& record) override;
    void onAddFriendReject(const runtime::Ref<lumo::net::data::player::FriendInfo>& record) override;
    void onQueryFriendRequest(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& record) override;
    /* The removal callbacks share FriendRemoveInfo, so their signatures alone do not reveal a
       swapped implementation. */
    void onRemoveFriend(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& record) override;
    void onRemoveEnemy(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& record) override;
    void onRemoveFollow(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& record) override;};

}
