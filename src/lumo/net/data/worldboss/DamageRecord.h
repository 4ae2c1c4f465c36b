/*
 * Identifies a player by server id and player id, with level, name and damage; rankings and the
 * summary embed it.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::worldboss {

// One player's damage to the boss.
class DamageRecord : public ProtoObj {
public:
    int32_t serverid = 0;
    int32_t playerid = 0;
    int32_t level = 0;
    int32_t damage = 0;
    std::optional<std::string> name;

    LUMO_RECORD(DamageRecord, "lumo.net.data.worldboss")
};

}
