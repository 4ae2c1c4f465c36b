/*
 * Gives a friend's row its message button and opens the friend window on a tap. Both paths do
 * nothing while the row has no record.
 */
#include "lumo/ui/displays/friend/FriendItemRenderer.h"

#include "engine/events/TouchEvent.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/friend/FriendInfoWindow.h"

namespace lumo::ui::displays::friend_ {

void FriendItemRenderer::leaveMessage()
{
    if (_friendData)
        hub()->ui()->showLeaveMSGWindow(_friendData->server_id, _friendData->player_id, _friendData->name.value_or(""));
}

const EnYuanItemRenderer::RowButton* FriendItemRenderer::rowButton() const
{
    // Static because rowButton hands out its address; one description serves all rows, and the
    // member pointer is applied to whichever row is touched.
    static const RowButton message { "btn_liuyan_upSkin", "btn_liuyan_downSkin",
        static_cast<void (EnYuanItemRenderer::*)()>(&FriendItemRenderer::leaveMessage) };
    return &message;
}

void FriendItemRenderer::onTouch(engine::events::TouchEvent& event)
{
    event.stopPropagation();
    if (_friendData)
        common::VQPopUpManager::addPopUp(runtime::make<FriendInfoWindow>(_friendData));
}

}
