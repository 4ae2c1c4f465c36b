#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// The prize of the stage challenge.
class BangWarPrize : public ProtoObj {
public:
    int32_t total = 0;
    int32_t gain = 0;
    int32_t yinbi = 0;
    int32_t itemCount = 0;

    LUMO_RECORD(BangWarPrize, "lumo.net.data.banghui")
};

}
