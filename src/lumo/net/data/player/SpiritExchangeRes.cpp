/*
 * Registers the remaining balance and the single shell received in exchange.
 */
#include "lumo/net/data/player/SpiritExchangeRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SpiritExchangeRes, ProtoObj, soul, spirit)

}
