#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// Digs used today at one site.
class FudiGainInfo : public ProtoObj {
public:
    int32_t fudiId = 0;
    int32_t gained = 0;

    LUMO_RECORD(FudiGainInfo, "lumo.net.data.huodong")
};

}
