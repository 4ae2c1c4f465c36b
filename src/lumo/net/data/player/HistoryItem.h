#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// One new handbook history entry.
class HistoryItem : public ProtoObj {
public:
    int32_t itemid = 0;
    int32_t from = 0;

    LUMO_RECORD(HistoryItem, "lumo.net.data.player")
};

}
