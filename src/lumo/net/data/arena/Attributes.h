#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::arena {

// The cross-server encouragement status; each attribute is two numbers joined by ":".
class Attributes : public ProtoObj {
public:
    std::optional<std::string> hp;
    std::optional<std::string> mp;
    std::optional<std::string> atk;
    std::optional<std::string> def;
    int32_t left = 0;

    LUMO_RECORD(Attributes, "lumo.net.data.arena")
};

}
