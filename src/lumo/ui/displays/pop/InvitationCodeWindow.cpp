/*
 * Supplies the wording and limits for the invitation-code input and passes the entered code to the
 * client's modCZHuoDong handler.
 */
#include "lumo/ui/displays/pop/InvitationCodeWindow.h"

#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"

namespace lumo::ui::displays::pop {

CodeInputWindow::Texts InvitationCodeWindow::texts() const
{
    return { "邀请码", "请输入邀请您的对方邀请码：", 450, 95, "输入邀请码不能为空!", "邀请码长度过长!" };
}

bool InvitationCodeWindow::send(const std::string& code)
{
    if (auto& client = game::GameClient::inst().client())
        client->modCZHuoDong()->requestSetInvId(code);
    // Returns true without a client too, when no request went out.
    return true;
}

}
