#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the chat module.
class IMessageListener {
public:
    virtual ~IMessageListener() = default;

    virtual void onMessageChat(const runtime::Ref<lumo::net::data::message::MessageChat>& data) = 0;
    virtual void onMessageHint(const runtime::Ref<lumo::net::data::message::MessageChat>& data) = 0;
    virtual void onMessagePubNotice(const runtime::Ref<lumo::net::data::message::MessageChat>& data) = 0;
    virtual void onUpdateMessageItem(const runtime::Ref<lumo::net::data::message::MessageChatItem>& data) = 0;
    virtual void onMessageFamilyChat(const runtime::Ref<lumo::net::data::message::MessageChat>& data) = 0;
};

}
