#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The result of a stakes play.
class CaiQuanDoResult : public ProtoObj {
public:
    int32_t rand = 0;
    bool success = false;

    LUMO_RECORD(CaiQuanDoResult, "lumo.net.data.huodong")
};

}
