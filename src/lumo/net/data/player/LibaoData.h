#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SimpleItemData.h"

namespace lumo::net::data::player {

// What opening a gift pack or boxes yielded.
class LibaoData : public ProtoObj {
public:
    RecordList<SimpleItemData> items;
    int32_t itemid = 0;

    LUMO_RECORD(LibaoData, "lumo.net.data.player")
};

}
