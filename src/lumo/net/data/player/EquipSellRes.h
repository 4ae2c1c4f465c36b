#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The uids of the pieces sold and the silver received.
class EquipSellRes : public ProtoObj {
public:
    ValueList equips = newValueList();
    int32_t yinbi = 0;

    LUMO_RECORD(EquipSellRes, "lumo.net.data.player")
};

}
