#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// Non-zero when the day's month-card gold was given.
class MonthCardHuodongGainRes : public ProtoObj {
public:
    int32_t amount = 0;

    LUMO_RECORD(MonthCardHuodongGainRes, "lumo.net.data.huodong")
};

}
