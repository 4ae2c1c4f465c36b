/*
 * Registers the receiving member's full record and the consumed member's id.
 */
#include "lumo/net/data/player/RoleTransRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(RoleTransRes, ProtoObj, role, src_role_id)

}
