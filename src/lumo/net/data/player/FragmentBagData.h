#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SoulData.h"

namespace lumo::net::data::player {

// The equipment fragments and their counts.
class FragmentBagData : public ProtoObj {
public:
    RecordList<SoulData> fragments;

    LUMO_RECORD(FragmentBagData, "lumo.net.data.player")
};

}
