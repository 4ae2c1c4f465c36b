/*
 * Declares a flat record of three integers.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The first-recharge state.
class FirstChargeRes : public ProtoObj {
public:
    int32_t charge = 0;
    // This and `yuanbaoFetched` are integers rather than flags, and both start at 0.
    int32_t libaoFetched = 0;
    int32_t yuanbaoFetched = 0;

    LUMO_RECORD(FirstChargeRes, "lumo.net.data.player")
};

}
