#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// Experience gained by one crew member in a quick battle.
class RoleExpGain : public ProtoObj {
public:
    int32_t role = 0;
    int32_t exp = 0;

    LUMO_RECORD(RoleExpGain, "lumo.net.data.player")
};

}
