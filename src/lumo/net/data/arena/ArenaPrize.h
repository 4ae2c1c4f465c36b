/*
 * Holds one exchange as three integers, each 0 until it is set.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::arena {

// An exchanged arena prize.
class ArenaPrize : public ProtoObj {
public:
    int32_t prizeId = 0;
    int32_t itemId = 0;
    int32_t itemCount = 0;

    LUMO_RECORD(ArenaPrize, "lumo.net.data.arena")
};

}
