#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// One signed-up member.
class BangWarMember : public ProtoObj {
public:
    int32_t server_id = 0;
    int32_t player_id = 0;
    int32_t face = 0;
    std::optional<std::string> name;
    int32_t arena_rank = 0;
    int32_t level = 0;
    int32_t ling = 0;

    LUMO_RECORD(BangWarMember, "lumo.net.data.banghui")
};

}
