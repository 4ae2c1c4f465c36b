/*
 * Lists the score fields; an unset rank is NaN, unequal even to itself.
 */
#include "lumo/net/data/arena/ArenaScore.h"

namespace lumo::net::data::arena {

LUMO_RECORD_TABLE(ArenaScore, ProtoObj, challenge, score, kuafuScore, rank, remain, gainedPrize)

}
