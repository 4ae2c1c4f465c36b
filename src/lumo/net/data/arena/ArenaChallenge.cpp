/*
 * Lists the single counter of the challenge record.
 */
#include "lumo/net/data/arena/ArenaChallenge.h"

namespace lumo::net::data::arena {

LUMO_RECORD_TABLE(ArenaChallenge, ProtoObj, remainCount)

}
