#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// Seconds until the next stamina and energy points, and until both are full.
class TiliRecoverRes : public ProtoObj {
public:
    int32_t nextTiliInc = 0;
    int32_t tiliFullSec = 0;
    int32_t nextYizhiInc = 0;
    int32_t YizhiFullSec = 0;

    LUMO_RECORD(TiliRecoverRes, "lumo.net.data.player")
};

}
