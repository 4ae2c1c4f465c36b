#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BangEvent.h"

namespace lumo::net::data::banghui {

// The guild's state in today's stage challenge.
class BangWarJoinStatus : public ProtoObj {
public:
    int32_t status = 0;
    int32_t time = 0;
    RecordList<BangEvent> events;
    ValueList attrs = newValueList(); // Tokens on health, attack, defence and mana.

    LUMO_RECORD(BangWarJoinStatus, "lumo.net.data.banghui")
};

}
