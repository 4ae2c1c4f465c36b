#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong::cz {

// The recharge rebate state, with the activity description when asked for.
class CzHuodongQueryRes : public ProtoObj {
public:
    int32_t huoDongId = 0;
    int32_t chargeTotal = 0;
    Value resultGainInfo;
    Value resource;

    LUMO_RECORD(CzHuodongQueryRes, "lumo.net.data.huodong.cz")
};

}
