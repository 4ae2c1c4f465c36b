#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// A member's seclusion training and its running time in seconds.
class RoleBiguanRes : public ProtoObj {
public:
    int32_t roleId = 0;
    int32_t delay = 0;

    LUMO_RECORD(RoleBiguanRes, "lumo.net.data.player")
};

}
