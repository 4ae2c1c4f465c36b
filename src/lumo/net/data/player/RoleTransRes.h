#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/RoleData.h"

namespace lumo::net::data::player {

// The receiving member after an experience transfer, and the consumed member.
class RoleTransRes : public ProtoObj {
public:
    Ref<RoleData> role = makeRecord<RoleData>();
    int32_t src_role_id = 0;

    LUMO_RECORD(RoleTransRes, "lumo.net.data.player")
};

}
