/*
 * Wraps one list whose elements pair an item id with a quantity; it starts empty.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SimpleItemData.h"

namespace lumo::net::data::player {

// The gems and their counts.
class StoneBagData : public ProtoObj {
public:
    RecordList<SimpleItemData> items;

    LUMO_RECORD(StoneBagData, "lumo.net.data.player")
};

}
