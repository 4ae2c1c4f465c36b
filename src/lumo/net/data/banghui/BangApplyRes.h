#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// The application state for one guild.
class BangApplyRes : public ProtoObj {
public:
    int32_t banghuiId = 0;
    int32_t applied = 0;

    LUMO_RECORD(BangApplyRes, "lumo.net.data.banghui")
};

}
