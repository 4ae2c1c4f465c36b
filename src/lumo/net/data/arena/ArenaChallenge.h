#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::arena {

// Challenges left after a challenge token was used.
class ArenaChallenge : public ProtoObj {
public:
    int32_t remainCount = 0;

    LUMO_RECORD(ArenaChallenge, "lumo.net.data.arena")
};

}
