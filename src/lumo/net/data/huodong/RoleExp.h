#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The experience one crew member gained.
class RoleExp : public ProtoObj {
public:
    int32_t role = 0;
    int32_t exp = 0;
    int32_t level_before = 0;
    int32_t level_after = 0;

    LUMO_RECORD(RoleExp, "lumo.net.data.huodong")
};

}
