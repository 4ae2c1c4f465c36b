/*
 * Carries five integers after a draw, with `cost` and `nextCost` as two separate amounts.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The result of a fortune draw.
class ZhaoCaiResult : public ProtoObj {
public:
    int32_t left = 0;
    int32_t ybCount = 0;
    int32_t nextCost = 0;
    int32_t endTime = 0;
    int32_t cost = 0;

    LUMO_RECORD(ZhaoCaiResult, "lumo.net.data.huodong")
};

}
