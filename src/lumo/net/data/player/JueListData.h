/*
 * Declares a record whose only content is a list of JueData records.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/JueData.h"

namespace lumo::net::data::player {

// The crew's auras.
class JueListData : public ProtoObj {
public:
    // Each entry names its attribute in its own `attr`, which is optional and so can be absent.
    RecordList<JueData> juelist;

    LUMO_RECORD(JueListData, "lumo.net.data.player")
};

}
