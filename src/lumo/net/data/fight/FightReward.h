/*
 * Carries the gains of a fight as five plain integers, which all start at 0.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::fight {

// What the player gained.
class FightReward : public ProtoObj {
public:
    int32_t weiwang = 0;
    int32_t exp = 0;
    int32_t meso = 0;
    int32_t itemid = 0;
    int32_t quantity = 0;

    LUMO_RECORD(FightReward, "lumo.net.data.fight")
};

}
