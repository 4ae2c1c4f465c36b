#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SpiritData.h"

namespace lumo::net::data::player {

// The outcome of one practice; `spirit` is one shell here.
class SpiritLearnRes : public ProtoObj {
public:
    int32_t pos = 0;
    int32_t freeUsed = 0;
    int32_t gainSoul = 0;
    Ref<SpiritData> spirit = makeRecord<SpiritData>();

    LUMO_RECORD(SpiritLearnRes, "lumo.net.data.player")
};

}
