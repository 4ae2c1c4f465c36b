#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The reward of a ship care; item id 0 means none.
class CanBaiItem : public ProtoObj {
public:
    int32_t itemid = 0;
    int32_t quantity = 0;

    LUMO_RECORD(CanBaiItem, "lumo.net.data.huodong")
};

}
