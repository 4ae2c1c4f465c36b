/*
 * Lists the fields of the row type that ArenaPanel's player lists hold.
 */
#include "lumo/net/data/arena/ArenaRecord.h"

namespace lumo::net::data::arena {

LUMO_RECORD_TABLE(ArenaRecord, ProtoObj, serverid, playerid, name, level, rank, faces, attrs, enemy, mobid)

}
