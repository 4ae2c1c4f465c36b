// The stakes' throw window: its three throws on the plate, and one throw per three seconds.

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/CaiQuanDataManager.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"

using lumo::ui::displays::qiyu::caiquan::CaiQuanPopWindow;

namespace {

class CaiQuanPopWindowTest : public dialog_test::DialogTest {};

TEST_F(CaiQuanPopWindowTest, ThrowsSitOnThePlateWithEqualGaps)
{
    auto window = runtime::make<CaiQuanPopWindow>();
    ASSERT_TRUE(showPopUp(window));
    auto& rock = *window->rockButton();
    auto& scissors = *window->scissorsButton();
    auto& paper = *window->paperButton();
    double gap = scissors.x() - (rock.x() + rock.width());
    EXPECT_GT(gap, 0);
    EXPECT_DOUBLE_EQ(paper.x() - (scissors.x() + scissors.width()), gap);
    EXPECT_DOUBLE_EQ(rock.y(), scissors.y());
    EXPECT_DOUBLE_EQ(rock.y(), paper.y());
}

TEST_F(CaiQuanPopWindowTest, TapsWithinThreeSecondsOfATakenOneAreIgnored)
{
    auto window = runtime::make<CaiQuanPopWindow>();
    ASSERT_TRUE(showPopUp(window));
    // No pair is held, so a taken throw only keeps the hand and says the stake is gone.
    auto& stakes = *hub()->data()->caiQuanData;
    stakes.lastCaiQuan = -1;
    loop().advance(1);
    window->onRock();
    EXPECT_EQ(stakes.lastCaiQuan, CaiQuanPopWindow::ROCK);
    auto said = notices();
    EXPECT_NE(std::find(said.begin(), said.end(), CaiQuanPopWindow::NO_ITEM), said.end());
    loop().advance(2999);
    window->onPaper();
    EXPECT_EQ(stakes.lastCaiQuan, CaiQuanPopWindow::ROCK);
    loop().advance(1);
    window->onScissors();
    EXPECT_EQ(stakes.lastCaiQuan, CaiQuanPopWindow::SCISSORS);
    EXPECT_TRUE(popUp<CaiQuanPopWindow>());
    backKey();
    EXPECT_FALSE(popUp<CaiQuanPopWindow>());
}

}
