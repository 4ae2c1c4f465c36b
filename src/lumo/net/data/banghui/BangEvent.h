#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// One line of the guild's event log.
class BangEvent : public ProtoObj {
public:
    std::optional<std::string> memberName;
    std::optional<std::string> otherName;
    int32_t type = 0;
    int32_t value = 0;
    int32_t seconds = 0; // How long ago the event happened.

    LUMO_RECORD(BangEvent, "lumo.net.data.banghui")
};

}
