#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// A random event found during the campaign.
class RandEventRes : public ProtoObj {
public:
    static constexpr int32_t T_ZHIDIAN = 1;
    static constexpr int32_t T_ITEM = 2;

    int32_t type = 0; // T_ZHIDIAN or T_ITEM.
    int32_t id = 0;
    int32_t num = 1; // One item unless the server says more.

    LUMO_RECORD(RandEventRes, "lumo.net.data.player")
};

}
