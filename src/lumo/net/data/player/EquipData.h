#pragma once

#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/RecastData.h"

namespace lumo::net::data::player {

// An owned piece of equipment.
class EquipData : public ItemData {
public:
    int32_t strength = 0;
    int32_t jingLianLevel = 0;
    int32_t currJingLianValue = 0;
    ValueList stones = newValueList(); // Gem item ids by gem slot.
    RecordList<RecastData> recasts;

    LUMO_RECORD(EquipData, "lumo.net.data.player")
};

}
