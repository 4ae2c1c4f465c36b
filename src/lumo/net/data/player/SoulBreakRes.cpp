/*
 * Lists the member id, new tier and realm fields for SoulBreakRes.
 */
#include "lumo/net/data/player/SoulBreakRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SoulBreakRes, ProtoObj,
    role_id, cengci, realm_Num, realm_Lv, cur_realm, next_realm, grow_realm, limit_realm)

}
