#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// Whether the continuous-login activity is offered.
class ContinuousLoginState : public ProtoObj {
public:
    int32_t available = 0;

    LUMO_RECORD(ContinuousLoginState, "lumo.net.data.huodong")
};

}
