/*
 * Declares a record whose only content is a list of owned items.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/ItemData.h"

namespace lumo::net::data::player {

// The item bag.
class ItemBagData : public ProtoObj {
public:
    // The element type is the base ItemData, so fields added by a subclass, such as `strength` of
    // EquipData, are not part of it.
    RecordList<ItemData> items;

    LUMO_RECORD(ItemBagData, "lumo.net.data.player")
};

}
