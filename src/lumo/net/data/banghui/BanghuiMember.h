#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// One member of the player's guild, or one applicant.
class BanghuiMember : public ProtoObj {
public:
    int32_t server_id = 0;
    int32_t player_id = 0;
    std::optional<std::string> name;
    int32_t rank = 0; // Post code: 0 trainee, 1 leader, 2 deputy, 3 elite, 4 member.
    int32_t level = 0;
    int32_t arena_rank = 0;
    int32_t total_contrib = 0;
    int32_t last_login = 0;

    LUMO_RECORD(BanghuiMember, "lumo.net.data.banghui")
};

}
