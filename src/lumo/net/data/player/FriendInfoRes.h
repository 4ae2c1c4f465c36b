#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/FriendInfo.h"

namespace lumo::net::data::player {

// The entries of one relation list, in the server's order.
class FriendInfoRes : public ProtoObj {
public:
    RecordList<FriendInfo> result;

    LUMO_RECORD(FriendInfoRes, "lumo.net.data.player")
};

}
