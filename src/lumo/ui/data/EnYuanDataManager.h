#pragma once

#include <cstdint>
#include <string>

#include "lumo/game/dataCenter/DataKey.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

// The friend module's replies: whole lists pushed on, single players patched into the stored lists.
class EnYuanDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::EnYuanDataManager";
    std::string className() const override { return NAME; }
    void onQueryFriend(const runtime::Value& record);
    void onQueryEnemy(const runtime::Value& record);
    void onQueryFollow(const runtime::Value& record);
    void onSearchFriend(const runtime::Value& record);
    void onAddFriendRequest(const runtime::Value& record);
    void onFollowPlayer(const runtime::Value& record);
    void onAddFriendConfirm(const runtime::Value& record);
    void onAddFriendReject(const runtime::Value& record);
    void onQueryFriendRequest(const runtime::Value& record);
    void onRemoveFriend(const runtime::Value& record);
    void onRemoveEnemy(const runtime::Value& record);
    void onRemoveFollow(const runtime::Value& record);


    // Patch the stored list of a key with one player and push it again; a key with nothing
    // stored is left alone.
    void addInfo(const game::dataCenter::DataKey<runtime::Value>& key, const runtime::Value& record);
    void removeInfo(const game::dataCenter::DataKey<runtime::Value>& key, const runtime::Value& record);
};

}
