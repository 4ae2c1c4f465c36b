#include "lumo/net/data/banghui/BangWarMember.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangWarMember, ProtoObj, server_id, player_id, face, name, arena_rank, level, ling)

}
