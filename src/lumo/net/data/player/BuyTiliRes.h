#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// Stamina purchases allowed and made.
class BuyTiliRes : public ProtoObj {
public:
    int32_t total = 0;
    int32_t used = 0;

    LUMO_RECORD(BuyTiliRes, "lumo.net.data.player")
};

}
