#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// One guild in the stage-challenge ranking.
class BangWarSimpleInfo : public ProtoObj {
public:
    std::optional<std::string> bangName;
    int32_t level = 0;
    int32_t rank = 0;
    int32_t round = 0;
    int32_t ling = 0;

    LUMO_RECORD(BangWarSimpleInfo, "lumo.net.data.banghui")
};

}
