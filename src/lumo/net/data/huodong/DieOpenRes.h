/*
 * Carries one integer, the remaining count, which starts at 0.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// Free dice rolls left.
class DieOpenRes : public ProtoObj {
public:
    int32_t free = 0;

    LUMO_RECORD(DieOpenRes, "lumo.net.data.huodong")
};

}
