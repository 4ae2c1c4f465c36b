#pragma once

#include "lumo/ui/displays/friend/PlayerInfoWindow.h"

namespace lumo::ui::displays::friend_ {

// The window about an enemy: message, fight back (the arena page, for every kind), follow, close.
class EnemyInfoWindow : public PlayerInfoWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.friend::EnemyInfoWindow";

    explicit EnemyInfoWindow(runtime::Ref<net::data::player::FriendInfo> data);
    std::string className() const override { return NAME; }
};

}
