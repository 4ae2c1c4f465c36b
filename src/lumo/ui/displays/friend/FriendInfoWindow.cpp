/*
 * Supplies the button table of the friend window; the base keeps only a span over it, so the table
 * needs static storage to outlive every window.
 */
#include "lumo/ui/displays/friend/FriendInfoWindow.h"

namespace lumo::ui::displays::friend_ {

namespace {

const PlayerInfoWindow::Action kFriendInfoWindowActions[] = {
    { "text_messege", &PlayerInfoWindow::leaveMessage },
    { "text_duixing", &PlayerInfoWindow::showTeam },
    { "text_shanchuhaoyou", &PlayerInfoWindow::removeFriend },
    { "text_close", nullptr },
};

}

FriendInfoWindow::FriendInfoWindow(runtime::Ref<net::data::player::FriendInfo> data) : PlayerInfoWindow(std::move(data), kFriendInfoWindowActions) {}

}
