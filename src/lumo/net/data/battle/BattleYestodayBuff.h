#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::battle {

// The starting bonus earned yesterday.
class BattleYestodayBuff : public ProtoObj {
public:
    int32_t yestodayStars = 0;
    int32_t buffValue = 0;

    LUMO_RECORD(BattleYestodayBuff, "lumo.net.data.battle")
};

}
