#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// One sign-in status per day of the cycle.
class DailyLoginRes : public ProtoObj {
public:
    ValueList loginStat = newValueList();

    LUMO_RECORD(DailyLoginRes, "lumo.net.data.player")
};

}
