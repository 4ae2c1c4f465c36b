/*
 * Shows a small column of buttons for one player and carries out the chosen action. The flag given
 * at construction picks the column: message, invite and close, or line-up and close. The layout
 * conditions, the column's top and the shared second handler all follow that flag. Each action
 * closes the window first and then uses the player's ids from _data, so the handlers hold a
 * reference to the window until they end.
 */
#include "lumo/ui/displays/pk/FriendInviteView.h"

#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/client/handlers/FriendProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"

namespace lumo::ui::displays::pk {

using namespace components::layout::vocabulary;
using runtime::Value;

namespace {

FriendInviteView& inviteView(const Ctx& c) { return c.owner<FriendInviteView>(); }
// The "msg" and "invite" entries require this and "duixing" requires its opposite, so "invite" and
// "duixing" are never built together. That is why both can bind to _inviteBtn.
bool ranked(const Ctx& c) { return inviteView(c).showInvite(); }
double gap(const Ctx& c) { return 39 * c.u; }

}

// The column is centred; its top follows the window's height less the frame's 91 pixels and
// two gaps, so three buttons (or two, lower) sit in the middle.
const FriendInviteView::Row FriendInviteView::kLayout[] = {
    { .name = "msg", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_messege", .downIcon = "text_messege_down",
        .x = centredIn(owner),
        .y = [](const Ctx& c) { return inviteView(c).columnTop(c.it().height(), 59); }, .when = ranked,
        .tap = &FriendInviteView::touchMSGBtnHandler, .bind = to<&FriendInviteView::_msgBtn> },
    { .name = "invite", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_invite", .downIcon = "text_invite_down",
        .x = alignLeft("msg"), .y = below("msg", 39),
        .when = ranked, .tap = &FriendInviteView::touchInviteBtnHandler, .bind = to<&FriendInviteView::_inviteBtn> },
    { .name = "duixing", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_duixing", .downIcon = "text_duixing_down",
        .x = centredIn(owner),
        .y = [](const Ctx& c) { return inviteView(c).columnTop(c.it().height(), 100); },
        .when = [](const Ctx& c) { return !ranked(c); }, .tap = &FriendInviteView::touchInviteBtnHandler,
        .bind = to<&FriendInviteView::_inviteBtn> },
    { .name = "close", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_close", .downIcon = "text_close_down",
        .x = centredIn(owner),
        .y = [](const Ctx& c) {
            // Close hangs under whichever button ends the column; the other name has no piece in
            // this build.
            const char* above = ranked(c) ? "invite" : "duixing";
            return c[above].y() + c[above].height() + gap(c);
        },
        .tap = &FriendInviteView::closeTap, .touch = &FriendInviteView::touchCloseBtnHandler,
        .bind = to<&FriendInviteView::_guanbiBtn> },
};

FriendInviteView::FriendInviteView(Value data, bool showInvite)
    : VQPopupWindow(false)
    , _data(std::move(data))
    , _showInvite(showInvite)
{
    const double u = lumo::common::Constants::uiScale();
    _width = 420 * u;
    _height = 480 * u;
}

void FriendInviteView::initialize()
{
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

void FriendInviteView::configUI()
{
    VQPopupWindow::configUI();
    // Data that isn't an object leaves the title unset, but the buttons are still built.
    if (_data.isObject())
        setTitle(data::support::textOf(_data["name"]));
    components::layout::build(*this, kLayout);
}

// Room for three buttons is reserved in both modes, and the larger offset of 100 lowers the
// shorter column. With a scale of 1, a button height of 80 and a gap of 20, the middle term is
// (480 - 91 - 40 - 240) / 2 = 54.5, so offset 59 gives 113.5 and offset 100 gives 154.5.
double FriendInviteView::columnTop(double h, double offset) const
{
    const double u = lumo::common::Constants::uiScale();
    return ((_height - 91 - 2 * _buttunGap * u) - 3 * h) / 2 + offset;
}

void FriendInviteView::touchMSGBtnHandler()
{
    // Holds the window past closeWindow, because _data is still read below.
    auto self = selfRef();
    closeWindow();
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->ui())
        hub->ui()->showLeaveMSGWindow(_data["serverid"].toInt32(), _data["playerid"].toInt32(), data::support::textOf(_data["name"]));
}

// Serves both "invite" and "duixing"; _showInvite decides whether a friend request or a line-up
// request goes out.
void FriendInviteView::touchInviteBtnHandler()
{
    // Keeps _data and _showInvite readable after the window has closed.
    auto self = selfRef();
    closeWindow();
    int32_t serverid = _data["serverid"].toInt32();
    int32_t playerid = _data["playerid"].toInt32();
    if (_showInvite)
        data::support::send([&](net::client::VQClient& client) { client.modFriend()->requestAddFriend(serverid, playerid); });
    else
        data::support::send([&](net::client::VQClient& client) { client.modArena()->requestViewTeam(serverid, playerid); });
}

// The close entry names a touch and a tap handler, and both lead to closeWindow. The event itself
// isn't needed.
void FriendInviteView::touchCloseBtnHandler(engine::events::TouchEvent&) { closeWindow(); }

void FriendInviteView::closeTap() { closeWindow(); }

}
