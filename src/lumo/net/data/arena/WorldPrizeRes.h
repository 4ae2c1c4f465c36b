/*
 * Carries the outcome of one exchange as three integers, all 0 by default.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::arena {

// A cross-server prize exchange.
class WorldPrizeRes : public ProtoObj {
public:
    int32_t itemid = 0;
    int32_t count = 0;
    int32_t kuafuScore = 0;

    LUMO_RECORD(WorldPrizeRes, "lumo.net.data.arena")
};

}
