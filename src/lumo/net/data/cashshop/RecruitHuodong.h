#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SimpleItemData.h"

namespace lumo::net::data::cashshop {

// The extra items of a recruit activity.
class RecruitHuodong : public ProtoObj {
public:
    RecordList<player::SimpleItemData> items;
    int32_t pos = 0;

    LUMO_RECORD(RecruitHuodong, "lumo.net.data.cashshop")
};

}
