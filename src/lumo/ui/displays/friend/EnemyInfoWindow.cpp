/*
 * Supplies the button table of the enemy window; PlayerInfoWindow makes one button per row in this
 * order, and the null action marks the close button.
 */
#include "lumo/ui/displays/friend/EnemyInfoWindow.h"

namespace lumo::ui::displays::friend_ {

namespace {

const PlayerInfoWindow::Action kEnemyInfoWindowActions[] = {
    { "text_messege", &PlayerInfoWindow::leaveMessage },
    { "text_fanji", &PlayerInfoWindow::openArena },
    { "text_guanzhu", &PlayerInfoWindow::follow },
    { "text_close", nullptr },
};

}

EnemyInfoWindow::EnemyInfoWindow(runtime::Ref<net::data::player::FriendInfo> data) : PlayerInfoWindow(std::move(data), kEnemyInfoWindowActions) {}

}
