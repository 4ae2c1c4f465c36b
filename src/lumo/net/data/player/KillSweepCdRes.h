#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The quick-battle cool-down after buying it off.
class KillSweepCdRes : public ProtoObj {
public:
    int32_t cd = 0;

    LUMO_RECORD(KillSweepCdRes, "lumo.net.data.player")
};

}
