/*
 * Declares a record whose only content is a list of LTHuodongData records.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/lt/LTHuodongData.h"

namespace lumo::net::data::huodong::lt {

// The running limited-time events.
class LTHuodongRes : public ProtoObj {
public:
    RecordList<LTHuodongData> huodongs;

    // The string is the enclosing namespace written with dots in place of `::`.
    LUMO_RECORD(LTHuodongRes, "lumo.net.data.huodong.lt")
};

}
