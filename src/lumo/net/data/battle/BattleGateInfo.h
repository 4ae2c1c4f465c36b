#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/battle/BattleNpcInfo.h"

namespace lumo::net::data::battle {

// The current gate of a trial run.
class BattleGateInfo : public ProtoObj {
public:
    int32_t enter = 0;
    int32_t maxGates = 0;
    int32_t maxStars = 0;
    int32_t currGates = 0;
    int32_t currStars = 0;
    int32_t starsRemain = 0;
    int32_t historyStars = 0;
    int32_t hp = 0;
    int32_t mp = 0;
    int32_t atk = 0;
    int32_t def = 0;
    RecordList<BattleNpcInfo> npclist;

    LUMO_RECORD(BattleGateInfo, "lumo.net.data.battle")
};

}
