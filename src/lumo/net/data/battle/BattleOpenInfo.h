#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::battle {

// The trial tower's entry cell.
class BattleOpenInfo : public ProtoObj {
public:
    int32_t enter = 0;
    int32_t gates = 0;
    int32_t stars = 0;
    int32_t paihang = 0;

    LUMO_RECORD(BattleOpenInfo, "lumo.net.data.battle")
};

}
