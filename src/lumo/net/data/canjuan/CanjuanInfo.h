#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::canjuan {

// One fragment of a skill with the count held.
class CanjuanInfo : public ProtoObj {
public:
    int32_t id = 0;
    int32_t count = 0;

    LUMO_RECORD(CanjuanInfo, "lumo.net.data.canjuan")
};

}
