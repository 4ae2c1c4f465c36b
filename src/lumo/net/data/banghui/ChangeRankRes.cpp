#include "lumo/net/data/banghui/ChangeRankRes.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(ChangeRankRes, ProtoObj, server_id, player_id, rank)

}
