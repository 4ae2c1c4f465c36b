#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::arena {

// The result of an arena challenge.
class ArenaFightResult : public ProtoObj {
public:
    bool win = false;
    int32_t challenge = 0;
    double rank = NaN;

    LUMO_RECORD(ArenaFightResult, "lumo.net.data.arena")
};

}
