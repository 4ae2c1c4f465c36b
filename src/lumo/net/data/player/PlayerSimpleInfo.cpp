/*
 * Lists PlayerSimpleInfo's five fields for its record table, above ProtoObj.
 */
#include "lumo/net/data/player/PlayerSimpleInfo.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(PlayerSimpleInfo, ProtoObj, sid, pid, name, level, faces)

}
