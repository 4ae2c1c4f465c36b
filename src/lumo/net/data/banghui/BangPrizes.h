#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// The battle chests the guild holds for distribution.
class BangPrizes : public ProtoObj {
public:
    int32_t warPrizeCount = 0;

    LUMO_RECORD(BangPrizes, "lumo.net.data.banghui")
};

}
