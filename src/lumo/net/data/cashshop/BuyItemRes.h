#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::cashshop {

// A cash shop purchase.
class BuyItemRes : public ProtoObj {
public:
    int32_t sn = 0;
    int32_t count = 0;
    int32_t itemid = 0;

    LUMO_RECORD(BuyItemRes, "lumo.net.data.cashshop")
};

}
