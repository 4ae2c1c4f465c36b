/*
 * Identifies the attacker by name alone, without the server and player ids that a DamageRecord
 * has.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::worldboss {

// One attack by some player.
class WorldBossAttackInfo : public ProtoObj {
public:
    std::optional<std::string> name;
    int32_t count = 0;
    int32_t hp = 0;
    int32_t damage = 0;

    LUMO_RECORD(WorldBossAttackInfo, "lumo.net.data.worldboss")
};

}
