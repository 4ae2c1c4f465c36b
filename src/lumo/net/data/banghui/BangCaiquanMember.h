/*
 * Describes one duelist; BangCaiquanStatus holds two of these.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// One side of a guild duel.
class BangCaiquanMember : public ProtoObj {
public:
    int32_t server_id = 0;
    int32_t player_id = 0;
    int32_t rank = 0;
    int32_t level = 0;
    // No value here is distinct from an empty name.
    std::optional<std::string> name;
    int32_t vip = 0;

    LUMO_RECORD(BangCaiquanMember, "lumo.net.data.banghui")
};

}
