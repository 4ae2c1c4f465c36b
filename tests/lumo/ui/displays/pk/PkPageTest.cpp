#include <gtest/gtest.h>

#include "ArenaTestSupport.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/arena/ArenaChallenge.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/ui/displays/kuafu/KuaFuPkView.h"
#include "lumo/ui/displays/kuafu/ZhanBaoView.h"
#include "lumo/ui/displays/pk/PkListView.h"
#include "lumo/ui/displays/pk/PkPrizeListView.h"

using lumo::ui::displays::pk::PkListView;
using lumo::ui::displays::pk::PkPage;
using lumo::ui::displays::pk::PkPrizeListView;
using runtime::Value;

namespace {

class PkPageTest : public arena_test::ArenaTest {};

// Four tabs only where the cross-server arena is open to the server and the player is 25 or
// more; otherwise the ranked arena and the prizes.
TEST_F(PkPageTest, TheCrossServerTabsNeedTheArenaOpenAndLevel25)
{
    struct Case {
        int level;
        bool open;
        int tabs;
    };
    for (const Case& c : { Case { 24, true, 2 }, Case { 25, false, 2 }, Case { 25, true, 4 }, Case { 40, true, 4 } }) {
        player(c.level, 10);
        center()->gameConfig = Value::null();
        if (!c.open)
            closeCrossServer();
        EXPECT_EQ(PkPage::tabCount(), c.tabs) << "level " << c.level << (c.open ? " open" : " closed");
    }
    auto arena = openArena(0);
    ASSERT_TRUE(arena && arena->tabBar());
    EXPECT_EQ(arena->tabBar()->dataProvider()->length(), 4);
}

// Below level 25 the page shows the ranked and prize tabs only.
TEST_F(PkPageTest, BelowLevel25OnlyTwoTabsShow)
{
    player(24, 10);
    auto arena = openArena(0);
    ASSERT_TRUE(arena && arena->tabBar());
    EXPECT_EQ(arena->tabBar()->dataProvider()->length(), 2);
    expectPicture("arena_two_tabs");
}

// A tab's view is made when the tab is first chosen and kept: switching back shows the same
// view, nothing is disposed, and the chosen tab opens the page the next time.
TEST_F(PkPageTest, TabViewsAreMadeOnceAndTheChosenTabOutlivesThePage)
{
    connect();
    auto arena = openArena(0);
    ASSERT_TRUE(arena);
    auto ranked = arena->view(0);
    ASSERT_TRUE(ranked);
    EXPECT_FALSE(arena->view(1));
    arena->tabBar()->setSelectIndex(1);
    ASSERT_TRUE(waitFor([&] { return arena->view(1) != nullptr; }));
    arena->tabBar()->setSelectIndex(0);
    frames(3);
    EXPECT_EQ(arena->view(0), ranked);
    EXPECT_FALSE(ranked->isDisposed());
    EXPECT_FALSE(arena->view(1)->isDisposed());
    EXPECT_EQ(arena->content()->numChildren(), 1);

    arena->tabBar()->setSelectIndex(2);
    ASSERT_TRUE(waitFor([&] { return arena->view(2) != nullptr; }));
    EXPECT_EQ(center()->pkData->curPageIndex, 2);
    ASSERT_TRUE(openPage("01"));
    ASSERT_TRUE(openPage("05"));
    ASSERT_TRUE(waitFor([&] {
        auto again = page<PkPage>();
        return again && again->view(2) && again->tabBar() && again->tabBar()->selectIndex() == 2 && again->content()
            && again->content()->numChildren() == 1 && again->content()->getChildAt(0) == again->view(2);
    })) << "the page opens on the cross-server tab";
}

// A new challenge count goes to the list views that exist; with only the prize tab made it
// reaches nobody, and every arena delivery hides the indicator.
TEST_F(PkPageTest, AChallengeCountReachesOnlyListViewsMade)
{
    auto arena = openArena(1);
    ASSERT_TRUE(arena);
    EXPECT_FALSE(arena->view(0));
    auto challenge = runtime::make<lumo::net::data::arena::ArenaChallenge>();
    challenge->remainCount = 3;
    Loading::showLoading(10, "");
    arena->setData("ArenaJinJiCount", Value(challenge));
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_FALSE(arena->view(0));
}

// Back from the page cache the page replays what is stored for the tab shown; a score never
// delivered replays nothing, so the prize tab keeps its points and rows.
TEST_F(PkPageTest, APrizeTabKeepsItsPointsWhenNothingIsStored)
{
    auto score = runtime::make<lumo::net::data::arena::ArenaScore>();
    score->score = 35;
    score->kuafuScore = 7;
    auto arena = openArena(1);
    ASSERT_TRUE(arena);
    auto prizes = viewOf<PkPrizeListView>(arena, 1);
    ASSERT_TRUE(prizes && prizes->nowScore());
    prizes->setData("ArenaScore", Value(score));
    const std::string shown = prizes->nowScore()->text();
    EXPECT_EQ(shown, "竞技积分：35\n跨服积分：7");
    const size_t rows = prizes->rows().size();
    prizes->setData("ArenaScore", Value::null());
    EXPECT_EQ(prizes->nowScore()->text(), shown);
    EXPECT_EQ(prizes->rows().size(), rows);
    EXPECT_TRUE(prizes->shown().strictEquals(Value(score)));
}

// A panel that comes before the view's atlas is drawn once the view is built.
TEST_F(PkPageTest, APanelBeforeTheAtlasIsDrawnOnceBuilt)
{
    auto arena = openArena(1);
    ASSERT_TRUE(arena);
    auto view = runtime::make<PkListView>();
    auto panel = runtime::make<lumo::net::data::arena::ArenaPanel>();
    panel->fromObject(runtime::JSON::parse(arena_test::RANKED_PANEL));
    view->setData("AreanPanelData", Value(panel));
    arena->content()->addChild(view);
    ASSERT_TRUE(rowsIn(view));
    EXPECT_EQ(view->list()->dataProvider()->length(), 9);
    EXPECT_EQ(view->stateField()->text(), "当前排名：20         当前剩余挑战次数：5");
}

}
