/*
 * Wraps a list of events and stores no type itself; each BangEvent carries its own.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BangEvent.h"

namespace lumo::net::data::banghui {

// Guild events of one type.
class BangEvents : public ProtoObj {
public:
    RecordList<BangEvent> events;

    LUMO_RECORD(BangEvents, "lumo.net.data.banghui")
};

}
