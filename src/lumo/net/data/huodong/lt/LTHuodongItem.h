#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong::lt {

// One item of a prize or cost list.
class LTHuodongItem : public ProtoObj {
public:
    int32_t itemId = 0;
    int32_t num = 0;
    Value extra;

    LUMO_RECORD(LTHuodongItem, "lumo.net.data.huodong.lt")
};

}
