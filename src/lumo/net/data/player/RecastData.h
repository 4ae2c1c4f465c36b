#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// One forged attribute line of a piece of equipment.
class RecastData : public ProtoObj {
public:
    int32_t add = 0;
    std::optional<std::string> attr;
    int32_t addValue = 0;
    int32_t attrValue = 0;
    int32_t open = 0;

    LUMO_RECORD(RecastData, "lumo.net.data.player")
};

}
