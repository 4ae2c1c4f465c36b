/*
 * Feeds module 24 messages to the trial tower's manager and checks what reaches the hub, the
 * pop-up list and the requests sent. Plain views go to the hub under a key of their own, while
 * rankings, prizes and results concern windows. A ranking needs an open window to land in, and a
 * prize is held by the manager until the tower's page is in view. Windows are counted in the
 * pop-up list that the whole program shares, so the counts assume it starts without any of that
 * type.
 */
#include <gtest/gtest.h>

#include "lumo/net/data/battle/BattlePaiHang.h"
#include "lumo/net/data/battle/BattlePaihangPrize.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/displays/pop/XueZhanRankPrizeWindow.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/displays/fire/FirePage.h"
#include "lumo/ui/displays/qiyu/XueZhanCell.h"
#include "lumo/ui/displays/qiyu/XueZhanRankWindow.h"
#include "lumo/ui/displays/qiyu/XueZhanResultCell.h"
#include "support/ManagerTest.h"

using namespace lumo::ui::displays;

namespace {

class XueZhanDataManager : public testing_support::ManagerTest {
protected:
    template <class T>
    size_t open() const
    {
        // A failed cast adds 0 and a match adds 1; a window of a derived type counts too.
        size_t n = 0;
        for (auto& p : toolkit::core::PopUpManager::popUps())
            n += std::dynamic_pointer_cast<T>(p) != nullptr;
        return n;
    }
};

TEST_F(XueZhanDataManager, TowerViewsReachTheHubByKeyAtOnce)
{
    struct Row {
        int act;
        const char* key;
    };
    const Row rows[] = { { 1, "xueZhanIndex" }, { 2, "xueZhanGateInfo" }, { 3, "xueZhanYesterdayBuffer" },
        { 4, "xueZhanNodeBuffer" }, { 7, "xueZhanNodePrize" } };
    for (auto& row : rows) {
        listen(row.key);
        serverPush(24, row.act, "{}");
        // Nothing runs the loop between the message and this check, so the push has to happen
        // while the message is handled. An empty object still yields a record instance.
        ASSERT_EQ(pushes(row.key).size(), 1u) << row.key;
        EXPECT_TRUE(pushes(row.key)[0].data.isInstance());
    }
}

TEST_F(XueZhanDataManager, OneRankingWindowAtATimeAndRankingsOnlyReachAnOpenOne)
{
    auto& trial = center()->xueZhanData;
    // With no window open, the ranking and the close that follows must both pass without effect.
    serverPush(24, 6, R"({"players":5})");
    trial->closeRankWindow();
    trial->showRankWindow();
    auto first = trial->rankWindow();
    trial->showRankWindow();
    EXPECT_EQ(open<qiyu::XueZhanRankWindow>(), 1u);
    // Showing again replaces the window instead of keeping it. Holding the first one alive means
    // the new one cannot reuse its address, so the comparison is sound.
    EXPECT_NE(trial->rankWindow(), first);
    serverPush(24, 6, "{}");
    EXPECT_TRUE(trial->rankWindow()->hasRank(0));
    // The window's own close goes through the manager.
    trial->rankWindow()->closeWindow();
    EXPECT_FALSE(trial->rankWindow());
    EXPECT_EQ(open<qiyu::XueZhanRankWindow>(), 0u);
}

// The tower is a page of the fight hub "09": a prize waits until that page is in view there.
TEST_F(XueZhanDataManager, ARankPrizeWaitsUntilTheFightHubShowsTheTrialPage)
{
    auto& trial = center()->xueZhanData;
    if (!center()->player)
        center()->player = runtime::make<lumo::net::data::player::PlayerData>();
    center()->player->level = 13;
    ASSERT_TRUE(openPage("09"));
    auto hubPage = page<fire::FirePage>();
    ASSERT_TRUE(hubPage);
    ASSERT_EQ(hubPage->currentPage(), 0) << "the world boss comes first";
    serverPush(24, 9, R"({"rank":3})");
    auto waiting = trial->prizeData();
    ASSERT_TRUE(waiting);
    // A later prize takes the place of the waiting one; they do not queue up, so rank 4 is the one
    // left.
    serverPush(24, 9, R"({"rank":4})");
    EXPECT_NE(trial->prizeData(), waiting);
    EXPECT_EQ(open<pop::XueZhanRankPrizeWindow>(), 0u);

    // Page 1 is the trial. Turning to it opens the held prize and empties the slot, and from then
    // on a prize opens at once, which makes two windows.
    hubPage->onPageChanged(1);
    EXPECT_EQ(open<pop::XueZhanRankPrizeWindow>(), 1u);
    EXPECT_FALSE(trial->prizeData());
    serverPush(24, 9, R"({"rank":5})");
    EXPECT_EQ(open<pop::XueZhanRankPrizeWindow>(), 2u);
    // With no prize held this opens nothing.
    trial->showPaiHangRizeWindow();
    EXPECT_EQ(open<pop::XueZhanRankPrizeWindow>(), 2u);
    // This static value outlives the test, so it is set back for those that run later.
    lumo::ui::data::QiYuDataManager::pageHeight = NAN;
}

TEST_F(XueZhanDataManager, LeavingATrialFightAsksForTheTowerAgain)
{
    auto& trial = center()->xueZhanData;
    trial->onBattleEnd(false);
    EXPECT_TRUE(trial->inBattle);
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    settle();
    ASSERT_EQ(sentActions(), (std::vector<std::pair<int, int>> { { 24, 1 } }));
    EXPECT_EQ(runtime::JSON::stringify(sent()[0].data), "{}");

    // The flag is already true from the first call, so it is cleared to show that the second call
    // sets it too.
    trial->inBattle = false;
    trial->onBattleEnd(true);
    EXPECT_TRUE(trial->inBattle);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "09"; }));
}

TEST_F(XueZhanDataManager, ALostRunHidesTheIndicatorAndShowsItsResult)
{
    // The indicator is switched on by hand so that the result message has something to hide.
    Loading::showLoading();
    serverPush(24, 5, R"({"gate":3,"star":1})");
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(open<qiyu::XueZhanResultCell>(), 1u);
}

}
