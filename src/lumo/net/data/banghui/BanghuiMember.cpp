#include "lumo/net/data/banghui/BanghuiMember.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BanghuiMember, ProtoObj,
    server_id, player_id, name, rank, level, arena_rank, total_contrib, last_login)

}
