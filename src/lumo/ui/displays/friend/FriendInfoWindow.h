#pragma once

#include "lumo/ui/displays/friend/PlayerInfoWindow.h"

namespace lumo::ui::displays::friend_ {

// The window about a friend: message, line-up, remove, close.
class FriendInfoWindow : public PlayerInfoWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.friend::FriendInfoWindow";

    explicit FriendInfoWindow(runtime::Ref<net::data::player::FriendInfo> data);
    std::string className() const override { return NAME; }
};

}
