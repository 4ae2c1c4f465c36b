/*
 * Declares twelve action codes for the friends module and one request method to go with each. The
 * requests take three forms: queries without arguments, a search by string, and actions aimed at
 * one player given as a sid and pid pair.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The friends module: friends, enemies and follows, searching and the friend-request handshake.
class FriendProcessor : public ModuleProcessor<listeners::IFriendListener> {
public:
    // These codes run from 1 to 12 without a gap, and no two share a number, which must stay so
    // because the number is what tells one action of the module from another.
    static constexpr int32_t ACT_QUERY_FRIEND = 1;
    static constexpr int32_t ACT_QUERY_ENEMY = 2;
    static constexpr int32_t ACT_QUERY_FOLLOW = 3;
    static constexpr int32_t ACT_SEARCH_FRIEND = 4;
    static constexpr int32_t ACT_ADD_FRIEND_REQUEST = 5;
    static constexpr int32_t ACT_FOLLOW_PLAYER = 6;
    static constexpr int32_t ACT_ADD_FRIEND_CONFIRM = 7;
    static constexpr int32_t ACT_ADD_FRIEND_REJECT = 8;
    static constexpr int32_t ACT_QUERY_FRIEND_REQUEST = 9;
    static constexpr int32_t ACT_REMOVE_FRIEND = 10;
    static constexpr int32_t ACT_REMOVE_ENEMY = 11;
    static constexpr int32_t ACT_REMOVE_FOLLOW = 12;

    FriendProcessor();

    std::string className() const override { return "lumo.net.client.handlers::FriendProcessor"; }
    void onInit() override;

    void requestQueryFriend();
    void requestQueryEnemy();
    void requestQueryFollow();
    void requestSearchFriend(const std::string& s);
    // Both arguments are int32_t, so a swapped pair still compiles; the order is sid, then pid, in
    // this and the other methods that take the pair.
    void requestAddFriend(int32_t sid, int32_t pid);
    void requestFollowPlayer(int32_t sid, int32_t pid);
    void requestAddFriendConfirm(int32_t sid, int32_t pid);
    void requestAddFriendReject(int32_t sid, int32_t pid);
    void requestQueryFriendRequest();
    void requestRemoveFriend(int32_t sid, int32_t pid);
    void requestRemoveEnemy(int32_t sid, int32_t pid);
    void requestRemoveFollow(int32_t sid, int32_t pid);

};

}
