/*
 * Holds the rank with two currency amounts, a quantity, and `hunPoId` with its own count; all
 * start at zero.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::worldboss {

// The ranking prize.
class WorldBossPaihangPrize : public ProtoObj {
public:
    int32_t yinbi = 0;
    int32_t yuanbao = 0;
    int32_t quantity = 0;
    int32_t rank = 0;
    int32_t hunPoId = 0;
    int32_t hunPoCount = 0;

    LUMO_RECORD(WorldBossPaihangPrize, "lumo.net.data.worldboss")
};

}
