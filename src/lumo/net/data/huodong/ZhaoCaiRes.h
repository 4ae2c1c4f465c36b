#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The fortune draw's state.
class ZhaoCaiRes : public ProtoObj {
public:
    int32_t left = 0;
    int32_t cost = 0;
    int32_t endTime = 0;
    ValueList msg = newValueList();
    int32_t initTime = 0; // Set to the local millisecond clock on arrival.

    LUMO_RECORD(ZhaoCaiRes, "lumo.net.data.huodong")
};

}
