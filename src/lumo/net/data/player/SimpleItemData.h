#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// An item id with a count.
class SimpleItemData : public ProtoObj {
public:
    int32_t itemid = 0;
    int32_t quantity = 0;

    LUMO_RECORD(SimpleItemData, "lumo.net.data.player")
};

}
