/*
 * Sends chat lines and hands incoming ones to the listener. All incoming lines arrive under one
 * action code, and handleChat chooses the listener method by the position stored in the decoded
 * record, while the chat item has its own code and record type.
 */
#include "lumo/net/client/handlers/MessageProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IMessageListener.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/message/MessageChatItem.h"

namespace lumo::net::client::handlers {

using lumo::net::data::message::MessageChat;
using lumo::net::data::message::MessageChatItem;

MessageProcessor::MessageProcessor()
    : ModuleProcessor(ModuleCodes::MOD_MESSAGE)
{
}

void MessageProcessor::onInit()
{
    registerAction(ACT_CHAT, &MessageProcessor::handleChat);
    reply<MessageChatItem>(ACT_CHAT_ITEM, &listeners::IMessageListener::onUpdateMessageItem);
}

void MessageProcessor::requestChatItem()
{
    sendFields(ACT_CHAT_ITEM);
}

void MessageProcessor::requestChat(const std::string& message)
{
    sendFields(ACT_CHAT, {{"message", message}});
}

void MessageProcessor::handleChat(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<MessageChat>(data);
    // Locked once before the switch, so the listener stays alive through whichever call is chosen.
    auto target = listener.lock();
    if (!target)
        return;
    // A record with position 3, for example, matches MESSAGE_POS__CHAT_FAMILY and goes to
    // onMessageFamilyChat alone. A new kind needs its own case, or it ends in the default.
    switch (record->position) {
    case MESSAGE_POS__PUB_NOTICE:
        target->onMessagePubNotice(record);
        break;
    case MESSAGE_POS__CHAT:
        target->onMessageChat(record);
        break;
    case MESSAGE_POS__CHAT_FAMILY:
        target->onMessageFamilyChat(record);
        break;
    case MESSAGE_POS__HINT:
        target->onMessageHint(record);
        break;
    default:
        // Lines of any other kind are dropped.
        break;
    }
}

}
