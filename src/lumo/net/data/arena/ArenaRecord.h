#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::arena {

// One player row of the arena panel.
class ArenaRecord : public ProtoObj {
public:
    int32_t serverid = 0;
    int32_t playerid = 0;
    std::optional<std::string> name;
    int32_t level = 0;
    double rank = NaN;
    ValueList faces = newValueList();
    ValueList attrs = newValueList();
    bool enemy = false; // This player beat the current player.
    int32_t mobid = 0;

    LUMO_RECORD(ArenaRecord, "lumo.net.data.arena")
};

}
