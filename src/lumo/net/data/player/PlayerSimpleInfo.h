#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// A short player identity.
class PlayerSimpleInfo : public ProtoObj {
public:
    int32_t sid = 0;
    int32_t pid = 0;
    std::optional<std::string> name;
    int32_t level = 0;
    std::optional<std::string> faces; // Face ids of the line-up, comma separated.

    LUMO_RECORD(PlayerSimpleInfo, "lumo.net.data.player")
};

}
