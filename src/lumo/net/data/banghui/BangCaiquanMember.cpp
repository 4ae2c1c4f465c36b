/*
 * Lists the fields of the record BangCaiquanStatus uses for both sides.
 */
#include "lumo/net/data/banghui/BangCaiquanMember.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangCaiquanMember, ProtoObj, server_id, player_id, rank, level, name, vip)

}
