#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The outcome of experience cards used on a crew member.
class ExpCardUseRes : public ProtoObj {
public:
    int32_t roleId = 0;
    int32_t expAdd = 0;
    int32_t oldLevel = 0;
    int32_t curLevel = 0;

    LUMO_RECORD(ExpCardUseRes, "lumo.net.data.player")
};

}
