/*
 * Lists the fight result's fields; rank starts as NaN, not zero.
 */
#include "lumo/net/data/arena/ArenaFightResult.h"

namespace lumo::net::data::arena {

LUMO_RECORD_TABLE(ArenaFightResult, ProtoObj, win, challenge, rank)

}
