/*
 * Supplies PlayerInfoWindow with a table of three actions, each an icon name and a handler; the
 * close entry has a null handler.
 */
#include "lumo/ui/displays/friend/AttentionInfoWindow.h"

namespace lumo::ui::displays::friend_ {

namespace {

const PlayerInfoWindow::Action kAttentionInfoWindowActions[] = {
    { "text_messege", &PlayerInfoWindow::leaveMessage },
    { "text_quxiaoguanzhu", &PlayerInfoWindow::unfollow },
    { "text_close", nullptr },
};

}

AttentionInfoWindow::AttentionInfoWindow(runtime::Ref<net::data::player::FriendInfo> data) : PlayerInfoWindow(std::move(data), kAttentionInfoWindowActions) {}

}
