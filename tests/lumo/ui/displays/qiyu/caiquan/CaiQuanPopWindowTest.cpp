// The stakes' throw window: its three throws on the plate, and one throw per three seconds.

#include "lumo/ui/components/VQButton.h"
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
    // No pair is held: each taken throw says the stake is gone and the window stays.
    auto said = [&] {
        auto shown = notices();
        return std::count(shown.begin(), shown.end(), std::string(CaiQuanPopWindow::NO_ITEM));
    };
    loop().advance(1);
    window->onRock();
    frames(1);
    EXPECT_EQ(said(), 1);
    loop().advance(2999);
    window->onPaper();
    frames(1);
    EXPECT_EQ(said(), 1);
    loop().advance(1);
    window->onScissors();
    frames(1);
    EXPECT_EQ(said(), 2);
    EXPECT_TRUE(popUp<CaiQuanPopWindow>());
    backKey();
    EXPECT_FALSE(popUp<CaiQuanPopWindow>());
}

}
