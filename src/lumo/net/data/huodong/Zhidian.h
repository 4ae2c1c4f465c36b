/*
 * Describes one entry by its id, an experience amount and a time.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// One coaching entry.
class Zhidian : public ProtoObj {
public:
    int32_t id = 0;
    int32_t exp = 0;
    int32_t time = 0;

    LUMO_RECORD(Zhidian, "lumo.net.data.huodong")
};

}
