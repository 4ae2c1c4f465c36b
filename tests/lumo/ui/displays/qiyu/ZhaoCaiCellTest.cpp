// The fortune draw: the rolling digit, the result window and the cell around them.

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/ZhaoCaiMessege.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/ZhaoCaiResultWindow.h"
#include "lumo/ui/displays/qiyu/ZhaoCaiCell.h"
#include "lumo/ui/displays/qiyu/ZhaoCaiNumber.h"
#include "runtime/JSON.h"
#include "runtime/Random.h"
#include "runtime/utils/Timing.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::pop::ZhaoCaiResultWindow;
using lumo::ui::displays::qiyu::ZhaoCaiCell;
using lumo::ui::displays::qiyu::ZhaoCaiNumber;

namespace {

// A seed whose first draw of the random source gives the digit.
uint64_t seedFor(int32_t digit)
{
    // Seeds are tried upward from 1 with no upper bound, so the loop ends only for a digit from 0
    // to 9. For digit 7 it stops at the first seed whose first draw lies in [0.7, 0.8).
    for (uint64_t seed = 1;; ++seed) {
        runtime::seedMathRandom(seed);
        if (int32_t(runtime::mathRandom() * 10) == digit) {
            // The probe above used up the first draw, so the source is seeded again. The callers
            // ignore the returned seed and rely on the source being left in this state.
            runtime::seedMathRandom(seed);
            return seed;
        }
    }
}

class ZhaoCaiCellTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // An ASSERT that fails inside the base SetUp only leaves that function, so the failure is
        // checked here before hub() is used.
        if (HasFatalFailure())
            return;
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->yuanbao = 1000;
        hub()->data()->player = player;
    }
    // Stores a draw record in the hub and returns the same object, so a test can later see what
    // the cell wrote into it. It has to run before the cell is built from that record.
    runtime::Ref<lumo::net::data::huodong::ZhaoCaiRes> query(int32_t left, int32_t cost, int32_t endTime, const char* messages = "[]")
    {
        auto record = runtime::make<lumo::net::data::huodong::ZhaoCaiRes>();
        // The messages are pasted into the JSON text unquoted, so the argument must itself be a
        // valid JSON array. The numbers are set after the parse, which therefore cannot overwrite
        // them.
        record->fromObject(runtime::JSON::parse(std::string(R"({"msg": )") + messages + "}"));
        record->left = left;
        record->cost = cost;
        record->endTime = endTime;
        record->initTime = runtime::utils::getTimer();
        hub()->data()->saveClintData(ClientDataType::ZHAOCAI_QUERY, record);
        return record;
    }
    runtime::Ref<ZhaoCaiCell> shown()
    {
        auto cell = runtime::make<ZhaoCaiCell>();
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        // Building finishes some frames later, so both the built flag and the button are awaited,
        // for 5000 ms at the longest. EXPECT is used because ASSERT cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(waitFor([&] { return cell->built() && cell->btn(); }, 5000));
        return cell;
    }
    runtime::Ref<ZhaoCaiNumber> digit(int32_t start)
    {
        auto number = runtime::make<ZhaoCaiNumber>(lumo::ui::GameUI::atlas_number, plates(), start);
        engine->stage()->addChild(number);
        return number;
    }
    // A digit needs the cell's texture atlas, so one cell is built on first use and held by the
    // fixture. Later digits of the same test share it. The tests call query() first because this
    // builds a real cell.
    runtime::Ref<engine::textures::TextureAtlas> plates()
    {
        if (!_holder) {
            _holder = shown();
        }
        return _holder->getAtlas(ZhaoCaiCell::ATLAS);
    }
    runtime::Ref<ZhaoCaiCell> _holder;
};

TEST(ZhaoCaiRules, CountdownDaysDigitsAndTheResultMessage)
{
    // 100000 = 86400 + 13600, 13600 = 3 * 3600 + 2800, and 2800 = 46 * 60 + 40. Zero parts are
    // still written out, as the next case shows.
    EXPECT_EQ(ZhaoCaiCell::getTimeString(100000), "1天3小时46分钟40秒");
    EXPECT_EQ(ZhaoCaiCell::getTimeString(0), "0天0小时0分钟0秒");
    struct Days {
        int32_t seconds, days;
    };
    // Days are rounded up: exactly 86400 seconds is still one day, and one second more already
    // counts as two.
    for (auto c : { Days { 0, 0 }, Days { 1, 1 }, Days { 86400, 1 }, Days { 86401, 2 } })
        EXPECT_EQ(ZhaoCaiCell::daysLeft(c.seconds), c.days) << c.seconds;
    // The result has five digits, highest first. 305 is padded with zeros on the left, 123456
    // loses its leading 1, and a negative number gives all zeros.
    EXPECT_EQ(ZhaoCaiCell::digitsOf(305), (std::vector<int32_t> { 0, 0, 3, 0, 5 }));
    EXPECT_EQ(ZhaoCaiCell::digitsOf(123456), (std::vector<int32_t> { 2, 3, 4, 5, 6 }));
    EXPECT_EQ(ZhaoCaiCell::digitsOf(-4), (std::vector<int32_t> { 0, 0, 0, 0, 0 }));
    struct Message {
        int32_t cost, gain;
        const char* text;
    };
    for (auto c : { Message { 30, 45, "呀~~~！，船长您的30元宝变成45元宝了，真是赚翻啦！" }, Message { 100, 60, "呀~~~！，船长您的10元宝变成60元宝了，真是赚翻啦！" },
             Message { 5, 3, "呀~~~！，船长您的元宝变成3元宝了，真是赚翻啦！" } })
        EXPECT_EQ(ZhaoCaiResultWindow::message(c.cost, c.gain), c.text) << c.cost;
}

TEST_F(ZhaoCaiCellTest, ARollStartsFromARandomStripAndStopsOnItsTarget)
{
    query(1, 50, 100);
    // The strip holds the digit before the start, the start itself and the two after it, wrapping
    // at ten: a start of 9 gives 8, 9, 0, 1.
    for (auto [start, strip] : { std::pair { 9, std::vector<int32_t> { 8, 9, 0, 1 } }, std::pair { 0, std::vector<int32_t> { 9, 0, 1, 2 } } }) {
        auto number = digit(3);
        // Seeding comes directly before startEffect, so that the roll takes the first draw. The
        // digit was made with 3, and the strip shows that the draw decides the start, not that 3.
        seedFor(start);
        number->startEffect();
        EXPECT_EQ(number->stripDigits(), strip);
        number->removeFromParent(true);
    }
    // The roll begins at 7 and has to end on 0, the digit given at construction. The callback and
    // the loop limit are set before startEffect so that they hold for this roll.
    auto number = digit(0);
    bool ended = false;
    number->effectEndFun = [&] { ended = true; };
    number->maxLoopTime = 1;
    seedFor(7);
    number->startEffect();
    ASSERT_TRUE(number->rolling());
    ASSERT_TRUE(waitFor([&] { return ended; }, 10000));
    EXPECT_FALSE(number->rolling());
    // At the end count() is the target digit and playCount() is back at zero, while loopTime()
    // still tells the one wrap that was made.
    EXPECT_EQ(number->count(), 0);
    EXPECT_EQ(number->playCount(), 0);
    EXPECT_EQ(number->loopTime(), 1);
}

TEST_F(ZhaoCaiCellTest, ARollThatCannotMeetItsStopEndsOnItsTargetAfterOneMoreWrap)
{
    query(1, 50, 100);
    auto number = digit(4);
    bool ended = false;
    number->effectEndFun = [&] { ended = true; };
    // No number of completed wraps can equal -1, so the usual stop is never met. The roll must
    // still finish, report its end and show the target 4 instead of turning forever.
    number->maxLoopTime = -1;
    number->startEffect();
    ASSERT_TRUE(waitFor([&] { return ended; }, 10000));
    EXPECT_FALSE(number->rolling());
    EXPECT_EQ(number->count(), 4);
    // Disposed while rolling: it leaves the juggler and reports nothing.
    ended = false;
    number->maxLoopTime = 3;
    number->startEffect();
    number->dispose();
    // The callback is still attached, so these frames would let a digit that kept rolling move on
    // and set the flag.
    frames(30);
    EXPECT_FALSE(ended);
}

TEST_F(ZhaoCaiCellTest, NoDrawsLeftShowsNoPriceAndRefusesTheTap)
{
    connect();
    query(0, 50, 100000);
    // The digits start from random strips: a fixed seed draws the same picture each run.
    runtime::seedMathRandom(7);
    auto cell = shown();
    ASSERT_TRUE(cell->btn());
    EXPECT_FALSE(cell->reqireField());
    // 100000 seconds is a little over one day, which the label rounds up to 2. With no draws left
    // the price field is not made at all.
    EXPECT_EQ(cell->label()->text(), "嘉年华活动还剩2天，稳赚不赔！你还有0次机会！");
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "fortune_no_draws", "lumo/golden/activities"), "");
    tapOn(*cell->btn());
    // The notices are held in a local because begin() and end() must come from the same container.
    auto said = notices();
    EXPECT_NE(std::find(said.begin(), said.end(), ZhaoCaiCell::NO_DRAWS), said.end());
    // The pair 26, 2 is the draw request that the next test waits for. A refused tap must not send
    // it.
    for (auto& pair : gameRequests())
        EXPECT_NE(pair, (std::pair { 26, 2 }));
}

TEST_F(ZhaoCaiCellTest, ADrawRollsTheDigitsCelebratesAndShowsTheResult)
{
    connect();
    auto record = query(3, 50, 100000);
    auto cell = shown();
    ASSERT_TRUE(cell->reqireField());
    EXPECT_EQ(cell->reqireField()->text(), "50");
    tapOn(*cell->btn());
    ASSERT_TRUE(waitFor([&] {
        auto sent = gameRequests();
        return std::find(sent.begin(), sent.end(), std::pair { 26, 2 }) != sent.end();
    }));
    // The price is hidden once the request has gone out, before any result has come, and returns
    // only when the draw is over.
    EXPECT_FALSE(cell->priceShown());
    auto result = runtime::make<lumo::net::data::huodong::ZhaoCaiResult>();
    // The result carries the draws left and the price of the next draw, but not the price just
    // paid. The test leaves cost unset so that the cell has to fill it in.
    result->left = 2;
    result->ybCount = 305;
    result->nextCost = 60;
    result->endTime = 99000;
    cell->setData(ClientDataType::ZHAOCAI_RESULT.name, runtime::Value(result));
    // The stored record is the one the hub reads.
    EXPECT_EQ(record->cost, 60);
    EXPECT_EQ(record->left, 2);
    // The old price must be copied into the result before the record takes nextCost. In the other
    // order this would be 60, and the window would name the wrong stake.
    EXPECT_EQ(result->cost, 50);
    // The button stays disabled while the digits roll, so a second draw cannot start until the
    // result window is up.
    EXPECT_FALSE(cell->btn()->isEnabled());
    ASSERT_EQ(cell->numberCells().size(), 5u);
    EXPECT_TRUE(std::all_of(cell->numberCells().begin(), cell->numberCells().end(), [](auto& d) { return d->rolling(); }));
    auto window = waitForPopUp<ZhaoCaiResultWindow>();
    ASSERT_TRUE(window);
    // The text uses the 50 that was paid, although the record already holds 60 for the next draw.
    EXPECT_EQ(window->messageText(), "呀~~~！，船长您的50元宝变成305元宝了，真是赚翻啦！");
    EXPECT_TRUE(cell->btn()->isEnabled());
    EXPECT_TRUE(cell->priceShown());
    EXPECT_EQ(cell->reqireField()->text(), "60");
}

TEST_F(ZhaoCaiCellTest, TheTickerKeepsTheTenNewestAndARebuildMakesOneOfEach)
{
    // Two stored messages and ten new ones make twelve. The ticker holds ten, so "a" and "b", the
    // oldest, drop out and m0 becomes the first line.
    query(1, 50, 100000, R"(["a", "b"])");
    auto cell = shown();
    for (int32_t i = 0; i < 10; ++i) {
        auto notice = runtime::make<lumo::net::data::huodong::ZhaoCaiMessege>();
        notice->msg = "m" + std::to_string(i);
        cell->setData(ClientDataType::ZHAOCAI_MSG.name, runtime::Value(notice));
    }
    ASSERT_TRUE(cell->desc());
    EXPECT_EQ(cell->desc()->text(), "m0\rm1\rm2\rm3\rm4\rm5\rm6\rm7\rm8\rm9");
    // This drops the display objects but keeps the data. The rebuilt cell must therefore show the
    // same ten lines, and five digits rather than ten.
    cell->removeDisExceptData();
    EXPECT_TRUE(cell->numberCells().empty());
    cell->createUIWidthData();
    EXPECT_EQ(cell->numberCells().size(), 5u);
    ASSERT_TRUE(cell->desc());
    EXPECT_EQ(cell->desc()->text(), "m0\rm1\rm2\rm3\rm4\rm5\rm6\rm7\rm8\rm9");
}

}
