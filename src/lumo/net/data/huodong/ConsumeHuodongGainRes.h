#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The key of what was taken.
class ConsumeHuodongGainRes : public ProtoObj {
public:
    int32_t amount = 0;

    LUMO_RECORD(ConsumeHuodongGainRes, "lumo.net.data.huodong")
};

}
