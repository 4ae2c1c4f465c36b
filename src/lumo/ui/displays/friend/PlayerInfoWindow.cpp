/*
 * Builds a column of buttons from a table of actions and runs the chosen action after the window
 * has closed. configUI makes the buttons in table order, updateDisplayList centres them, and
 * onButtonTouch finds the action by the button's position. The actions read only the player
 * record, and those that need it do nothing when it is null.
 */
#include "lumo/ui/displays/friend/PlayerInfoWindow.h"

#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/FriendProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/support/Requests.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::friend_ {

using lumo::common::Constants;

// The actions are kept as a span, not copied, so the array passed in must outlive the window.
PlayerInfoWindow::PlayerInfoWindow(runtime::Ref<net::data::player::FriendInfo> data, std::span<const Action> actions)
    : VQPopupWindow(false, 0), _data(std::move(data)), _actions(actions)
{
}

void PlayerInfoWindow::configUI()
{
    VQPopupWindow::configUI();
    for (const Action& action : _actions) {
        // A row without an action gets the other skin, which sets the close button apart from the
        // rest.
        auto button = action.act ? makeButton(action.textImage, "btn_upSkin2", "btn_upSkin2_down")
                                 : makeButton(action.textImage, "btn_upSkin1", "btn_upSkin1_down");
        button->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &PlayerInfoWindow::onButtonTouch));
        addChild(button);
        // Pushed once per action, so _buttons[i] belongs to _actions[i]; onButtonTouch relies on
        // that.
        _buttons.push_back(button);
    }
    if (_data)
        setTitle(_data->name.value_or(""));
}

// Every button takes the message button's x, so one of another width keeps its left edge.
void PlayerInfoWindow::updateDisplayList()
{
    VQPopupWindow::updateDisplayList();
    if (_buttons.empty())
        return;
    const double h = _buttons.front()->height();
    const double g = _buttunGap * Constants::uiScale();
    const double n = double(_buttons.size());
    const double x = (_width - _buttons.front()->width()) / 2;
    // Centres the column in the height left after 59 at the top and 32 at the bottom. With height
    // 591, four buttons of 50 and gaps of 10, y starts at (500 - 30 - 200) / 2 + 59 = 194 and the
    // column ends at 424, leaving 135 free on both sides.
    double y = ((_height - 91) - (n - 1) * g - n * h) / 2 + 59;
    for (auto& button : _buttons) {
        button->setX(x);
        button->setY(y);
        y += h + g;
    }
}

void PlayerInfoWindow::onButtonTouch(engine::events::TouchEvent& event)
{
    for (size_t i = 0; i < _buttons.size() && i < _actions.size(); ++i) {
        auto* button = _buttons[i].get();
        // The listener sits on the button itself, so currentTarget is the button even when the
        // touch hit something inside it.
        if (event.currentTarget() != button)
            continue;
        const Action& action = _actions[i];
        if (!action.act) {
            closeWindow();
            return;
        }
        if (!event.getTouch(button, "ended"))
            return;
        // Closing disposes the window: the action reads nothing of it but the record.
        auto keep = selfRef();
        // Closing comes first, so a window or page the action opens is not shown under this one.
        // The local reference keeps the object alive until the member call returns, and action
        // still refers to the table, not to the window.
        closeWindow();
        (this->*(action.act))();
        return;
    }
}

void PlayerInfoWindow::leaveMessage()
{
    if (_data)
        hub()->ui()->showLeaveMSGWindow(_data->server_id, _data->player_id, _data->name.value_or(""));
}

void PlayerInfoWindow::showTeam()
{
    if (_data)
        data::support::send([&](net::client::VQClient& client) { client.modTeam()->requestShowTeam(_data->server_id, _data->player_id); });
}

void PlayerInfoWindow::removeFriend()
{
    if (_data)
        data::support::send([&](net::client::VQClient& client) { client.modFriend()->requestRemoveFriend(_data->server_id, _data->player_id); });
}

void PlayerInfoWindow::openArena() { hub()->ui()->swapPage("05"); }

void PlayerInfoWindow::follow()
{
    if (_data)
        data::support::send([&](net::client::VQClient& client) { client.modFriend()->requestFollowPlayer(_data->server_id, _data->player_id); });
}

void PlayerInfoWindow::unfollow()
{
    if (_data)
        data::support::send([&](net::client::VQClient& client) { client.modFriend()->requestRemoveFollow(_data->server_id, _data->player_id); });
}

}
