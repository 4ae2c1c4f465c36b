#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SimpleItemData.h"

namespace lumo::net::data::player {

// The uids of the pieces smelted, the materials and silver received.
class EquipSmeltRes : public ProtoObj {
public:
    ValueList equips = newValueList();
    RecordList<SimpleItemData> items;
    int32_t yinbi = 0;

    LUMO_RECORD(EquipSmeltRes, "lumo.net.data.player")
};

}
