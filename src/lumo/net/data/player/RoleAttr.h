#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The four basic attributes of a role or of a bonus.
class RoleAttr : public ProtoObj {
public:
    int32_t hp = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t mp = 0;

    LUMO_RECORD(RoleAttr, "lumo.net.data.player")
};

}
