#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The levels whose reward was claimed, or whose VIP pack was bought.
class LevelPrizeQueryRes : public ProtoObj {
public:
    ValueList levels = newValueList();

    LUMO_RECORD(LevelPrizeQueryRes, "lumo.net.data.huodong")
};

}
