#include "lumo/net/data/banghui/Banghui.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(Banghui, ProtoObj,
    banghui_id, leader_server_id, leader_player_id, rank, level, name, leader_name, memberCount,
    applied, notice)

}
