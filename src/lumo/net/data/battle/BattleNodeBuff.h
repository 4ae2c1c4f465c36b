#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::battle {

// The bonus choice at a node.
class BattleNodeBuff : public ProtoObj {
public:
    int32_t gates = 0;
    int32_t currStars = 0;
    int32_t starsRemain = 0;
    int32_t hp = 0;
    int32_t mp = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t buff = 0;

    LUMO_RECORD(BattleNodeBuff, "lumo.net.data.battle")
};

}
