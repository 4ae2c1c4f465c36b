/*
 * Draws an invite button on a player row, sends one friend request per showing and ignores
 * background taps.
 */
#include "lumo/ui/displays/friend/AddFriendItemRenderer.h"

#include "engine/events/TouchEvent.h"
#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/FriendProcessor.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/support/Requests.h"

namespace lumo::ui::displays::friend_ {

// The invitation goes once: the button leaves until the row shows data again.
void AddFriendItemRenderer::invite()
{
    // The hidden button marks the request as sent, so a second call stops here.
    if (!_btn || !_btn->visible() || !_friendData)
        return;
    _btn->setVisible(false);
    _btn->setTouchable(false);
    data::support::send([&](net::client::VQClient& client) { client.modFriend()->requestAddFriend(_friendData->server_id, _friendData->player_id); });
    // Redraws the flattened row, whose cached picture still holds the button.
    flatten();
}

const EnYuanItemRenderer::RowButton* AddFriendItemRenderer::rowButton() const
{
    // Static because addButton keeps only the address of the look.
    static const RowButton inviteButton { "btn_yaoqing_upSkin", "btn_yaoqing_downSkin",
        static_cast<void (EnYuanItemRenderer::*)()>(&AddFriendItemRenderer::invite) };
    return &inviteButton;
}

void AddFriendItemRenderer::onTouch(engine::events::TouchEvent&) {}

}
