#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The entries of one collection.
class CollectData : public ProtoObj {
public:
    ValueList collects = newValueList();

    LUMO_RECORD(CollectData, "lumo.net.data.player")
};

}
