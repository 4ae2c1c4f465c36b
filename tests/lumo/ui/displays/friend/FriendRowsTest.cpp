// The rows of the friends page and the windows they open: the enemy kinds, a tap told from a
// drag, buttons that act when their touch ends, the invitation sent once, and the windows'
// buttons that close first and then act.

#include <gtest/gtest.h>

#include "FriendTest.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/friend/AddFriendItemRenderer.h"
#include "lumo/ui/displays/friend/AttentionInfoWindow.h"
#include "lumo/ui/displays/friend/EnemyInfoWindow.h"
#include "lumo/ui/displays/friend/EnemyItemRenderer.h"
#include "lumo/ui/displays/friend/FriendInfoWindow.h"
#include "lumo/ui/displays/friend/FriendItemRenderer.h"
#include "lumo/ui/displays/friend/LeaveMessegeWindow.h"

using namespace lumo::ui::displays::friend_;

namespace {

// Touches are sent phase by phase here, because the tests need to choose how far from its start a
// touch ends.
class FriendRows : public friend_test::FriendTest {
protected:
    // A touch on the row's background that moves `dx` sideways and `dy` down before it ends.
    void touchRow(EnYuanItemRenderer& row, double dx, double dy = 0)
    {
        // Bounds are taken relative to the stage, the space in which the touch positions are
        // given.
        auto bounds = row.background()->getBounds(engine->stage().get());
        double x = bounds.x + 30, y = bounds.y + bounds.height / 2;
        touch("began", x, y);
        touch("moved", x + dx, y + dy);
        touch("ended", x + dx, y + dy);
        frames(2);
    }
    // A touch that begins on the button and ends `dx` away from it.
    void touchButton(EnYuanItemRenderer& row, double dx = 0)
    {
        auto bounds = row.button()->getBounds(engine->stage().get());
        double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        touch("began", x, y);
        // No moved phase is sent, so the button learns of the distance only when the touch ends.
        touch("ended", x + dx, y);
        frames(2);
    }
    // A window left open would be found by the next check for a pop-up and give a false answer.
    void closeAll()
    {
        toolkit::core::PopUpManager::removeAllPopup();
        frames(1);
    }
};

// What the button does depends on the kind: it starts a fight, leads to a page, or does neither,
// so page and fight are never both set.
struct EnemyCase {
    int kind;
    const char* label;
    bool icon;
    const char* page;     // the page the button leads to, or null
    bool fight;           // the button starts a fight at once
};

}

TEST_F(FriendRows, EnemyKindsDecideTheLabelAndTheFightBack)
{
    const EnemyCase cases[] = {
        { 3, "", true, nullptr, true },
        { 2, "竞技仇人", true, "05", false },
        { 1, "", false, nullptr, false },
    };
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 60;
    hub()->data()->player = player;
    for (const EnemyCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // An empty but held friend list keeps the opening from asking for one.
        hold("FriendData", {});
        // For kind 3 the entry is 1:9:3, which is server 1, player 9, kind 3.
        hold("EnemyData", { "1:9:" + std::to_string(c.kind) });
        auto friends = openFriends();
        ASSERT_TRUE(friends);
        selectTab(*friends, 1);
        auto enemy = row<EnemyItemRenderer>(*friends, 0);
        ASSERT_TRUE(enemy && enemy->button());
        EXPECT_EQ(enemy->kindLabel()->text(), c.label);
        EXPECT_EQ(enemy->button()->defaultIcon() != nullptr, c.icon);
        // Cleared for each case, or the value written by the fight of the first case would still
        // be there in the others.
        hub()->data()->warData->fightFromPage = "";
        size_t before = requestCount();
        // Ending 40 pixels aside would rule out a tap on the row, but the button still has to act.
        touchButton(*enemy, 40);
        if (c.page) {
            EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == c.page; }));
        }
        if (c.fight) {
            // Waiting with an assertion also guards front() below, which must not be called on an
            // empty list.
            ASSERT_TRUE(waitForRequests("cmd.php", before + 1));
            EXPECT_EQ(sentSince(before).front(), (std::pair<int, int> { 13, 3 }));
            // 0109 is the key of the friends page, so the fight remembers the page it was started
            // from.
            EXPECT_EQ(hub()->data()->warData->fightFromPage, "0109");
        } else {
            // A few frames give a wrongly started fight the time to show before its absence is
            // checked.
            frames(5);
            EXPECT_EQ(hub()->data()->warData->fightFromPage, "");
        }
        ASSERT_TRUE(leave());
    }
}

TEST_F(FriendRows, ATapIsATouchThatMovesLessThanTenPixelsSideways)
{
    hold("FriendData", { "1:5" });
    auto friends = openFriends();
    ASSERT_TRUE(friends);
    auto friendRow = row<FriendItemRenderer>(*friends, 0);
    ASSERT_TRUE(friendRow);
    struct Move {
        double dx, dy;
        bool opens;
    };
    // The limit lies between 9, which opens the window, and 10, which does not, and it holds in
    // both directions. A move of 40 straight down still opens it, so only the sideways distance
    // counts.
    for (const Move& m : { Move { 9, 0, true }, Move { 10, 0, false }, Move { -10, 0, false }, Move { 0, 40, true } }) {
        SCOPED_TRACE(std::to_string(m.dx) + "," + std::to_string(m.dy));
        touchRow(*friendRow, m.dx, m.dy);
        EXPECT_EQ(bool(popUp<FriendInfoWindow>()), m.opens);
        closeAll();
    }
    // A touch during which the list scrolled is no tap.
    auto bounds = friendRow->background()->getBounds(engine->stage().get());
    touch("began", bounds.x + 30, bounds.y + 10);
    // The touch ends exactly where it began, so the scroll event is the only thing that can keep
    // it from being a tap.
    friends->list()->dispatchEventWith("scroll");
    touch("ended", bounds.x + 30, bounds.y + 10);
    frames(2);
    EXPECT_FALSE(popUp<FriendInfoWindow>());
    // The message button acts however far its touch ends.
    touchButton(*friendRow, 60);
    auto message = waitForPopUp<LeaveMessegeWindow>();
    ASSERT_TRUE(message);
    // The window gets its addressee from the row's entry 1:5, server 1 and player 5.
    EXPECT_EQ(message->serverId(), 1);
    EXPECT_EQ(message->playerId(), 5);
    EXPECT_FALSE(popUp<FriendInfoWindow>());
}

TEST_F(FriendRows, AnInvitationGoesOnceUntilTheRowIsShownAgain)
{
    hold("FriendData", {});
    auto friends = openFriends();
    ASSERT_TRUE(friends);
    tapOn(*friends->addFriendButton());
    hold("AddFriendData", { "4:40" });
    hub()->sendDataToUI("AddFriendData", hub()->data()->getDataByType("AddFriendData"));
    auto result = row<AddFriendItemRenderer>(*friends, 0);
    ASSERT_TRUE(result && result->button());
    size_t before = requestCount();
    touchButton(*result);
    EXPECT_FALSE(result->button()->visible());
    // Calling invite directly gets past the hidden button and shows that the row itself refuses a
    // second invitation.
    result->invite();
    ASSERT_TRUE(waitForRequests("cmd.php", before + 1));
    // The extra frames let a second request go out if there is one, so the exact comparison below
    // would catch it.
    frames(5);
    EXPECT_EQ(sentSince(before), (std::vector<std::pair<int, int>> { { 21, 5 } }));
    // Even a touch that does not move opens no window on a row of the search result.
    touchRow(*result, 0);
    EXPECT_EQ(popUpCount(), 0u);
    // Setting the same data again stands for the row being shown anew, which brings the button
    // back.
    result->setData(result->data());
    EXPECT_TRUE(result->button()->visible());
}

TEST_F(FriendRows, WindowButtonsCloseFirstAndThenAct)
{
    struct WindowCase {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each round needs
        // a new window, since tapping a button closes the one before.
        runtime::Ref<PlayerInfoWindow> (*make)(const runtime::Ref<lumo::net::data::player::FriendInfo>&);
        std::vector<std::pair<int, int>> requests; // what the action buttons after the message one send
        // Counts all buttons, with the message button first and the close button last.
        size_t buttons;
    };
    // The enemy window has four buttons but only one request, because its second button leads to a
    // page instead.
    const WindowCase cases[] = {
        { "friend", [](const auto& p) { return runtime::Ref<PlayerInfoWindow>(runtime::make<FriendInfoWindow>(p)); }, { { 9, 5 }, { 21, 10 } }, 4 },
        { "enemy", [](const auto& p) { return runtime::Ref<PlayerInfoWindow>(runtime::make<EnemyInfoWindow>(p)); }, { { 21, 6 } }, 4 },
        { "follow", [](const auto& p) { return runtime::Ref<PlayerInfoWindow>(runtime::make<AttentionInfoWindow>(p)); }, { { 21, 12 } }, 3 },
    };
    auto player = runtime::make<lumo::net::data::player::FriendInfo>();
    player->server_id = 2;
    player->player_id = 8;
    player->name = "海风";
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Advances only when a request is expected, so it lags behind b. In the friend window b =
        // 1 takes (9, 5) and b = 2 takes (21, 10); in the enemy window b = 2 takes the first
        // entry.
        size_t sent = 0;
        // Stops before the last button, which closes without acting and is tried separately below.
        for (size_t b = 0; b + 1 < c.buttons; ++b) {
            auto window = c.make(player);
            ASSERT_TRUE(showPopUp(window));
            frames(2);
            ASSERT_EQ(window->buttons().size(), c.buttons);
            EXPECT_EQ(window->titleField()->text(), "海风");
            // Every button starts at the message button's left edge, one under the other.
            for (size_t i = 1; i < c.buttons; ++i) {
                EXPECT_EQ(window->buttons()[i]->x(), window->buttons()[0]->x());
                EXPECT_GT(window->buttons()[i]->y(), window->buttons()[i - 1]->y());
            }
            size_t before = requestCount();
            tapOn(*window->buttons()[b]);
            // Checked before waiting for any effect, so the window has to be gone by the time its
            // action shows.
            EXPECT_FALSE(lumo::ui::common::VQPopUpManager::isPopUp(window.get()));
            if (b == 0) {
                auto message = waitForPopUp<LeaveMessegeWindow>();
                ASSERT_TRUE(message);
                EXPECT_EQ(message->playName(), "海风");
            } else if (std::string(c.name) == "enemy" && b == 1) {
                // Either the page change or a notice is accepted as the button's answer.
                EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "05"; }) || !notices().empty());
            } else {
                ASSERT_TRUE(waitForRequests("cmd.php", before + 1));
                EXPECT_EQ(sentSince(before).front(), c.requests[sent++]);
            }
            closeAll();
        }
        // The close button closes at the first touch.
        auto window = c.make(player);
        ASSERT_TRUE(showPopUp(window));
        frames(2);
        auto bounds = window->buttons().back()->getBounds(engine->stage().get());
        touch("began", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        frames(1);
        // Only the began phase has been sent so far, so the window cannot have waited for the
        // touch to end.
        EXPECT_FALSE(lumo::ui::common::VQPopUpManager::isPopUp(window.get()));
        // Ends the touch so that it does not stay down into the next case.
        touch("ended", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
}
