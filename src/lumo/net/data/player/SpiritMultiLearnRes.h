#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SpiritData.h"

namespace lumo::net::data::player {

// The outcome of ten practices; `spirit` is a list here.
class SpiritMultiLearnRes : public ProtoObj {
public:
    int32_t pos = 0;
    int32_t freeUsed = 0;
    int32_t gainSoul = 0;
    RecordList<SpiritData> spirit;

    LUMO_RECORD(SpiritMultiLearnRes, "lumo.net.data.player")
};

}
