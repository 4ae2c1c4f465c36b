/*
 * Binds the general message input window to one player: the constructor fixes the look and the
 * recipient, and the text handed to send goes out as a mail request to that server and player id.
 */
#include "lumo/ui/displays/friend/LeaveMessegeWindow.h"

#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/MailProcessor.h"
#include "lumo/ui/data/support/Requests.h"

namespace lumo::ui::displays::friend_ {

namespace {

const chat::MessageInputWindow::Look kLeaveMessage { nullptr, LeaveMessegeWindow::DEFUALT_TEXT, 200, true, true };

}

LeaveMessegeWindow::LeaveMessegeWindow(int32_t serverId, int32_t playerId, std::string playName)
    : MessageInputWindow(kLeaveMessage), _serverId(serverId), _playerId(playerId), _playName(std::move(playName))
{
}

void LeaveMessegeWindow::send(const std::string& text)
{
    data::support::send([&](net::client::VQClient& client) { client.modMail()->requestSendMail(_serverId, _playerId, text); });
}

}
