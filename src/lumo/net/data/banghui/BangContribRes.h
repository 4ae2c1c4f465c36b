/*
 * Carries contribution, level and experience together as integers, each 0 by default.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// The result of a construction.
class BangContribRes : public ProtoObj {
public:
    int32_t contrib = 0;
    int32_t level = 0;
    int32_t exp = 0;

    LUMO_RECORD(BangContribRes, "lumo.net.data.banghui")
};

}
