/*
 * Lists the two purchase counters, both 0 by default.
 */
#include "lumo/net/data/arena/BuyYiZhiRes.h"

namespace lumo::net::data::arena {

LUMO_RECORD_TABLE(BuyYiZhiRes, ProtoObj, total, used)

}
