#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// Which of the two meals were taken, and the server's time in seconds.
class ChiJiRes : public ProtoObj {
public:
    ValueList eatUp = newValueList();
    int32_t nowTime = 0;

    LUMO_RECORD(ChiJiRes, "lumo.net.data.huodong")
};

}
