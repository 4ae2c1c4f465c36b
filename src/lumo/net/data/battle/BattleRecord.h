#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::battle {

// One entry of a trial ranking list.
class BattleRecord : public ProtoObj {
public:
    int32_t serverid = 0;
    int32_t playerid = 0;
    int32_t level = 0;
    int32_t gates = 0;
    int32_t stars = 0;
    int32_t paihangCount = 0;
    std::optional<std::string> name;

    LUMO_RECORD(BattleRecord, "lumo.net.data.battle")
};

}
