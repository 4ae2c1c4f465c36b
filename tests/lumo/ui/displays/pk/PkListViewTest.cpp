#include <gtest/gtest.h>

#include <optional>

#include "ArenaTestSupport.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/FaintTexts.h"
#include "lumo/ui/displays/pk/FriendInviteView.h"
#include "lumo/ui/displays/pk/PkListRender.h"
#include "lumo/ui/displays/pk/PkListView.h"
#include "lumo/ui/displays/pk/UseItemWindow.h"

using lumo::ui::components::listRender::PkListRender;
using lumo::ui::displays::pk::FriendInviteView;
using lumo::ui::displays::pk::PkListView;
using lumo::ui::displays::pk::UseItemWindow;
using runtime::Ref;
using runtime::Value;

namespace {

class PkListViewTest : public arena_test::ArenaTest {
protected:
    // The ranked tab with the panel answered by the script.
    Ref<PkListView> ranked(const char* panel = arena_test::RANKED_PANEL)
    {
        connect();
        server.replyAction(13, 1, panel);
        auto view = viewOf<PkListView>(openArena(0), 0);
        EXPECT_TRUE(rowsIn(view));
        return view;
    }

    // A row drawn from the view's row of that index, as the list would draw it.
    Ref<PkListRender> row(const Ref<PkListView>& view, int index)
    {
        auto made = runtime::make<PkListRender>();
        made->setData(view->list()->dataProvider()->getItemAt(index));
        return made;
    }

    static std::vector<std::string> types(const Ref<PkListView>& view)
    {
        std::vector<std::string> found;
        for (int i = 0; i < view->list()->dataProvider()->length(); ++i)
            found.push_back(view->list()->dataProvider()->getItemAt(i)["type"].toString());
        return found;
    }
};

// The list runs top players, those who beat the player (also inside the attack group), the
// opponents, the player's own row and the weaker, and opens scrolled to the own row.
TEST_F(PkListViewTest, TheOwnRowComesToTheTop)
{
    auto view = ranked();
    ASSERT_TRUE(view);
    EXPECT_EQ(types(view), (std::vector<std::string> { "show", "show", "beatback", "attack", "beatback", "attack", "attack", "me", "lower" }));
    // One row lies under the own row, too few to bring it to the top: the first row in view is
    // whole (no foot of a row above under the header takes a tap), and the own row is in view.
    const auto shown = rowsInView(view);
    EXPECT_EQ(shown.first, "attack");
    EXPECT_NEAR(shown.firstTop, shown.listTop, 1);
    EXPECT_GE(shown.meTop, shown.listTop);
    EXPECT_LE(shown.meFoot, shown.listFoot);
    EXPECT_EQ(view->stateField()->text(), "当前排名：20         当前剩余挑战次数：5");

    // Without rows above it the own row is first and nothing scrolls.
    auto alone = runtime::make<lumo::net::data::arena::ArenaPanel>();
    alone->fromObject(runtime::JSON::parse(R"({"rank": 3, "challenge": 1, "weakPlayers": []})"));
    view->setData("AreanPanelData", Value(alone));
    EXPECT_EQ(types(view), (std::vector<std::string> { "me" }));
    EXPECT_DOUBLE_EQ(view->list()->verticalScrollPosition(), 0);
}

// The header's three lines stand on the tab's light content and read there.
TEST_F(PkListViewTest, HeaderLinesReadOnTheLightContent)
{
    auto view = ranked();
    ASSERT_TRUE(view);
    EXPECT_EQ(faint_texts::faint(*engine, { "击败所有战船成就不败神话", "排名越高，积分奖励越多", "当前排名：" }),
        std::vector<std::string>());
}

// A player row's name and rank stand on the row's light strip, the own row's rank on its dark
// banner: all read, at the top of the list and around the own row.
TEST_F(PkListViewTest, RowNamesAndRanksRead)
{
    auto view = ranked();
    ASSERT_TRUE(view);
    const double pitch = 150 * lumo::common::Constants::uiScale();
    struct Case {
        double scroll;
        std::vector<std::string> texts;
    };
    for (const Case& c : { Case { 0, { "top", "1", "ghost", "2" } }, Case { 6 * pitch, { "pirate", "18", "a19", "19", "老船长", "20" } } }) {
        view->list()->setVerticalScrollPosition(c.scroll);
        frames(3);
        EXPECT_EQ(faint_texts::faint(*engine, c.texts), std::vector<std::string>()) << c.scroll;
    }
}

// Each row: the button of its type (none on weaker rows), a touch area only for real players,
// at most three faces, a player's face as the role head face mod 1000000 + 10000000 and a
// computer's in a framed cell; the own row always shows the player's current name.
TEST_F(PkListViewTest, RowsByType)
{
    auto view = ranked();
    ASSERT_TRUE(view);
    struct Case {
        int index;
        bool button, hot;
        size_t faces;
    };
    for (const Case& c : { Case { 0, true, true, 2 }, Case { 1, true, false, 1 }, Case { 2, true, true, 1 }, Case { 5, true, false, 1 },
             Case { 6, true, true, 3 }, Case { 8, false, true, 1 } }) {
        auto r = row(view, c.index);
        ASSERT_TRUE(r) << c.index;
        EXPECT_EQ(bool(r->button()), c.button) << c.index;
        EXPECT_EQ(bool(r->hotArea()), c.hot) << c.index;
        EXPECT_EQ(r->faces().size(), c.faces) << c.index;
        r->dispose();
    }
    auto a15 = row(view, 3);
    ASSERT_TRUE(a15 && !a15->faces().empty());
    auto head = std::dynamic_pointer_cast<lumo::ui::components::RoleHeadCell>(a15->faces().at(0));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->roleId(), 10010005) << "11010005 mod 1000000 + 10000000";
    auto computer = row(view, 1);
    ASSERT_TRUE(computer && !computer->faces().empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<lumo::ui::components::VQCell>(computer->faces().at(0))) << "a computer's face is framed";

    view->list()->dataProvider()->getItemAt(7).set("name", "stale");
    auto me = row(view, 7);
    ASSERT_TRUE(me);
    auto name = std::dynamic_pointer_cast<engine::text::TextField>(me->piece("name"));
    auto score = std::dynamic_pointer_cast<engine::text::TextField>(me->piece("score"));
    ASSERT_TRUE(name && score);
    EXPECT_EQ(name->text(), "老船长");
    EXPECT_EQ(score->text(), "当前积分：480");
}

// A fight first checks the challenges left in the stored panel (none: the ticket window, nothing
// sent), then the energy (none: the meal query 13/8), else it asks for the fight with the
// opponent's server and player, skippable after a round.
TEST_F(PkListViewTest, AFightPassesTheChallengeAndEnergyGate)
{
    auto view = ranked();
    ASSERT_TRUE(view);
    struct Case {
        int challenge, energy;
        int act; // 0: nothing sent
        bool ticketWindow;
    };
    for (const Case& c : { Case { 0, 10, 0, true }, Case { 0, 0, 0, true }, Case { 2, 0, 8, false }, Case { 2, 10, 3, false },
             Case { 1, 0, 8, false }, Case { 1, 1, 3, false } }) {
        player(25, c.energy);
        auto panel = center()->getDataByType("AreanPanelData").as<lumo::net::data::arena::ArenaPanel>();
        ASSERT_TRUE(panel);
        panel->challenge = c.challenge;
        center()->warData->jumpRound = 4;
        const size_t before = gameRequests().size();
        auto attack = row(view, 3);
        ASSERT_TRUE(attack->button());
        attack->button()->dispatchEventWith("triggered");
        if (c.act != 0) {
            ASSERT_TRUE(waitFor([&] { return gameRequests().size() > before; }));
        }
        frames(3);
        EXPECT_EQ(gameRequests().size(), before + (c.act ? 1 : 0)) << c.challenge << "/" << c.energy;
        if (c.act != 0) {
            EXPECT_EQ(gameRequests().back(), std::pair(13, c.act));
        }
        EXPECT_EQ(bool(UseItemWindow::window.lock()), c.ticketWindow);
        if (c.act == 3) {
            EXPECT_EQ(runtime::JSON::stringify(lastData(13, 3)), R"({"serverid":1,"playerid":20006})");
            EXPECT_EQ(center()->warData->jumpRound, 1);
            EXPECT_EQ(center()->curSelectPlayerNamePk, "a15");
        }
        toolkit::core::PopUpManager::removeAllPopup();
        Loading::hideLoading();
        frames(2);
    }
}

// A computer's line-up cannot be viewed; a player's can.
TEST_F(PkListViewTest, AComputersLineUpIsRefused)
{
    auto view = ranked();
    ASSERT_TRUE(view);
    row(view, 1)->button()->dispatchEventWith("triggered");
    frames(2);
    auto shown = notices();
    EXPECT_NE(std::find(shown.begin(), shown.end(), PkListRender::NO_TEAM), shown.end());
}

// Real touches: a tap on a player's row opens the invite pop-up with the player's name, and a
// tap on the pop-up's close button closes it.
TEST_F(PkListViewTest, ATappedPlayerRowOpensTheInvitePopUpItsCloseCloses)
{
    auto view = ranked();
    ASSERT_TRUE(view);
    frames(3);
    auto& stage = *engine->stage();
    const auto bounds = view->list()->getBounds(&stage);
    std::optional<runtime::geom::Point> at;
    std::string name;
    for (double y = bounds.y + 5; !at && y < bounds.y + bounds.height; y += 10) {
        for (auto* hit = stage.hitTest(runtime::geom::Point(80, y), true); hit && !at; hit = hit->parent()) {
            if (auto* row = dynamic_cast<PkListRender*>(hit); row && row->hotArea() && row->data()["serverid"].toInt32() != 0) {
                at = runtime::geom::Point(80, y);
                name = row->data()["name"].toString();
            }
        }
    }
    ASSERT_TRUE(at) << "no player's row takes a touch";
    tap(at->x, at->y);
    auto window = waitForPopUp<FriendInviteView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), name);
    ASSERT_TRUE(window->closeButtonOfColumn());
    const auto close = window->closeButtonOfColumn()->getBounds(&stage);
    tap(close.x + close.width / 2, close.y + close.height / 2);
    EXPECT_TRUE(waitFor([&] { return !window->stage(); })) << "the close button closes the pop-up";
}

// From the ranked arena: message, invite and close; the invite closes the pop-up before it asks
// for the friendship with `sid` and `pid`. From the cross-server arena: line-up and close, the
// line-up asking with `serverId` and `playerId`.
TEST_F(PkListViewTest, TheInvitePopUpActsAfterClosing)
{
    connect();
    struct Case {
        bool ranked;
        int mod, act;
        const char* data;
    };
    for (const Case& c : { Case { true, 21, 5, R"({"sid":1001,"pid":77})" }, Case { false, 13, 26, R"({"serverId":1001,"playerId":77})" } }) {
        auto window = runtime::make<FriendInviteView>(runtime::JSON::parse(R"({"name": "江映雪", "serverid": 1001, "playerid": 77})"), c.ranked);
        ASSERT_TRUE(showPopUp(window));
        EXPECT_EQ(window->titleField()->text(), "江映雪");
        EXPECT_EQ(bool(window->msgButton()), c.ranked);
        ASSERT_TRUE(window->inviteButton() && window->closeButtonOfColumn());
        EXPECT_LT(window->inviteButton()->y(), window->closeButtonOfColumn()->y());
        window->inviteButton()->dispatchEventWith("triggered");
        EXPECT_FALSE(toolkit::core::PopUpManager::isPopUp(window.get())) << "closed before the request";
        ASSERT_TRUE(waitFor([&] { return sent(c.mod, c.act) == 1; }));
        EXPECT_EQ(runtime::JSON::stringify(lastData(c.mod, c.act)), c.data);
    }
}

}
