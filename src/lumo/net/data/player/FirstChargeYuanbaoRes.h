/*
 * Declares a record of one integer, unrelated by inheritance to FirstChargeRes, which has a
 * `charge` of its own.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The first-recharge gold granted.
class FirstChargeYuanbaoRes : public ProtoObj {
public:
    int32_t charge = 0;

    LUMO_RECORD(FirstChargeYuanbaoRes, "lumo.net.data.player")
};

}
