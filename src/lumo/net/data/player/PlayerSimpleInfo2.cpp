/*
 * Gives PlayerSimpleInfo2 its field table: the identity fields plus `canjuan_id`.
 */
#include "lumo/net/data/player/PlayerSimpleInfo2.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(PlayerSimpleInfo2, ProtoObj, sid, pid, name, level, faces, canjuan_id)

}
