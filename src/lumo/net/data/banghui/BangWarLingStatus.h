#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BangEvent.h"

namespace lumo::net::data::banghui {

// The guild's battle tokens.
class BangWarLingStatus : public ProtoObj {
public:
    int32_t hp = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t mp = 0;
    RecordList<BangEvent> events;

    LUMO_RECORD(BangWarLingStatus, "lumo.net.data.banghui")
};

}
