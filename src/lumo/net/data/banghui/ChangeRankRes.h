#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// A member whose post changed, and the new post.
class ChangeRankRes : public ProtoObj {
public:
    int32_t server_id = 0;
    int32_t player_id = 0;
    int32_t rank = 0;

    LUMO_RECORD(ChangeRankRes, "lumo.net.data.banghui")
};

}
