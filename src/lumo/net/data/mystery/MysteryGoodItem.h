#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::mystery {

// One goods row of the secret shop; `state` 0 can still be exchanged.
class MysteryGoodItem : public ProtoObj {
public:
    int32_t id = 0;
    int32_t state = 0;
    int32_t itemId = 0;
    int32_t num = 0;
    int32_t costId = 0;
    int32_t costNum = 0;
    Value extra;

    LUMO_RECORD(MysteryGoodItem, "lumo.net.data.mystery")
};

}
