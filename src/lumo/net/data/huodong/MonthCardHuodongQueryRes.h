/*
 * Carries the card's state as three integers and one flag; `value` is the flag, not an amount.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The month card state.
class MonthCardHuodongQueryRes : public ProtoObj {
public:
    int32_t remain = 0;
    int32_t consume = 0;
    int32_t amount = 0;
    bool value = false;

    LUMO_RECORD(MonthCardHuodongQueryRes, "lumo.net.data.huodong")
};

}
