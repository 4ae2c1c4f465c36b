// The limited-time events: the page's cells by event kind and order, an event cell's
// countdown and rows, the prize rows' layouts and claims, and the lottery's ring and draw.

#include <set>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/lt/LTHuodongData.h"
#include "lumo/net/data/huodong/lt/LTHuodongGainRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/ItemIcon2.h"
#include "lumo/ui/components/RewardHeaderList.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/data/RewardDataManager.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/reward/ChouJiangCell.h"
#include "lumo/ui/displays/reward/EventCountdown.h"
#include "lumo/ui/displays/reward/RewardCell.h"
#include "lumo/ui/displays/reward/RewardElementRender.h"
#include "lumo/ui/displays/reward/RewardPage.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/displays/reward/PrizeItemDetails.h"
#include "runtime/JSON.h"
#include "toolkit/core/PopUpManager.h"

namespace {

using lumo::net::data::huodong::lt::LTHuodongData;
using lumo::net::data::huodong::lt::LTHuodongGainRes;
using lumo::net::data::huodong::lt::LTHuodongRes;
using lumo::ui::displays::reward::ChouJiangCell;
using lumo::ui::displays::reward::EventCountdown;
using lumo::ui::displays::reward::RewardCell;
using lumo::ui::displays::reward::RewardElementRender;
using lumo::ui::displays::reward::RewardPage;
using runtime::JSON;

// Turns JSON text into a typed record, so a test can hand the page or the manager the same kind of
// object a decoded reply would be.
template <class T>
runtime::Ref<T> record(const char* json)
{
    auto made = lumo::net::data::makeRecord<T>();
    made->fromObject(JSON::parse(json));
    return made;
}

// The plainest claimable line: state 1, one prize and one claim left. It serves both as the first
// layout case and as the line that is claimed.
constexpr const char* kLine = R"({"index": 0, "prizeType": "prize", "state": 1, "canGainNum": 1, "desc": "first",
    "prize": [{"itemId": -1, "num": 10}]})";

// Offers two ways in: openEvents() drives the whole page from a reply, while row() and directly
// made cells test one part without the page around it.
class Events : public dialog_test::ConnectedDialogTest {
protected:
    void SetUp() override
    {
        ConnectedDialogTest::SetUp();
        // A fatal failure in the base leaves only the base's SetUp, so the player is set up only
        // when the connection stands.
        if (!HasFatalFailure())
            playerOfLevel(20);
    }
    lumo::ui::data::RewardDataManager& events() { return *hub()->data()->rewardData; }
    // The page is opened first and the reply is then handed straight to the manager, so the result
    // arrives at a page already showing. A function that returns a value can't use ASSERT, so the
    // caller has to check the returned page for null.
    runtime::Ref<RewardPage> openEvents(const char* reply)
    {
        EXPECT_TRUE(openPage("0901"));
        runtime::Ref<RewardPage> shown = page<RewardPage>();
        events().onQueryResult(runtime::Value(record<LTHuodongRes>(reply)));
        frames(3);
        return shown;
    }
    // Counts over all recorded game requests, not since the last call, so a test that claims twice
    // expects 1 and then 2.
    size_t sent(int mod, int act) const
    {
        size_t count = 0;
        for (auto& request : gameRequests())
            count += request == std::pair<int, int>(mod, act);
        return count;
    }
    // The atlas comes from a real RewardCell shown as a pop-up. The cell is made on the first call
    // and kept in the holder, so further rows share it and it lives as long as the fixture.
    runtime::Ref<engine::textures::TextureAtlas> rewardAtlas()
    {
        if (!holder) {
            holder = runtime::make<RewardCell>();
            showPopUp(holder);
        }
        return holder->getAtlas(RewardCell::ATLAS);
    }
    // The row stands outside a cell, so nothing passes it an event id; a test that looks at the id
    // in a request calls setId() first.
    runtime::Ref<RewardElementRender> row(const char* json)
    {
        return RewardElementRender::create<RewardElementRender>(JSON::parse(json), rewardAtlas(), 0);
    }
    runtime::Ref<RewardCell> holder;
};

}

// The reply lists ids 3, 1, 2, so the expected order 1, 2, 3 can come only from sorting. Event 1
// has prizeNum 0 and event 2 has 1, which makes index 1 the opening page.
TEST_F(Events, ThePageOrdersEventsByPriorityAndOpensOnTheFirstWithPrizes)
{
    auto shown = openEvents(R"({"huodongs": [
        {"id": 3, "title": "c", "priority": 3, "remainTime": 5000, "prizeNum": 2, "prizes": [{"index": 0, "prizeType": "prize"}]},
        {"id": 1, "title": "a", "priority": 1, "remainTime": 5000, "prizeNum": 0, "prizes": [{"index": 0, "prizeType": "exchange"}, {"index": 1, "prizeType": "random"}]},
        {"id": 2, "title": "b", "priority": 2, "remainTime": 5000, "prizeNum": 1, "prizes": [{"index": 0, "prizeType": "random", "prize": []}]}
    ]})");
    ASSERT_TRUE(shown);
    // The one query comes from opening the page; openEvents() feeds the reply without sending
    // anything.
    EXPECT_EQ(sent(37, 1), 1u);
    ASSERT_EQ(shown->cells().size(), 3u);
    std::vector<int32_t> ids;
    for (auto& cell : shown->cells())
        ids.push_back(RewardPage::eventOf(*cell).as<LTHuodongData>()->id);
    EXPECT_EQ(ids, (std::vector<int32_t> { 1, 2, 3 }));
    // The kind of cell follows the first prize line: event 1 starts with an exchange and gets a
    // RewardCell although its second line is random, while event 2 starts with a random line and
    // gets the lottery.
    EXPECT_TRUE(std::dynamic_pointer_cast<RewardCell>(shown->cells()[0])) << "random in a later line only";
    EXPECT_TRUE(std::dynamic_pointer_cast<ChouJiangCell>(shown->cells()[1]));
    EXPECT_EQ(shown->currentPage(), 1) << "the first event with prizes";
    EXPECT_EQ(shown->_headerList->dataProvider().length(), 3u);
    EXPECT_EQ(shown->_headerList->selectedItemIndex(), 1);

    // Calling the scroll handler stands in for a swipe; the header's selection and the page number
    // kept in the manager must both follow it.
    shown->list_scrollHandler(2);
    EXPECT_EQ(shown->_headerList->selectedItemIndex(), 2);
    EXPECT_EQ(events().activityPage, 2);

    // An update for an event no cell shows changes nothing; one for a shown event rebuilds it.
    events().onUpdateResult(runtime::Value(record<LTHuodongRes>(R"({"huodongs": [{"id": 9, "title": "x"}]})")));
    frames(1);
    // The pointer is kept across the next update on purpose: "a2" must show up in this same cell,
    // so the page may not swap it for a new one.
    auto first = std::dynamic_pointer_cast<RewardCell>(shown->cells()[0]);
    EXPECT_EQ(first->data().as<LTHuodongData>()->title.value_or(""), "a");
    events().onUpdateResult(runtime::Value(record<LTHuodongRes>(
        R"({"huodongs": [{"id": 1, "title": "a2", "priority": 1, "remainTime": 5000, "prizes": []}]})")));
    frames(1);
    EXPECT_EQ(first->data().as<LTHuodongData>()->title.value_or(""), "a2");
    // The header has its own list of events, so an update that reached only the cell would leave
    // the old title above it.
    EXPECT_EQ(shown->_headerList->dataProvider()[size_t(0)].as<LTHuodongData>()->title.value_or(""), "a2");
}

// The time left is in milliseconds and is rounded down: 5500 shows 5 seconds, 4500 shows 4, and
// after five ticks 500 shows 0. The sixth tick goes below zero and brings the expired text, so
// seven texts are collected with the first one.
TEST_F(Events, AnEventCountsDownInWholeSecondsAndWritesTheTimeBack)
{
    auto event = record<LTHuodongData>(R"({"id": 5, "desc": "d", "remainTime": 5500, "prizes": []})");
    auto cell = runtime::make<RewardCell>();
    ASSERT_TRUE(showPopUp(cell));
    cell->setData("rewardPage", runtime::Value(event));
    ASSERT_TRUE(cell->built());
    EXPECT_EQ(cell->_titleText->text(), " ") << "no title";
    std::vector<std::string> shown { cell->_leftTime->text() };
    for (int i = 0; i < 6; ++i) {
        loop().advance(1000);
        frames(1);
        shown.push_back(cell->_leftTime->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "0天0小时0分钟5秒", "0天0小时0分钟4秒", "0天0小时0分钟3秒", "0天0小时0分钟2秒",
                         "0天0小时0分钟1秒", "0天0小时0分钟0秒", EventCountdown::EXPIRED }));
    // The test holds the same record as the cell, so it sees the time written back; a cell built
    // later from this record would start from what is left, not from 5500.
    EXPECT_LE(event->remainTime, 0);
    // The countdown must take its own listener off the timer at the end. The lookup goes by object
    // and method, so it asks about this cell alone.
    EXPECT_FALSE(lumo::common::TimerManager::getInstance().isExist(runtime::listener(cell.get(), &RewardCell::updateTime)));

    // An event that arrives with no time left shows the expired text at once, without waiting for
    // a tick.
    auto expired = runtime::make<RewardCell>();
    ASSERT_TRUE(showPopUp(expired));
    expired->setData("rewardPage", runtime::Value(record<LTHuodongData>(R"({"id": 6, "remainTime": 0})")));
    EXPECT_EQ(expired->_leftTime->text(), EventCountdown::EXPIRED);
}

// The three rows differ in type, state and prizes but must have equal heights for these sums: with
// a height of 100 they start at 0, 105 and 210. Each row also takes the event's id, 7 here.
TEST_F(Events, RowsStackFiveUnitsApartAndAClaimUpdateRestoresTheScroll)
{
    auto event = record<LTHuodongData>(R"({"id": 7, "title": "t", "remainTime": 90000, "prizes": [
        {"index": 0, "prizeType": "prize", "state": 1, "prize": [{"itemId": -1, "num": 1}]},
        {"index": 1, "prizeType": "prize", "state": 0}, {"index": 2, "prizeType": "exchange", "state": 2}]})");
    auto cell = runtime::make<RewardCell>();
    ASSERT_TRUE(showPopUp(cell));
    cell->setData("rewardPage", runtime::Value(event));
    ASSERT_EQ(cell->rows().size(), 3u);
    double h = cell->rows()[0]->renderHeight();
    EXPECT_DOUBLE_EQ(cell->rows()[1]->y(), h + 5);
    EXPECT_DOUBLE_EQ(cell->rows()[2]->y(), 2 * h + 10);
    EXPECT_EQ(cell->rows()[2]->id(), 7);

    events().scrollPos = 40;
    // Holding the old row keeps it alive, so a rebuilt row can't get the same address and the
    // pointer comparison below tells reuse from rebuilding.
    auto before = cell->rows()[0];
    cell->setData("rewardGetGain", JSON::parse(R"({"id": 7})"));
    EXPECT_EQ(cell->rows()[0], before) << "a gain alone changes nothing";
    // The update makes new rows, which would leave the list at the top; the position saved in the
    // manager, 40, has to be put back afterwards.
    cell->setData("reward_update", runtime::Value(event));
    EXPECT_NE(cell->rows()[0], before);
    EXPECT_DOUBLE_EQ(cell->list()->verticalScrollPosition(), 40);
}

TEST_F(Events, APrizeRowLaysOutItsIconsAndClaimsOrAsksFirst)
{
    // The signs stand between the icons, so a drawn row has one fewer of them than icons. A null
    // claims text means that no count is shown, as with one claim left or no number given.
    struct Case {
        const char* line;
        size_t icons;
        size_t signs;
        const char* claims;
    };
    // Limits on what fits a row: a prize line draws up to three icons and none for four. An
    // exchange with three costs and one prize draws 3 icons, not 4, and one with two prizes draws
    // none.
    const Case cases[] = {
        { kLine, 1, 0, nullptr },
        { R"({"index": 1, "prizeType": "prize", "state": 1, "canGainNum": 2, "prize": [{"itemId": -1, "num": 1}, {"itemId": -2, "num": 5}]})", 2, 1, "可领2次" },
        { R"({"index": 1, "prizeType": "prize", "state": 1, "prize": [{"itemId": -1, "num": 1}, {"itemId": -2, "num": 5}, {"itemId": -1, "num": 2}]})", 3, 2, nullptr },
        { R"({"index": 2, "prizeType": "exchange", "state": 1, "canGainNum": 3, "cost": [{"itemId": -1, "num": 1}, {"itemId": -2, "num": 2}, {"itemId": -2, "num": 3}], "prize": [{"itemId": -1, "num": 9}]})", 3, 2, "可兑换3次" },
        { R"({"index": 2, "prizeType": "exchange", "state": 1, "cost": [{"itemId": -1, "num": 1}, {"itemId": -2, "num": 2}], "prize": [{"itemId": -1, "num": 9}, {"itemId": -2, "num": 9}]})", 0, 0, nullptr },
        { R"({"index": 3, "prizeType": "prize", "state": 1, "prize": [{"itemId": -1, "num": 1}, {"itemId": -1, "num": 1}, {"itemId": -1, "num": 1}, {"itemId": -1, "num": 1}]})", 0, 0, nullptr },
    };
    for (const auto& c : cases) {
        auto line = row(c.line);
        EXPECT_EQ(line->icons().size(), c.icons) << c.line;
        EXPECT_EQ(line->signs().size(), c.signs) << c.line;
        EXPECT_EQ(line->canGainCount() ? line->canGainCount()->text() : "", c.claims ? c.claims : "") << c.line;
        // Starting at 1 compares each icon with the one to its left and also skips rows with no
        // icon or one, where there is no pair.
        for (size_t i = 1; i < line->icons().size(); ++i)
            EXPECT_GT(line->icons()[i]->x(), line->icons()[i - 1]->x()) << c.line;
    }
    // State 1 is the claimable one; with 0 or 2 the button is off.
    EXPECT_FALSE(row(R"({"index": 4, "prizeType": "prize", "state": 2})")->button()->isEnabled());
    EXPECT_FALSE(row(R"({"index": 4, "prizeType": "prize", "state": 0})")->button()->isEnabled());

    // A prize claims at once; an exchange asks first and claims on OK.
    auto prize = row(kLine);
    // The id 12 occurs nowhere else in this test, so finding it in the request shows that the
    // row's own event id was sent.
    prize->setId(12);
    prize->claim();
    ASSERT_TRUE(waitFor([&] { return sent(37, 2) == 1; }));
    auto form = JSON::parse(server.requestsTo("cmd.php").back().formValue("data"));
    EXPECT_EQ(form["huodongId"].toString(), "12");
    // The manager keeps what was claimed: the line's single prize and its index 0.
    EXPECT_EQ(events().prizeArr.length(), 1u);
    EXPECT_EQ(events().elementIndex, 0);

    auto exchange = row(R"({"index": 2, "prizeType": "exchange", "state": 1, "cost": [{"itemId": -1, "num": 1}], "prize": [{"itemId": -2, "num": 9}]})");
    // The button is used here instead of claim(), because the question belongs to the button's
    // path.
    exchange->onButton();
    auto ask = popUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->desc(), "您是否确定进行兑换？");
    EXPECT_EQ(sent(37, 2), 1u) << "nothing before OK";
    ask->clickOk();
    ASSERT_TRUE(waitFor([&] { return sent(37, 2) == 2; }));
}

// The prizes sit on a 3 by 3 grid with an empty middle, numbered row by row: 0 1 2, then 3 and 4,
// then 5 6 7. The light runs clockwise, 0 1 2 4 7 6 5 3, and makes three full laps before the last
// stretch. Prize 7 is fifth on the ring, so it takes 24 + 4 = 28 steps; an index with no prize
// gives -1.
TEST_F(Events, TheLotteryRingSlowsOntoTheWonSlot)
{
    struct Case {
        int32_t index;
        int32_t steps;
    };
    const Case cases[] = { { 0, 24 }, { 1, 25 }, { 2, 26 }, { 4, 27 }, { 7, 28 }, { 6, 29 }, { 5, 30 }, { 3, 31 }, { 8, -1 }, { -1, -1 } };
    for (const auto& c : cases)
        EXPECT_EQ(ChouJiangCell::totalSteps(c.index), c.steps) << c.index;
    // Five prizes ring five cells: prize 3 (left middle) comes last, prize 4 fourth.
    const Case five[] = { { 0, 15 }, { 1, 16 }, { 2, 17 }, { 4, 18 }, { 3, 19 }, { 5, -1 } };
    for (const auto& c : five)
        EXPECT_EQ(ChouJiangCell::totalSteps(c.index, 5), c.steps) << c.index;
    // The result is the number of ticks to wait at a step, so a larger value means a slower light.
    // Of 31 steps, 0 to 2 wait three ticks and 3 to 7 wait two; the middle runs at one. From step
    // 24, with seven to go, it waits two again, and from step 28 three.
    std::vector<int32_t> waits;
    for (int32_t step : { 0, 2, 3, 7, 8, 23, 24, 27, 28, 31 })
        waits.push_back(ChouJiangCell::maxSpeed(step, 31));
    EXPECT_EQ(waits, (std::vector<int32_t> { 3, 3, 2, 2, 1, 1, 2, 2, 3, 3 }));
}

TEST_F(Events, ADrawHoldsItsCellUntilThePrizeShowsAndAnIndexOffTheRingShowsItAtOnce)
{
    std::string prizes;
    for (int i = 0; i < 8; ++i)
        prizes += std::string(i ? "," : "") + R"({"itemId": -1, "num": )" + std::to_string(i + 1) + "}";
    // Eight prizes fill the whole ring, and the differing amounts, 1 to 8, tell them apart.
    std::string json = R"({"id": 4, "desc": "d", "remainTime": 60000, "msg": ["a", "b"], "prizes": [{"index": 0,
        "prizeType": "random", "canGainNum": 2, "desc": "line", "prize": [)" + prizes + "]}]}";
    auto lottery = runtime::make<ChouJiangCell>(record<LTHuodongData>(json.c_str()), true);
    EXPECT_EQ(lottery->getMsgString(), "a\rb");
    ASSERT_TRUE(showPopUp(lottery));
    // The page isn't there to trigger the building of the board, so the test does it itself; the
    // icons and the cell positions are read only after this.
    lottery->createUIWidthData();
    ASSERT_EQ(lottery->icons().size(), 8u);
    EXPECT_TRUE(lottery->_startBtn->isEnabled());
    // The grid stands below the line's text, however short the board.
    ASSERT_TRUE(lottery->_descTxt);
    for (auto& icon : lottery->icons())
        EXPECT_GE(icon->y(), lottery->_descTxt->y() + lottery->_descTxt->height()) << icon->name();
    // Slot 7 (left middle) is prize 3's.
    EXPECT_DOUBLE_EQ(lottery->cellPos()[7].y, lottery->cellPos()[3].y);
    // The positions are stored in ring order, not by prize number: slot 3 belongs to prize 4 at
    // the right middle. Both slots are in the middle row, so they differ only in x.
    EXPECT_LT(lottery->cellPos()[7].x, lottery->cellPos()[3].x);

    lottery->setData("rewardGetGain", runtime::Value(record<LTHuodongGainRes>(R"({"id": 4, "index": 3, "prizes": [
        {"itemId": -1, "num": 1}, {"itemId": -1, "num": 2}, {"itemId": -1, "num": 3}, {"itemId": -1, "num": 4}]})")));
    EXPECT_TRUE(lottery->flashed());
    ASSERT_TRUE(lottery->_flashImage);
    // Two ticks pass in 250 ms, so the light is on but still at slot 0, where the run starts.
    loop().advance(250);
    frames(1);
    EXPECT_TRUE(lottery->_flashImage->visible()) << "the first move comes on the third tick";
    EXPECT_DOUBLE_EQ(lottery->_flashImage->x(), lottery->cellPos()[0].x);
    // The test gives up its own reference and the pop-up manager's, so from here on only the
    // running draw can keep the cell alive. Without that hold, closing the page during a draw
    // would lose the prize window.
    std::weak_ptr<ChouJiangCell> alive = lottery;
    lottery->dispose();
    toolkit::core::PopUpManager::removePopUp(lottery.get(), false);
    lottery = nullptr;
    ASSERT_FALSE(alive.expired()) << "held while it draws";
    ASSERT_TRUE(waitFor([&] { return popUp<lumo::ui::displays::bag::LiBaoInfoWindow>() != nullptr; }));
    auto won = popUp<lumo::ui::displays::bag::LiBaoInfoWindow>();
    // The reply lists four prizes, but the window shows only the one won.
    EXPECT_EQ(won->items().length(), 1u);
    frames(2);
    EXPECT_TRUE(alive.expired()) << "let go once its prize showed";
    // The window has to go before the next part, or the later lookup could find this one instead
    // of the new one.
    toolkit::core::PopUpManager::removeAllPopup();

    auto other = runtime::make<ChouJiangCell>(record<LTHuodongData>(json.c_str()), true);
    ASSERT_TRUE(showPopUp(other));
    other->createUIWidthData();
    // Index 9 gives no step count on a ring of eight, so there is no light to run. The window
    // opens within this call, and the reply's empty list leaves it without items.
    other->setData("rewardGetGain", runtime::Value(record<LTHuodongGainRes>(R"({"id": 4, "index": 9, "prizes": []})")));
    EXPECT_FALSE(other->flashed());
    auto none = popUp<lumo::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->items().length(), 0u);
    toolkit::core::PopUpManager::removeAllPopup();

    // A lottery without lines builds an empty board whose button stays off.
    auto empty = runtime::make<ChouJiangCell>(record<LTHuodongData>(R"({"id": 5, "remainTime": 0})"), true);
    ASSERT_TRUE(showPopUp(empty));
    empty->createUIWidthData();
    EXPECT_TRUE(empty->icons().empty());
    EXPECT_FALSE(empty->_startBtn->isEnabled());
    EXPECT_EQ(empty->_leftTimeTxt->text(), EventCountdown::EXPIRED);
    // Index 0 would be valid on any board with prizes; here there is nothing to light, so the draw
    // must not start.
    empty->setData("rewardGetGain", runtime::Value(record<LTHuodongGainRes>(R"({"id": 5, "index": 0})")));
    EXPECT_FALSE(empty->flashed());
}

// The winners' ticker, on the manual clock: it steps every 1 s and moves on every third step
// (3 s apart, the first on the third step, about 2 s after the build), one line of the normal
// size and 3 units up in a 1 s linear tween; a last line within 5 units of the bottom edge lands
// on it, and the step after the text's foot is in view puts it back at the top at once. A text
// that fits never moves.
TEST_F(Events, TheWinnersTickerStepsALineEveryThreeSecondsInASecond)
{
    const double u = lumo::common::Constants::uiScale();
    // The distance of one full move, in scaled units like the positions it is compared with.
    const double line = lumo::ui::fonts::FontSize::NORMAL() + 3 * u;
    struct Case {
        const char* what;
        double over;                 // the text's height beyond the view port's
        std::vector<double> stops;   // where each move ends, from the first
    };
    // In "snaps" two lines would leave 3 units, so the second move goes the whole way to 2 lines +
    // 3. In "5 units off" two lines leave exactly 5, which is no longer close enough, so a third
    // full line follows and runs past the foot. In both, the next move is the jump to 0.
    const Case cases[] = {
        { "fits", 0, {} },
        { "snaps", 2 * line + 3 * u, { -line, -(2 * line + 3 * u), 0, -line } },
        { "5 units off", 2 * line + 5 * u, { -line, -2 * line, -3 * line, 0 } },
    };
    for (const auto& c : cases) {
        auto lottery = runtime::make<ChouJiangCell>(record<LTHuodongData>(R"({"id": 4, "desc": "d", "remainTime": 600000,
            "msg": ["a", "b", "c"], "prizes": []})"), true);
        ASSERT_TRUE(showPopUp(lottery));
        lottery->createUIWidthData();
        ASSERT_TRUE(lottery->_desc && lottery->_descPanel && lottery->_descPanel->clipRect()) << c.what;
        const double built = loop().now();
        auto& desc = *lottery->_desc;
        const double h = lottery->_descPanel->clipRect()->height;
        // Setting the height directly gives an exact overflow whatever the font measures; it has
        // to happen before the first move, about 2 s after the build.
        desc.setHeight(h + c.over);
        ASSERT_DOUBLE_EQ(desc.y(), 0) << c.what;
        // The first move.
        while (desc.y() == 0 && loop().now() - built < 3500)
            loop().advance(20);
        // The loop above gives up after 3.5 s, so a text that stays still gets here too. Another
        // 10 s covers three further move times, and the board is removed here because the continue
        // skips the removal below.
        if (c.stops.empty()) {
            loop().advance(10000);
            EXPECT_DOUBLE_EQ(desc.y(), 0) << c.what;
            toolkit::core::PopUpManager::removeAllPopup();
            continue;
        }
        // Seen within a frame and a sample of the move's step.
        double start = loop().now();
        EXPECT_GT(start - built, 1900) << c.what << ": the third step, about 2 s after the build";
        EXPECT_LE(start - built, 2020) << c.what;
        // Where the text rested before the current move; y falls as the text goes up, so the stops
        // are negative.
        double from = 0;
        for (size_t i = 0; i < c.stops.size(); ++i) {
            const double to = c.stops[i];
            if (i > 0) {
                // 30 steps of 100 ms on; a step may come a tick late where another timer of
                // the same tick removed itself before it.
                loop().advance(start + 2940 - loop().now());
                EXPECT_DOUBLE_EQ(desc.y(), from) << c.what << ", move " << i << ": still before its step";
                // Each wait is measured from the move before it, so small delays don't add up over
                // the run. The upper limit of 3120 leaves room for one late 100 ms tick and one 20
                // ms sample.
                const double before = start;
                while (desc.y() == from && loop().now() - before < 3200)
                    loop().advance(20);
                start = loop().now();
                EXPECT_GE(start - before, 2950) << c.what << ", move " << i;
                EXPECT_LE(start - before, 3120) << c.what << ", move " << i;
            }
            // The return has no tween, so y must already be 0 in the sample that first saw it
            // change.
            if (to == 0) {
                EXPECT_DOUBLE_EQ(desc.y(), 0) << c.what << ", move " << i << ": back to the top at once";
            } else {
                // Three samples pin down the one-second tween: under way at 440 ms, still short at
                // 940 and landed at 1020. With a line of 30 units, y would be near -13 at the
                // first.
                loop().advance(start + 440 - loop().now());
                EXPECT_LT(desc.y(), from) << c.what << ", move " << i;
                EXPECT_GT(desc.y(), to) << c.what << ", move " << i << ": halfway through its second";
                loop().advance(start + 940 - loop().now());
                EXPECT_GT(desc.y(), to) << c.what << ", move " << i << ": not yet there";
                loop().advance(start + 1020 - loop().now());
                EXPECT_DOUBLE_EQ(desc.y(), to) << c.what << ", move " << i;
            }
            from = to;
        }
        toolkit::core::PopUpManager::removeAllPopup();
    }
}

// A board of five prizes: the light passes only over prizes and stops on the one won.
TEST_F(Events, OnABoardOfFivePrizesTheLightStopsOnTheWonPrize)
{
    std::string prizes;
    for (int i = 0; i < 5; ++i)
        prizes += std::string(i ? "," : "") + R"({"itemId": -1, "num": )" + std::to_string(i + 1) + "}";
    std::string json = R"({"id": 4, "desc": "d", "remainTime": 60000, "msg": ["a"], "prizes": [{"index": 0,
        "prizeType": "random", "canGainNum": 2, "desc": "line", "prize": [)" + prizes + "]}]}";
    const double u = lumo::common::Constants::uiScale();
    // The three winners cover the ring's order: prize 4 is fourth and takes 18 steps, prize 3 is
    // last with 19, and prize 0 ends where the light began, after 15.
    for (int32_t won : { 4, 3, 0 }) {
        auto lottery = runtime::make<ChouJiangCell>(record<LTHuodongData>(json.c_str()), true);
        ASSERT_TRUE(showPopUp(lottery));
        lottery->createUIWidthData();
        ASSERT_EQ(lottery->icons().size(), 5u);
        ASSERT_EQ(lottery->cellPos().size(), 5u);
        // Collects every place the light is seen at. A set drops repeats, so the laps don't raise
        // the count.
        std::set<std::pair<double, double>> lit;
        const std::string result = R"({"id": 4, "index": )" + std::to_string(won) + R"(, "prizes": [)" + prizes + "]}";
        lottery->setData("rewardGetGain", runtime::Value(record<LTHuodongGainRes>(result.c_str())));
        ASSERT_TRUE(lottery->flashed());
        // The limit of 400 samples, 8 s in all, makes a light that never stops fail the check
        // below instead of hanging the test.
        for (int i = 0; i < 400 && lottery->flashed(); ++i) {
            loop().advance(20);
            if (lottery->_flashImage->visible())
                lit.emplace(lottery->_flashImage->x(), lottery->_flashImage->y());
        }
        ASSERT_FALSE(lottery->flashed());
        auto& prize = *lottery->icons()[size_t(won)];
        // The light's image is larger than the icon, so its corner lies 13 units left of and above
        // the prize's.
        EXPECT_DOUBLE_EQ(lottery->_flashImage->x(), prize.x() - 13 * u) << "won " << won;
        EXPECT_DOUBLE_EQ(lottery->_flashImage->y(), prize.y() - 13 * u) << "won " << won;
        EXPECT_EQ(lit.size(), 5u) << "the light rests only on the five prizes";
        // Five places were lit and five are taken out; an empty set then proves that they were the
        // same ones. The set compares doubles exactly, so the offset has to be computed just as
        // the light's own position is.
        for (const auto& icon : lottery->icons())
            lit.erase({ icon->x() - 13 * u, icon->y() - 13 * u });
        EXPECT_TRUE(lit.empty()) << "lit where no prize is";
        // The prize window and the board both go before the next winner, so that each round starts
        // without windows from the last.
        lottery->dispose();
        toolkit::core::PopUpManager::removeAllPopup();
        frames(1);
    }
}

// A crew-member prize opens the crew panel, informing only; a spirit-shell prize its shell
// window, found by its table row or, in the rebate's variant, as an owned shell of level 1.
TEST_F(Events, CrewAndSpiritShellPrizesOpenTheirDetails)
{
    using lumo::ui::displays::reward::PrizeItemDetails;
    PrizeItemDetails::Variant lottery;
    lottery.atlas = rewardAtlas();
    EXPECT_TRUE(PrizeItemDetails::show(10010001, 1, lottery));
    auto crew = popUp<lumo::ui::displays::team::RoleInfoPanel>();
    ASSERT_TRUE(crew);
    EXPECT_EQ(crew->type(), 1) << "no change or transfer for a prize";
    toolkit::core::PopUpManager::removeAllPopup();

    // Both ways of finding the shell must end in the same window: item 26010001 at level 1.
    for (bool owned : { false, true }) {
        PrizeItemDetails::Variant variant = lottery;
        variant.spiritAsOwned = owned;
        int closings = 0;
        // The callback writes to a local of this loop pass, so it must have run by the time it is
        // checked, and exactly once.
        variant.closing = [&] { ++closings; };
        EXPECT_TRUE(PrizeItemDetails::show(26010001, 1, variant)) << owned;
        auto shell = popUp<lumo::ui::displays::rendao::RenDaoInfoPopWindow>();
        ASSERT_TRUE(shell) << owned;
        ASSERT_TRUE(shell->item());
        EXPECT_EQ(shell->item()->itemid, 26010001);
        EXPECT_EQ(shell->item()->level, 1);
        EXPECT_EQ(shell->from(), "weihuode");
        EXPECT_EQ(closings, 1);
        toolkit::core::PopUpManager::removeAllPopup();
    }
    // A shell the table lacks shows nothing.
    EXPECT_FALSE(PrizeItemDetails::show(26999999, 1, lottery));
    // The false result alone would not rule out a window opened by mistake, so both are checked.
    EXPECT_FALSE(popUp<lumo::ui::displays::rendao::RenDaoInfoPopWindow>());
}

// Runs the whole path, from page to touch to request, where the row test above calls claim()
// directly.
TEST_F(Events, ATapOnAShownLineClaimsIt)
{
    auto shown = openEvents(R"({"huodongs": [{"id": 8, "title": "t", "priority": 1, "remainTime": 60000, "prizeNum": 1,
        "prizes": [{"index": 0, "prizeType": "prize", "state": 1, "canGainNum": 1, "desc": "d", "prize": [{"itemId": -1, "num": 5}]}]}]})");
    ASSERT_TRUE(shown);
    auto cell = std::dynamic_pointer_cast<RewardCell>(shown->cells()[0]);
    // The rows appear only once the cell is built, which may take several frames; the frames after
    // it settle the layout, so that the tap hits the button where it finally stands.
    ASSERT_TRUE(waitFor([&] { return cell->built() && cell->rows().size() == 1; }));
    frames(3);
    tapOn(*cell->rows()[0]->button());
    ASSERT_TRUE(waitFor([&] { return sent(37, 2) == 1; }));
}

// The line is in state 1, yet canGainNum is 0, so it is the count of draws left that keeps the
// button off here.
TEST_F(Events, ASpentLotteryShowsItsBoardWithTheDrawOff)
{
    auto shown = openEvents(R"({"huodongs": [{"id": 3, "title": "幸运转盘", "desc": "每次抽取一件奖品", "priority": 2,
        "remainTime": 7200000, "prizeNum": 0, "msg": ["老船长抽到了元宝x100"], "prizes": [{"index": 0, "prizeType": "random",
        "state": 1, "canGainNum": 0, "desc": "今日剩余0次", "prize": [{"itemId": -1, "num": 100}, {"itemId": -2, "num": 5000},
        {"itemId": -1, "num": 20}, {"itemId": 24010001, "num": 2}, {"itemId": -2, "num": 800}, {"itemId": -1, "num": 5},
        {"itemId": 24010002, "num": 1}, {"itemId": -2, "num": 300}]}]}]})");
    ASSERT_TRUE(shown);
    // The picture below needs the cell's images, so the test waits for the atlas and not just for
    // the cell to exist.
    ASSERT_TRUE(waitFor([&] { return !shown->cells().empty() && shown->cells()[0]->atlasLoadComplete(); }));
    auto lottery = std::dynamic_pointer_cast<ChouJiangCell>(shown->cells()[0]);
    ASSERT_TRUE(lottery);
    frames(3);
    ASSERT_TRUE(lottery->_startBtn);
    EXPECT_FALSE(lottery->_startBtn->isEnabled()) << "no draw left";
    // Compares the whole 640 by 960 screen with the stored picture, so a change to the page around
    // the lottery shows up here as well.
    expectGoldenIn(runtime::geom::Rectangle(0, 0, 640, 960), "lottery_spent");
}
