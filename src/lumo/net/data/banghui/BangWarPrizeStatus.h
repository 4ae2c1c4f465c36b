#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BangEvent.h"

namespace lumo::net::data::banghui {

// The result and prize state of today's challenge.
class BangWarPrizeStatus : public ProtoObj {
public:
    int32_t round = 0;
    int32_t prizeGained = 0;
    int32_t time = 0;
    RecordList<BangEvent> events;

    LUMO_RECORD(BangWarPrizeStatus, "lumo.net.data.banghui")
};

}
