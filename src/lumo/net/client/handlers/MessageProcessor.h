/*
 * Declares two number sets for chat: action codes for the module and positions that sort the lines
 * within one action.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The chat module: broadcast lines of four kinds, world chat and the chat item.
class MessageProcessor : public ModuleProcessor<listeners::IMessageListener> {
public:
    static constexpr int32_t ACT_CHAT = 0;
    static constexpr int32_t ACT_CHAT_ITEM = 1;
    // Positions are compared with a record's field, not with an action code, so 1 here does not
    // clash with ACT_CHAT_ITEM.
    static constexpr int32_t MESSAGE_POS__PUB_NOTICE = 1;
    static constexpr int32_t MESSAGE_POS__CHAT = 2;
    static constexpr int32_t MESSAGE_POS__CHAT_FAMILY = 3;
    static constexpr int32_t MESSAGE_POS__HINT = 4;

    MessageProcessor();

    std::string className() const override { return "lumo.net.client.handlers::MessageProcessor"; }
    void onInit() override;

    void requestChatItem();
    void requestChat(const std::string& message);

    void handleChat(int32_t act, const runtime::Value& data);

};

}
