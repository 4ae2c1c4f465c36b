#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BangEvent.h"

namespace lumo::net::data::banghui {

// Today's construction state and the guild events.
class BangContribStatus : public ProtoObj {
public:
    int32_t contrib = 0;
    RecordList<BangEvent> events;

    LUMO_RECORD(BangContribStatus, "lumo.net.data.banghui")
};

}
