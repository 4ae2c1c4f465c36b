/*
 * Lists the exchange's three integers, in header order.
 */
#include "lumo/net/data/arena/WorldPrizeRes.h"

namespace lumo::net::data::arena {

LUMO_RECORD_TABLE(WorldPrizeRes, ProtoObj, itemid, count, kuafuScore)

}
