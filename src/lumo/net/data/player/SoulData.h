#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// An equipment fragment or role soul id with a count.
class SoulData : public ProtoObj {
public:
    int32_t id = 0;
    int32_t count = 0;

    LUMO_RECORD(SoulData, "lumo.net.data.player")
};

}
