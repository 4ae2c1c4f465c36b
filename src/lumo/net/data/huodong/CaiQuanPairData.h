#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// One stake pair: what is staked and what may be won.
class CaiQuanPairData : public ProtoObj {
public:
    int32_t fromId = 0;
    int32_t fromCount = 0;
    int32_t toId = 0;
    int32_t toCount = 0;

    LUMO_RECORD(CaiQuanPairData, "lumo.net.data.huodong")
};

}
