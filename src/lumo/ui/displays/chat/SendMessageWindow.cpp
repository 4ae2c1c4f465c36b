/*
 * Supplies the chat line's look and its send(), which starts the chat page's cool-down and then
 * passes the text to the processor for the window's channel.
 */
#include "lumo/ui/displays/chat/SendMessageWindow.h"

#include "lumo/game/GameClient.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/client/handlers/MessageProcessor.h"
#include "lumo/ui/displays/chat/ChatPage.h"

namespace lumo::ui::displays::chat {

namespace {

// The prompt names the limit of 40, so the two change together.
const MessageInputWindow::Look kChatLine { "聊天", "输入聊天内容,最多40字", 40, false, false };

}

SendMessageWindow::SendMessageWindow(int32_t chatType) : MessageInputWindow(kChatLine), _chatType(chatType) {}

void SendMessageWindow::send(const std::string& text)
{
    // Without a chat page on the stage the line still goes out, with no cool-down.
    if (auto page = hub()->getUiFromStage<ChatPage>())
        page->timeGo();
    auto& client = game::GameClient::inst().client();
    if (_chatType == MESSAGE_POS__CHAT_FAMILY)
        client->modBanghui()->requestBanghuiChat(text);
    else
        client->modMessage()->requestChat(text);
}

}
