/*
 * Sends chat records to msgData and shows hints and public notices through the hub. Hints and
 * notices can also end a pending loading display, which the chat handlers never touch.
 */
#include "lumo/game/mod/ModMessage.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/data/MessageDataManager.h"

namespace lumo::game::mod {

using ui::common::Loading;

void ModMessage::onMessageChat(const runtime::Ref<lumo::net::data::message::MessageChat>& record)
{
    trace("ModMessage.onMessageChat ", record);
    center()->msgData->onMessageChat(record);
}

void ModMessage::onMessageHint(const runtime::Ref<lumo::net::data::message::MessageChat>& record)
{
    trace("ModMessage.onMessageHint ", record);
    // The message is optional, so a missing text becomes an empty string and the notice call is
    // still made.
    hub()->addSystemNotice(record->message.value_or(""));
    // Only an err of exactly 1 hides the loading display; with 0 or 2 it is left as it was.
    if (record->err == 1)
        Loading::hideLoading();
}

void ModMessage::onMessagePubNotice(const runtime::Ref<lumo::net::data::message::MessageChat>& record)
{
    trace("ModMessage.onMessagePubNotice ", record);
    // The whole record is passed on here, not just its text, so the hub deals with a missing
    // message itself.
    hub()->onMessagePubNotice(record);
    if (record->err == 1)
        Loading::hideLoading();
}

void ModMessage::onUpdateMessageItem(const runtime::Ref<lumo::net::data::message::MessageChatItem>& record)
{
    trace("ModMessage.onUpdateMessageItem ", record);
    center()->msgData->onUpdateMessageItem(record);
}

// Family chat uses the same record type as ordinary chat and is kept apart only by this separate
// manager call.
void ModMessage::onMessageFamilyChat(const runtime::Ref<lumo::net::data::message::MessageChat>& record)
{
    trace("ModMessage.onMessageFamilyChat ", record);
    center()->msgData->onMessageFamilyChat(record);
}

}
