#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::arena {

// The arena score and the prizes already exchanged.
class ArenaScore : public ProtoObj {
public:
    int32_t challenge = 0;
    int32_t score = 0;
    int32_t kuafuScore = 0;
    double rank = NaN;
    int32_t remain = 0;
    ValueList gainedPrize = newValueList();

    LUMO_RECORD(ArenaScore, "lumo.net.data.arena")
};

}
