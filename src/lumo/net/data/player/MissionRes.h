/*
 * Declares one record with room for several kinds of reward side by side.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/RoleExpGain.h"

namespace lumo::net::data::player {

// One reward entry of a quick battle.
class MissionRes : public ProtoObj {
public:
    // No field says which kind of reward the entry carries; integers that are not filled in stay
    // 0.
    int32_t weiwang = 0;
    int32_t yinbi = 0;
    RecordList<RoleExpGain> expGains;
    int32_t itemid = 0;
    int32_t quantity = 0;

    LUMO_RECORD(MissionRes, "lumo.net.data.player")
};

}
