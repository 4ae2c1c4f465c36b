#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SoulData.h"

namespace lumo::net::data::player {

// Every role the player owns, and the player's souls.
class RoleBagData : public ProtoObj {
public:
    RecordList<RoleData> roles;
    RecordList<SoulData> souls;

    LUMO_RECORD(RoleBagData, "lumo.net.data.player")
};

}
