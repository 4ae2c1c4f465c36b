// The guidance cell: the countdown from the query's time, the thanks and its requests.

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/Zhidian.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/support/TimeLeft.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/ZhiDianCell.h"
#include "runtime/JSON.h"

using lumo::ui::displays::qiyu::ZhiDianCell;

namespace {

class ZhiDianCellTest : public dialog_test::DialogTest {
protected:
    // A guidance of master 1 with `time` seconds left when the list came, at list position `index`.
    runtime::Ref<ZhiDianCell> shown(int32_t time, int32_t index = 0)
    {
        // The countdown is measured from this query time, not from the cell's creation. Setting it
        // to now means that no part of `time` has been used up when the cell opens.
        hub()->data()->qiyuData->zhiDianQueryTime = lumo::ui::data::support::clockNow();
        auto guidance = runtime::make<lumo::net::data::huodong::Zhidian>();
        guidance->id = 1;
        guidance->exp = 500;
        guidance->time = time;
        auto row = runtime::JSON::parse("{}");
        row.set("zhiDian", runtime::Value(guidance));
        row.set("index", index);
        auto cell = runtime::make<ZhiDianCell>(row);
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }, 5000));
        return cell;
    }
    // Picks the requests with moduleId 23 and actId 2 out of all that were sent and writes each as
    // "index/doubling", in sending order.
    std::vector<std::string> gains() const
    {
        std::vector<std::string> sent;
        for (auto& request : server.requestsTo("cmd.php")) {
            if (request.queryValue("moduleId") == "23" && request.queryValue("actId") == "2") {
                auto data = runtime::JSON::parse(request.formValue("data"));
                sent.push_back(data["index"].toString() + "/" + data["doubling"].toString());
            }
        }
        return sent;
    }
};

TEST_F(ZhiDianCellTest, ARunOutGuidanceOpensOnTheThanksWithNoTick)
{
    // Zero and a negative rest are treated alike: the cell opens on the thanks and no tick is
    // started.
    for (int32_t time : { 0, -5 }) {
        auto cell = shown(time);
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->thanking()) << time;
        EXPECT_FALSE(cell->countingDown()) << time;
        ASSERT_TRUE(cell->baiXieBtn());
        ASSERT_TRUE(cell->doubleBaiXieBtn());
        EXPECT_EQ(cell->descField()->text(), "你的船员果然聪明，稍微指点一下竟然可以领会这么多东西，来确认一下成果吧。");
        cell->removeFromParent(true);
    }
}

TEST_F(ZhiDianCellTest, TheCountdownRunsEverySecondAndEndsInTheThanks)
{
    auto cell = shown(1);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->countingDown());
    // The first tick comes at once: one second less than computed.
    EXPECT_EQ(cell->timeField()->text(), "00:00:00");
    // The text already reads zero but the cell is still counting. The next tick, one second later,
    // swaps the countdown for the thanks and takes the time field away.
    loop().advance(1000);
    frames(1);
    EXPECT_TRUE(cell->thanking());
    EXPECT_FALSE(cell->timeField());
}

TEST_F(ZhiDianCellTest, TimeAwayInTheCacheCounts)
{
    auto cell = shown(3600);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->timeField()->text(), "00:59:59");
    // A cached cell stops ticking, so its text stands still while the clock moves on by 60
    // seconds.
    cell->addToCache();
    loop().advance(60000);
    frames(1);
    EXPECT_EQ(cell->timeField()->text(), "00:59:59");
    cell->resetCacheView();
    // Coming back recomputes the rest from the query time instead of going on from the old text:
    // 3600 - 60 = 3540, less the tick that comes at once, gives 3539 seconds.
    EXPECT_EQ(cell->timeField()->text(), "00:58:59");
}

TEST_F(ZhiDianCellTest, TheThanksButtonsAskForTheGuidanceAtItsListPosition)
{
    connect();
    // A time of 0 brings up the thanks and both buttons at once. The index 2 differs from the
    // guidance id 1, so the request shows which of the two was sent.
    auto cell = shown(0, 2);
    ASSERT_TRUE(cell);
    tapOn(*cell->baiXieBtn());
    tapOn(*cell->doubleBaiXieBtn());
    ASSERT_TRUE(waitFor([&] { return gains().size() >= 2; }));
    // The plain button sends doubling 0 and the other one 1, both with the list position.
    EXPECT_EQ(gains(), (std::vector<std::string> { "2/0", "2/1" }));
    EXPECT_EQ(ZhiDianCell::giftBoxes(1), 2);
    // An unknown master gives -1 boxes but face 0, so a caller has to test for a different value
    // in each case.
    EXPECT_EQ(ZhiDianCell::giftBoxes(99), -1);
    EXPECT_EQ(ZhiDianCell::masterFace(1), 1001);
    EXPECT_EQ(ZhiDianCell::masterFace(99), 0);
}

}
