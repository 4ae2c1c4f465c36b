#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The address of a removed relation entry.
class FriendRemoveInfo : public ProtoObj {
public:
    int32_t sid = 0;
    int32_t pid = 0;

    LUMO_RECORD(FriendRemoveInfo, "lumo.net.data.player")
};

}
