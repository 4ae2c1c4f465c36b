#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// A level reward claimed or a VIP pack bought.
class LevelPrizeGainRes : public ProtoObj {
public:
    int32_t level = 0;
    bool suc = false;

    LUMO_RECORD(LevelPrizeGainRes, "lumo.net.data.huodong")
};

}
