#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/arena/ArenaRecord.h"

namespace lumo::net::data::arena {

// The ranked or cross-server arena panel.
class ArenaPanel : public ProtoObj {
public:
    double rank = NaN;
    int32_t score = 0;
    int32_t challenge = 0;
    int32_t level = 0;
    int32_t open = 0;
    ValueList attrs = newValueList(); // Encouragement bonuses: hp, attack, defence, mp.
    RecordList<ArenaRecord> showPlayers;
    RecordList<ArenaRecord> enemyPlayers;
    RecordList<ArenaRecord> challengePlayers;
    RecordList<ArenaRecord> weakPlayers;

    LUMO_RECORD(ArenaPanel, "lumo.net.data.arena")
};

}
