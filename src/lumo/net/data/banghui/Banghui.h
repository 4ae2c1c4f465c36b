#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// One guild in a list.
class Banghui : public ProtoObj {
public:
    int32_t banghui_id = 0;
    int32_t leader_server_id = 0;
    int32_t leader_player_id = 0;
    int32_t rank = 0;
    int32_t level = 0;
    std::optional<std::string> name;
    std::optional<std::string> leader_name;
    int32_t memberCount = 0;
    int32_t applied = 0;
    std::optional<std::string> notice;

    LUMO_RECORD(Banghui, "lumo.net.data.banghui")
};

}
