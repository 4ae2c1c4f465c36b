#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::battle {

// One item prize.
class BattlePrizeItem : public ProtoObj {
public:
    int32_t itemid = 0;
    int32_t quantity = 0;

    LUMO_RECORD(BattlePrizeItem, "lumo.net.data.battle")
};

}
