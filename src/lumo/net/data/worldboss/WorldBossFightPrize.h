/*
 * Holds a quantity and a silver amount, two fields that WorldBossPaihangPrize also has.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::worldboss {

// The prize of one attack.
class WorldBossFightPrize : public ProtoObj {
public:
    int32_t quantity = 0;
    int32_t yinbi = 0;

    LUMO_RECORD(WorldBossFightPrize, "lumo.net.data.worldboss")
};

}
