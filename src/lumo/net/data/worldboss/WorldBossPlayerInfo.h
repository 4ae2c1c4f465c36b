#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::worldboss {

// The player's state on entering the boss fight page.
class WorldBossPlayerInfo : public ProtoObj {
public:
    int32_t cd = 0;
    int32_t count = 0;
    int32_t buyCount = 0;
    int32_t totalDamage = 0;
    int32_t bossMaxHp = 0;
    int32_t bossCurHp = 0;

    LUMO_RECORD(WorldBossPlayerInfo, "lumo.net.data.worldboss")
};

}
