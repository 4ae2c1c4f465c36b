#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::message {

// The item a world-chat line uses, with how many of it the player holds.
class MessageChatItem : public ProtoObj {
public:
    int32_t itemid = 0;
    int32_t quantity = 0;

    LUMO_RECORD(MessageChatItem, "lumo.net.data.message")
};

}
