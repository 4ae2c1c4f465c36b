#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/EquipData.h"

namespace lumo::net::data::player {

// Every piece of equipment the player owns, worn or not.
class EquipBagData : public ProtoObj {
public:
    RecordList<EquipData> equips;

    LUMO_RECORD(EquipBagData, "lumo.net.data.player")
};

}
