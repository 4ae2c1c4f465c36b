#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// What the dice board has yielded.
class DieGain : public ProtoObj {
public:
    ValueList gains = newValueList();

    LUMO_RECORD(DieGain, "lumo.net.data.huodong")
};

}
