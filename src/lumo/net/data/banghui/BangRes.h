#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// A single value reply of the guild module.
class BangRes : public ProtoObj {
public:
    int32_t value = 0;

    LUMO_RECORD(BangRes, "lumo.net.data.banghui")
};

}
