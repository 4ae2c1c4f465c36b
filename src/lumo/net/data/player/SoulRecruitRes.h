/*
 * Joins a soul id and count with a full RoleData for the member, which starts as a default record.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/RoleData.h"

namespace lumo::net::data::player {

// A member recruited with its souls.
class SoulRecruitRes : public ProtoObj {
public:
    int32_t soul_id = 0;
    int32_t soul_count = 0;
    Ref<RoleData> role = makeRecord<RoleData>();

    LUMO_RECORD(SoulRecruitRes, "lumo.net.data.player")
};

}
