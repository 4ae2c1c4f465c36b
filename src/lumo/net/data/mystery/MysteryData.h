#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/mystery/MysteryGoodItem.h"

namespace lumo::net::data::mystery {

// The secret shop's state.
class MysteryData : public ProtoObj {
public:
    int32_t freeNum = 0;
    int32_t yuanBaoNum = 0;
    double nextFreeTime = NaN; // Milliseconds until the next automatic refresh.
    int32_t constYuanbao = 0;
    RecordList<MysteryGoodItem> goods;

    LUMO_RECORD(MysteryData, "lumo.net.data.mystery")
};

}
