/*
 * Declares the listener for chat, hints, public notices and updates to a single chat item.
 */
#pragma once

#include "lumo/net/client/listeners/IMessageListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* Four of the five callbacks take a MessageChat, so the callback chosen, not the type, decides
   whether a message is treated as chat, hint, notice or family chat. */
class ModMessage : public runtime::Object, public net::client::listeners::IMessageListener {
public:
    std::string className() const override { return "lumo.game.mod::ModMessage"; }

    void onMessageChat(const runtime::Ref<lumo::net::data::message::MessageChat>& record) override;
    void onMessageHint(const runtime::Ref<lumo::net::data::message::MessageChat>& record) override;
    void onMessagePubNotice(const runtime::Ref<lumo::net::data::message::MessageChat>& record) override;
    void onUpdateMessageItem(const runtime::Ref<lumo::net::data::message::MessageChatItem>& record) override;
    void onMessageFamilyChat(const runtime::Ref<lumo::net::data::message::MessageChat>& record) override;};

}
