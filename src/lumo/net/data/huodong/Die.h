#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The dice board: one prize id per cell, -1 where a cell holds none.
class Die : public ProtoObj {
public:
    int32_t free = 0;
    int32_t pos = 0;
    ValueList choices = newValueList();

    LUMO_RECORD(Die, "lumo.net.data.huodong")
};

}
