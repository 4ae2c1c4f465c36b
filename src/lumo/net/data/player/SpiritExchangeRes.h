#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SpiritData.h"

namespace lumo::net::data::player {

// The balance after an exchange, and the shell received.
class SpiritExchangeRes : public ProtoObj {
public:
    int32_t soul = 0;
    Ref<SpiritData> spirit = makeRecord<SpiritData>();

    LUMO_RECORD(SpiritExchangeRes, "lumo.net.data.player")
};

}
