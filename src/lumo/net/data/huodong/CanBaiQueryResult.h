/*
 * Carries the care state as two integers and a flag that starts as false.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The daily ship care state.
class CanBaiQueryResult : public ProtoObj {
public:
    int32_t id = 0;
    int32_t days = 0;
    bool can = false;

    LUMO_RECORD(CanBaiQueryResult, "lumo.net.data.huodong")
};

}
