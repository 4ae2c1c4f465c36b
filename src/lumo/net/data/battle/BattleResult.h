#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::battle {

// The defeat notice that ends a run.
class BattleResult : public ProtoObj {
public:
    int32_t gate = 0;
    int32_t star = 0;

    LUMO_RECORD(BattleResult, "lumo.net.data.battle")
};

}
