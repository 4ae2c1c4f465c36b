#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// One member who took part, with the tokens used.
class BangMemberLing : public ProtoObj {
public:
    std::optional<std::string> name;
    int32_t level = 0;
    int32_t ling = 0;

    LUMO_RECORD(BangMemberLing, "lumo.net.data.banghui")
};

}
