#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::idea::fb::protocol {

// One dungeon of the list.
class FBInfo : public net::data::ProtoObj {
public:
    int32_t id = 0;
    bool free = false;
    int32_t reTimes = 0; // Resets bought today.
    bool a = false; // Cleared: the next dungeon opens.
    bool re = false;

    LUMO_RECORD(FBInfo, "lumo.idea.fb.protocol")
};

}
