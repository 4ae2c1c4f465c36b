#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::arena {

// Energy purchases allowed and made today.
class BuyYiZhiRes : public ProtoObj {
public:
    int32_t total = 0;
    int32_t used = 0;

    LUMO_RECORD(BuyYiZhiRes, "lumo.net.data.arena")
};

}
