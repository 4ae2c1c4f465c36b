/*
 * Carries the balance alone; SpiritExchangeRes sends `soul` together with a shell.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The exchange-currency balance.
class SpiritSoulRes : public ProtoObj {
public:
    int32_t soul = 0;

    LUMO_RECORD(SpiritSoulRes, "lumo.net.data.player")
};

}
