// The dice board's hub cell: free dice, the delayed open request and the start button.

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/huodong/DieOpenRes.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "TanBaoTest.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::qiyu::tanbao::TanBaoCell;

namespace {

class TanBaoCellTest : public tanbao_test::TanBaoTest {
protected:
    // Builds the cell by hand: it goes on the stage first, then createUIWidthData starts the build
    // and the wait ends once built() holds. A timeout is recorded as a failure, yet the cell is
    // still returned.
    runtime::Ref<TanBaoCell> shown()
    {
        auto cell = runtime::make<TanBaoCell>();
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }));
        return cell;
    }
};

TEST_F(TanBaoCellTest, FreeDiceShowAndSurviveARebuild)
{
    auto cell = shown();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->freeLabel()->text(), "个");
    auto open = runtime::make<lumo::net::data::huodong::DieOpenRes>();
    open->free = 0;
    cell->setData(ClientDataType::TANBAO_OPEN.name, runtime::Value(open));
    // Before a record arrived the label held the bare suffix; a count of 0 is written out in front
    // of it.
    EXPECT_EQ(cell->freeLabel()->text(), "0个");
    cell->removeDisExceptData();
    // The same record is changed and handed over while the display is removed, so the rebuild has
    // to read the kept data.
    open->free = 3;
    cell->setData(ClientDataType::TANBAO_OPEN.name, runtime::Value(open));
    cell->createUIWidthData();
    EXPECT_EQ(cell->freeLabel()->text(), "3个");
}

TEST_F(TanBaoCellTest, EachOpeningAsksAfterItsOwnDelay)
{
    connect();
    auto cell = shown();
    cell->requestOpen();
    loop().advance(200);
    cell->requestOpen();
    loop().advance(299);
    // The first request is now 499 ms old and the second 299 ms, and neither has gone out. Both
    // follow later, so the second opening doesn't replace the first.
    EXPECT_EQ(sent(30, 1), 0u);
    ASSERT_TRUE(waitFor([&] { return sent(30, 1) == 2; }));
}

TEST_F(TanBaoCellTest, StartOpensTheBoardAndAsksForItAfterTheCellIsGone)
{
    connect();
    auto cell = shown();
    cell->onTouchHandler();
    EXPECT_TRUE(Loading::isLoading());
    // The switch may dispose the cell with its page; the request still goes.
    cell->removeFromParent(true);
    cell = nullptr;
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0501"; }));
    ASSERT_TRUE(waitFor([&] { return sent(30, 2) == 1; }));
}

}
