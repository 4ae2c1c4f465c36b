#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::message {

// One broadcast line; `position` selects the kind (notice, world chat, guild chat, hint).
class MessageChat : public ProtoObj {
public:
    int32_t position = 0;
    std::optional<std::string> name;
    int32_t vip = 0;
    std::optional<std::string> message;
    int32_t err = 0;
    bool rightNow = false;
    bool connected = false;

    LUMO_RECORD(MessageChat, "lumo.net.data.message")
};

}
