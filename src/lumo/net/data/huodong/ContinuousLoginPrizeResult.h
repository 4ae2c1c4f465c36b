/*
 * Pairs two integers with a dynamic value; `success` is an integer here, not a bool.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// One claimed continuous-login reward.
class ContinuousLoginPrizeResult : public ProtoObj {
public:
    int32_t days = 0;
    int32_t success = 0;
    Value gainInfo = nullptr;

    LUMO_RECORD(ContinuousLoginPrizeResult, "lumo.net.data.huodong")
};

}
