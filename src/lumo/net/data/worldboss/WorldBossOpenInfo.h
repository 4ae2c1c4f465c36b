/*
 * Carries `sec` and `totalSec`, the boss level and two optional names; a name that was not filled
 * stays unset, not empty.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::worldboss {

// The boss cell's state between events.
class WorldBossOpenInfo : public ProtoObj {
public:
    int32_t sec = 0;
    std::optional<std::string> top3Name;
    int32_t totalSec = 0;
    std::optional<std::string> lastHitName;
    int32_t bossLevel = 0;
    int32_t tuoguan = 0;

    LUMO_RECORD(WorldBossOpenInfo, "lumo.net.data.worldboss")
};

}
