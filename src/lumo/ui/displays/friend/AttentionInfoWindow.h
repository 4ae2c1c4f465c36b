#pragma once

#include "lumo/ui/displays/friend/PlayerInfoWindow.h"

namespace lumo::ui::displays::friend_ {

// The window about a followed player: message, unfollow, close.
class AttentionInfoWindow : public PlayerInfoWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.friend::AttentionInfoWindow";

    explicit AttentionInfoWindow(runtime::Ref<net::data::player::FriendInfo> data);
    std::string className() const override { return NAME; }
};

}
