// The stakes cell: rows by VIP level, the countdown to the next pairs, the bet button's
// windows, the outcome's animation key and the result window's item.

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/CaiQuanDoResult.h"
#include "lumo/net/data/huodong/CaiQuanPairData.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/data/CaiQuanDataManager.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanCell.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanFailedTipWindow.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanResultWindow.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::huodong::CaiQuanDoResult;
using lumo::net::data::huodong::CaiQuanPairData;
using lumo::net::data::huodong::CaiQuanQueryReuslt;
using lumo::ui::data::CaiQuanDataManager;
using namespace lumo::ui::displays::qiyu::caiquan;

namespace {

runtime::Ref<CaiQuanPairData> pairOf(int32_t fromId, int32_t fromCount, int32_t toId, int32_t toCount)
{
    auto p = runtime::make<CaiQuanPairData>();
    p->fromId = fromId;
    p->fromCount = fromCount;
    p->toId = toId;
    p->toCount = toCount;
    return p;
}

// Builds a reply with three pairs: an item as stake, silver for gold, and a third one whose stake
// can be changed. A thirdFrom of 0 stands for a third pair that is not offered.
runtime::Ref<CaiQuanQueryReuslt> pairs(int32_t refresh, int32_t thirdFrom = 5)
{
    auto r = runtime::make<CaiQuanQueryReuslt>();
    r->lastRefreshTime = refresh;
    r->pair0 = pairOf(24000043, 1, 5, 20);
    r->pair1 = pairOf(CaiQuanDataManager::YIN_BI, 1000, CaiQuanDataManager::YUAN_BAO, 5);
    r->pair2 = pairOf(thirdFrom, 10, 24000053, 1);
    return r;
}

TEST(CaiQuanCellRows, TheThirdRowIsFilledFromVipFourWhenOffered)
{
    struct Case {
        int32_t vip, thirdFrom, rows;
    };
    // The third row needs both VIP level 4 and an offered pair: level 3 still gets two rows, level
    // 4 gets three, and level 4 with a stake id of 0 falls back to two.
    const Case cases[] = { { 0, 5, 2 }, { 3, 5, 2 }, { 4, 5, 3 }, { 9, 5, 3 }, { 4, 0, 2 } };
    for (const auto& c : cases)
        EXPECT_EQ(CaiQuanCell::filledRows(*pairs(1, c.thirdFrom), c.vip), c.rows) << c.vip << " " << c.thirdFrom;
}

TEST(CaiQuanCellTexts, CountdownsOutcomesAndCounts)
{
    // Fractions are dropped, so 59.6 seconds shows 59, and hours run past 24 and past two digits.
    // Negative and NaN values give zeros. 7384 = 2 * 3600 + 3 * 60 + 4.
    const std::pair<double, const char*> times[] = { { 25 * 3600 + 60 + 59.6, "25:01:59" }, { 0, "00:00:00" }, { -5, "00:00:00" },
        { std::nan(""), "00:00:00" }, { 7384, "02:03:04" }, { 100 * 3600, "100:00:00" } };
    for (auto [seconds, text] : times)
        EXPECT_EQ(CaiQuanCell::countdownText(seconds), text) << seconds;
    // The three outcomes 2, 1 and 0 map to the animation keys 21, 22 and 23. Any other number
    // gives 0, which means that no animation is played.
    const std::pair<int32_t, int32_t> effects[] = { { 2, 21 }, { 1, 22 }, { 0, 23 }, { 3, 0 }, { -1, 0 } };
    for (auto [rand, key] : effects)
        EXPECT_EQ(CaiQuanCell::effectOf(rand), key) << rand;
    // The two currencies are written as name and number without an x between them, unlike the
    // items tested further down.
    EXPECT_EQ(CaiQuanItem::countText(CaiQuanDataManager::YIN_BI, 5000), "银币5000");
    EXPECT_EQ(CaiQuanItem::countText(CaiQuanDataManager::YUAN_BAO, 20), "元宝20");
}

class CaiQuanCellTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        if (HasFatalFailure())
            return;
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        // The player holds 10 silver, far below the 1000 that the second pair asks for, so betting
        // on that row runs into the shortage tip.
        player->yuanbao = 3;
        player->yinbi = 10;
        hub()->data()->player = player;
    }
    runtime::Ref<CaiQuanCell> shown()
    {
        auto cell = runtime::make<CaiQuanCell>();
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }));
        return cell;
    }
    CaiQuanDataManager& stakes() { return *hub()->data()->caiQuanData; }
};

TEST_F(CaiQuanCellTest, AnItemsCountFollowsAnX)
{
    EXPECT_EQ(CaiQuanItem::countText(24000043, 3), CaiQuanDataManager::getItemName(24000043) + "x3");
    // If the name were empty, the check above would also pass with a bare "x3", so the name is
    // tested on its own.
    EXPECT_NE(CaiQuanDataManager::getItemName(24000043), "");
}

TEST_F(CaiQuanCellTest, RowsFollowEveryRecordAndTheCountdownRestartsOnlyOnANewRefresh)
{
    auto cell = shown();
    EXPECT_TRUE(cell->rows().empty());
    // Before any record has come the cell shows no rows and a standing start of six hours.
    EXPECT_EQ(cell->refreshLabel()->text(), "06:00:00");
    cell->setData(ClientDataType::CAI_QUAN_DATA.name, runtime::Value(pairs(7384)));
    ASSERT_EQ(cell->rows().size(), 3u);
    EXPECT_TRUE(cell->rows()[0]->pair());
    EXPECT_TRUE(cell->rows()[1]->pair());
    // The player's VIP level is below 4 here, so the third row is made but carries no pair. It
    // marks itself as the VIP row instead.
    EXPECT_FALSE(cell->rows()[2]->pair());
    EXPECT_TRUE(cell->rows()[2]->isVipRow());
    EXPECT_EQ(cell->rows()[1]->stakeIcon()->caption()->text(), "银币1000");
    EXPECT_DOUBLE_EQ(cell->rows()[1]->y() - cell->rows()[0]->y(), 190);
    loop().advance(1000);
    frames(1);
    EXPECT_EQ(cell->refreshLabel()->text(), "02:03:03");
    // The same refresh time rebuilds the rows and leaves the countdown running.
    hub()->data()->player->vip = 4;
    // The record is a new object with the same refresh time, so it is that number, not the object,
    // that decides on a restart. The rows are rebuilt because the VIP level has changed.
    cell->setData(ClientDataType::CAI_QUAN_DATA.name, runtime::Value(pairs(7384)));
    EXPECT_TRUE(cell->rows()[2]->pair());
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "stakes_vip4", "lumo/golden/qiyu_games"), "");
    loop().advance(1000);
    frames(1);
    // One more second was taken off the running countdown. A restart at 7384 would show 02:03:03
    // again.
    EXPECT_EQ(cell->refreshLabel()->text(), "02:03:02");
    // A different refresh time does restart the countdown, so after one second it shows 59.
    cell->setData(ClientDataType::CAI_QUAN_DATA.name, runtime::Value(pairs(60)));
    loop().advance(1000);
    frames(1);
    EXPECT_EQ(cell->refreshLabel()->text(), "00:00:59");
}

TEST_F(CaiQuanCellTest, AStakeNotHeldOffersTheWayToGetIt)
{
    auto cell = shown();
    cell->setData(ClientDataType::CAI_QUAN_DATA.name, runtime::Value(pairs(100)));
    // The title depends on what is staked: the first row lacks an item, the second lacks money.
    const std::pair<size_t, const char*> cases[] = { { 0, "道具不足" }, { 1, "购买失败" } };
    for (auto [row, title] : cases) {
        cell->rows()[row]->onAction();
        auto tip = waitForPopUp<CaiQuanFailedTipWindow>();
        ASSERT_TRUE(tip) << row;
        EXPECT_EQ(tip->titleField() ? tip->titleField()->text() : "", title);
        tip->closeWindow();
    }
    // A row without a pair does nothing.
    cell->rows()[2]->onAction();
    EXPECT_EQ(popUpCount(), 0u);
}

TEST_F(CaiQuanCellTest, AnOutcomeOutsideTheThreeOrNotTakenShowsNothing)
{
    auto cell = shown();
    // The first two numbers lie outside 0 to 2. The last pair has a valid outcome but was not
    // taken by the server, and that alone must keep the animation from starting.
    for (auto [rand, success] : { std::pair { 3, true }, std::pair { -1, true }, std::pair { 2, false } }) {
        auto result = runtime::make<CaiQuanDoResult>();
        result->rand = rand;
        result->success = success;
        cell->setData(ClientDataType::CAI_QUAN_RESULT.name, runtime::Value(result));
        EXPECT_FALSE(cell->effect().playing()) << rand;
    }
    frames(2);
    EXPECT_EQ(popUpCount(), 0u);
    // A valid draw through the same path does start the animation, which shows that the checks
    // above did not hold merely because nothing ever plays.
    auto draw = runtime::make<CaiQuanDoResult>();
    draw->rand = 1;
    draw->success = true;
    cell->setData(ClientDataType::CAI_QUAN_RESULT.name, runtime::Value(draw));
    EXPECT_TRUE(cell->effect().playing());
    // Not kept: a rebuilt view plays nothing again.
    cell->removeDisExceptData();
    cell->createUIWidthData();
    EXPECT_EQ(cell->keptItems().size(), 0u);
}

TEST_F(CaiQuanCellTest, TheResultOfABoutDrawsItsPrizeFromTheCellsPicturePool)
{
    // The pairs are put into the shared manager before the bout, since the result window takes the
    // name of its prize from there.
    stakes().itemsDataCache_ = pairs(100);
    auto cell = shown();
    auto draw = runtime::make<CaiQuanDoResult>();
    draw->rand = 1;
    draw->success = true;
    cell->setData(ClientDataType::CAI_QUAN_RESULT.name, runtime::Value(draw));
    auto window = waitForPopUp<CaiQuanResultWindow>();
    ASSERT_TRUE(window);
    // Both ids would also be equal if neither had been set, so -1 is ruled out before they are
    // compared.
    EXPECT_NE(cell->poolid(), -1);
    EXPECT_EQ(window->poolid(), cell->poolid());
}

TEST_F(CaiQuanCellTest, TheResultShowsThePairAsItStoodAtTheThrow)
{
    stakes().itemsDataCache_ = pairs(100);
    struct Case {
        int32_t index, result;
        bool win;
        std::string text;
    };
    // A win shows the prize count times the result: 20 * 2 = 40, 5 * 1 = 5 and 1 * 2 = 2. A loss
    // shows the stake as it is, 1000 silver, even with a result of 2.
    const Case cases[] = {
        { 0, 2, true, "元宝40" },
        { 1, 1, true, "元宝5" },
        { 1, 2, false, "银币1000" },
        { 2, 2, true, CaiQuanDataManager::getItemName(24000053) + "x2" },
    };
    for (const auto& c : cases) {
        // The window is told only about win or loss. Which pair was played and the factor come
        // from the manager, so both are set before the window is made.
        stakes().caiQuanItemIndex = c.index;
        stakes().lastResult = c.result;
        auto window = runtime::make<CaiQuanResultWindow>(c.win, 0);
        ASSERT_TRUE(showPopUp(window));
        EXPECT_EQ(window->itemName()->text(), c.text) << c.index;
        EXPECT_TRUE(window->icon());
        backKey();
        EXPECT_EQ(popUpCount(), 0u);
    }
    // Without a throw there is nothing to name.
    stakes().itemsDataCache_ = nullptr;
    auto window = runtime::make<CaiQuanResultWindow>(true, 0);
    ASSERT_TRUE(showPopUp(window));
    // With no pairs stored the window still opens, but its item name is empty.
    EXPECT_EQ(window->itemName()->text(), "");
}

}
