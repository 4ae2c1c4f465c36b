#pragma once

#include "lumo/idea/fb/protocol/FBInfo.h"
#include "lumo/net/data/ProtoObj.h"

namespace lumo::idea::fb::protocol {

// The dungeon list, in the order of the list page's buttons.
class FBData : public net::data::ProtoObj {
public:
    int32_t count = 0;
    net::data::RecordList<FBInfo> fbs;

    LUMO_RECORD(FBData, "lumo.idea.fb.protocol")
};

}
