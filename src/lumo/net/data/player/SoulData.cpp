/*
 * Names the id and count fields in SoulData's record table.
 */
#include "lumo/net/data/player/SoulData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SoulData, ProtoObj, id, count)

}
