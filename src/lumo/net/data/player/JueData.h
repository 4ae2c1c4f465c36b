#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// One aura: the attribute it raises ("hp", "mp", "atk", "def"), its level and vigour.
class JueData : public ProtoObj {
public:
    std::optional<std::string> attr;
    int32_t level = 0;
    int32_t vigour = 0;

    LUMO_RECORD(JueData, "lumo.net.data.player")
};

}
