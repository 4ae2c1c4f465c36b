#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::battle {

// The ranking prize of the previous day.
class BattlePaihangPrize : public ProtoObj {
public:
    int32_t yinbi = 0;
    int32_t yuanbao = 0;
    int32_t memberSize = 0;
    int32_t rank = 0;

    LUMO_RECORD(BattlePaihangPrize, "lumo.net.data.battle")
};

}
