#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::canjuan {

// The outcome of a robbery; `win` 1 is success, anything else failure.
class CanjuanRobRes : public ProtoObj {
public:
    int32_t win = 0;
    int32_t canjuan_id = 0;

    LUMO_RECORD(CanjuanRobRes, "lumo.net.data.canjuan")
};

}
