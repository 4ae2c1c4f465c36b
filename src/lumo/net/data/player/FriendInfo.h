#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// One player of a relation list, keyed by `server_id` and `player_id`.
class FriendInfo : public ProtoObj {
public:
    static constexpr int32_t NORMAL = 1;
    static constexpr int32_t ARENA = 2;
    static constexpr int32_t OTHER = 3;

    int32_t server_id = 0;
    int32_t player_id = 0;
    std::optional<std::string> name;
    int32_t level = 0;
    int32_t type = 0; // NORMAL, ARENA or OTHER.

    LUMO_RECORD(FriendInfo, "lumo.net.data.player")
};

}
