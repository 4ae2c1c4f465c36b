#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong::cz {

// The result of taking a recharge rebate.
class CzHuodongGainRes : public ProtoObj {
public:
    int32_t chargeTotal = 0;
    bool success = false;
    Value resultGainInfo = nullptr;

    LUMO_RECORD(CzHuodongGainRes, "lumo.net.data.huodong.cz")
};

}
