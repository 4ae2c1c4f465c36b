#pragma once

#include <span>
#include <string>
#include <vector>

#include "lumo/ui/components/VQPopupWindow.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::friend_ {

// What the three windows about a player of the friends page share: the player's name as the
// title and a centred column of buttons. An action button closes the window when the touch
// that began on it ends, then acts; the close button closes at the first touch.
class PlayerInfoWindow : public components::VQPopupWindow {
public:
    struct Action {
        const char* textImage;
        void (PlayerInfoWindow::*act)(); // null: the close button
    };

    const runtime::Ref<net::data::player::FriendInfo>& data() const { return _data; }
    const std::vector<runtime::Ref<components::VQButton>>& buttons() const { return _buttons; }

    // The actions the windows offer.
    void leaveMessage();
    void showTeam();
    void removeFriend();
    void openArena();
    void follow();
    void unfollow();

protected:
    PlayerInfoWindow(runtime::Ref<net::data::player::FriendInfo> data, std::span<const Action> actions);

    void configUI() override;
    void updateDisplayList() override;

private:
    void onButtonTouch(engine::events::TouchEvent& event);

    runtime::Ref<net::data::player::FriendInfo> _data;
    std::span<const Action> _actions;
    std::vector<runtime::Ref<components::VQButton>> _buttons;
};

}
