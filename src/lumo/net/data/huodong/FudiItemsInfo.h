#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// One prize a dig can yield.
class FudiItemsInfo : public ProtoObj {
public:
    int32_t itemid = 0;
    int32_t quantity = 0;
    int32_t type = 0;
    int32_t weight = 0;

    LUMO_RECORD(FudiItemsInfo, "lumo.net.data.huodong")
};

}
