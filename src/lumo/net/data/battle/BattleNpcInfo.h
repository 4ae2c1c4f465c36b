#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::battle {

// One opponent group of a gate.
class BattleNpcInfo : public ProtoObj {
public:
    int32_t role_id = 0;
    int32_t vs0 = 0;
    int32_t vs1 = 0;
    int32_t star = 0;

    LUMO_RECORD(BattleNpcInfo, "lumo.net.data.battle")
};

}
