#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/cashshop/RecruitHuodong.h"
#include "lumo/net/data/player/RoleData.h"

namespace lumo::net::data::cashshop {

// A recruit result with its activity bonus.
class RecruitRes : public ProtoObj {
public:
    int32_t item_id = 0;
    int32_t is_soul = 0;
    int32_t item_count = 0;
    Ref<player::RoleData> role; // No record until the reply carries one.
    Ref<RecruitHuodong> bonus = makeRecord<RecruitHuodong>();

    LUMO_RECORD(RecruitRes, "lumo.net.data.cashshop")
};

}
