/*
 * Carries the event id, an index and the prizes as LTHuodongItem records.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/lt/LTHuodongItem.h"

namespace lumo::net::data::huodong::lt {

// The result of taking a limited-time prize.
class LTHuodongGainRes : public ProtoObj {
public:
    int32_t id = 0;
    // Separate from `result`; both start as false.
    bool ret = false;
    bool result = false;
    int32_t index = 0;
    RecordList<LTHuodongItem> prizes;

    LUMO_RECORD(LTHuodongGainRes, "lumo.net.data.huodong.lt")
};

}
