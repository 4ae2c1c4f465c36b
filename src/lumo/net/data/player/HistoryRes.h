#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The handbook's collection history of one category (0 roles, 1 equipment, 2 skills).
class HistoryRes : public ProtoObj {
public:
    int32_t id = 0;
    ValueList self = newValueList();
    ValueList others = newValueList();

    LUMO_RECORD(HistoryRes, "lumo.net.data.player")
};

}
