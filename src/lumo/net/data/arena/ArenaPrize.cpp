/*
 * Lists the three integer fields of an exchanged prize.
 */
#include "lumo/net/data/arena/ArenaPrize.h"

namespace lumo::net::data::arena {

LUMO_RECORD_TABLE(ArenaPrize, ProtoObj, prizeId, itemId, itemCount)

}
