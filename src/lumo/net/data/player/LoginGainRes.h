#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// A sign-in day's new status.
class LoginGainRes : public ProtoObj {
public:
    int32_t day = 0;
    int32_t status = 0;

    LUMO_RECORD(LoginGainRes, "lumo.net.data.player")
};

}
