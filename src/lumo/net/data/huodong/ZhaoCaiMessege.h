#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// One new rolling message of the fortune draw.
class ZhaoCaiMessege : public ProtoObj {
public:
    std::optional<std::string> msg;

    LUMO_RECORD(ZhaoCaiMessege, "lumo.net.data.huodong")
};

}
