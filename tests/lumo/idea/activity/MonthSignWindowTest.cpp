// The monthly sign-in: its requests, and the calendar window's days, re-signs and packs.

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/idea/activity/ActivityDataManager.h"
#include "lumo/idea/activity/monthsign/MonthSignData.h"
#include "lumo/idea/activity/monthsign/MonthSignWindow.h"
#include "lumo/net/data/player/LibaoData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "runtime/JSON.h"

using lumo::idea::activity::monthsign::MonthSignData;
using lumo::idea::activity::monthsign::MonthSignWindow;

namespace {

// Builds the sign-in record as JSON text with one key per day, "1" up to the month's length, 0 for
// unsigned and 1 for signed. info(3, {2}) gives {"1":0,"2":1,"3":0}.
std::string info(int32_t days, std::initializer_list<int32_t> signedDays)
{
    auto object = runtime::Value::newObject();
    for (int32_t d = 1; d <= days; ++d)
        object.set(std::to_string(d), 0);
    // This pass must come second, since it overwrites the zeros. A day beyond the month would add
    // an extra key.
    for (int32_t d : signedDays)
        object.set(std::to_string(d), 1);
    return runtime::JSON::stringify(object);
}

class MonthSignWindowTest : public dialog_test::ConnectedDialogTest {
protected:
    // Today is fixed at 15, so days 1 to 14 are past and 16 onwards are future. num is the count
    // of signed days and pdaynum the re-signs already used; neither is derived from signedDays, so
    // a test has to keep them consistent itself.
    runtime::Ref<MonthSignData> month(int32_t days, std::initializer_list<int32_t> signedDays, int32_t num, int32_t pdaynum)
    {
        auto data = runtime::make<MonthSignData>();
        data->month = 3;
        data->days = days;
        data->today = 15;
        data->num = num;
        data->pdaynum = pdaynum;
        data->info = info(days, signedDays);
        data->reward = R"({"7":true})";
        return data;
    }
    // Goes through the data manager, as a real reply would, then waits for the window. Callers
    // assert the result before using it.
    runtime::Ref<MonthSignWindow> open(const runtime::Ref<MonthSignData>& data)
    {
        hub()->data()->activityDataM->openMonthSign(data);
        return waitForPopUp<MonthSignWindow>();
    }
    // The module 98 requests after the login: act and data.
    std::vector<std::string> sent() const
    {
        std::vector<std::string> found;
        for (auto& request : server.requestsTo("cmd.php")) {
            // Parsing the form data and writing it out again makes comparisons independent of the
            // spacing in the request.
            if (request.queryValue("moduleId") == "98")
                found.push_back(request.queryValue("actId") + " " + runtime::JSON::stringify(runtime::JSON::parse(request.formValue("data"))));
        }
        return found;
    }
    // The server's next module 98 sign reply: the month record as it keeps it.
    void replySign(const runtime::Ref<MonthSignData>& data)
    {
        auto object = runtime::Value::newObject();
        object.set("month", data->month);
        object.set("days", data->days);
        object.set("today", data->today);
        object.set("num", data->num);
        object.set("pdaynum", data->pdaynum);
        // info and reward travel as strings that themselves hold JSON, not as nested objects.
        object.set("info", *data->info);
        object.set("reward", *data->reward);
        // Action 2 is the one that both sign and reward requests use. The reply has to be queued
        // before the tap that sends the request.
        server.replyAction(98, 2, runtime::JSON::stringify(object));
    }
    // Looking up by class yields a single window, so a leftover second calendar shows up only by
    // counting the whole pop-up list.
    static size_t openCalendars()
    {
        size_t count = 0;
        for (auto& popUp : lumo::ui::common::VQPopUpManager::popUps())
            count += dynamic_cast<MonthSignWindow*>(popUp.get()) != nullptr;
        return count;
    }
    // Days count from 1 and buttons from 0. The day must have a button: day 0 would wrap to a huge
    // index.
    void tapDay(MonthSignWindow& window, int32_t day) { tapOn(*window.btns()[static_cast<size_t>(day - 1)]); }
};

TEST(MonthSignRules, ReSignsAreFreeSevenTimesThenCostMoreEachTime)
{
    // The argument is the number of re-signs already made. Below 7 the price is 0, from there 40 *
    // (pdaynum - 6): 7 gives 40, 8 gives 80, 9 gives 120.
    const std::pair<int32_t, int32_t> costs[] = { { 0, 0 }, { 6, 0 }, { 7, 40 }, { 8, 80 }, { 9, 120 } };
    for (auto& [pdaynum, cost] : costs)
        EXPECT_EQ(MonthSignWindow::resignCost(pdaynum), cost) << pdaynum;
    EXPECT_EQ(MonthSignWindow::dayColor(14, 15), MonthSignWindow::COLOR_PAST);
    EXPECT_EQ(MonthSignWindow::dayColor(15, 15), MonthSignWindow::COLOR_PRESENT);
    EXPECT_EQ(MonthSignWindow::dayColor(16, 15), MonthSignWindow::COLOR_FUTURE);
}

TEST_F(MonthSignWindowTest, TheCalendarHasADayButtonPerDayOfTheMonth)
{
    for (int32_t days : { 31, 28 }) {
        auto window = open(month(days, { 1, 2 }, 2, 0));
        ASSERT_TRUE(window);
        ASSERT_EQ(window->btns().size(), static_cast<size_t>(days));
        auto& first = *window->btns()[0];
        // Index 5 starts the second row: same x as the first button and exactly one button height
        // lower, so rows hold five days with no gap between them.
        auto& sixth = *window->btns()[5];
        EXPECT_DOUBLE_EQ(sixth.x(), first.x());
        EXPECT_DOUBLE_EQ(sixth.y(), first.y() + first.height());
        // A signed day hides its label; day 3, not yet signed, keeps it.
        EXPECT_FALSE(window->btns()[0]->tf()->visible());
        EXPECT_TRUE(window->btns()[2]->tf()->visible());
        // The 2 comes from num and the 0 from pdaynum. The rest of the sentence states the price
        // rule: seven free re-signs, then 40 gold times the count.
        EXPECT_EQ(window->desc()->text(), "您已累计签到2天,本月已补签0次.(可免费补签7次,之后每次补签消耗40元宝*次数.)");
        if (days == 28) {
            frames(2);
            EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "month_sign_28", "lumo/golden/activities"), "");
        }
        // Closed before the next month length is tried, so the next open waits for its own window
        // and not this one.
        window->closeWindow();
        frames(2);
    }
}

TEST_F(MonthSignWindowTest, TodayIsSignedOnceEvenWhenTappedTwice)
{
    // Starting at 6 signed days, one sign-in reaches the 7 that the first pack needs.
    auto window = open(month(31, { 1 }, 6, 0));
    ASSERT_TRUE(window);
    // Of these four taps just the first may send: the second repeats it before any reply, 16 is in
    // the future and 1 is already signed.
    tapDay(*window, 15);
    tapDay(*window, 15);
    tapDay(*window, 16);
    tapDay(*window, 1);
    ASSERT_TRUE(waitFor([&] { return !sent().empty(); }));
    // Extra frames give a wrongly sent second request time to arrive before the list is compared.
    frames(5);
    EXPECT_EQ(sent(), (std::vector<std::string> { R"(2 {"sign":"normal"})" }));
    // The test queues no month record as a reply, so the count and the mark come from the window
    // updating its own data.
    EXPECT_EQ(window->data()->num, 7);
    EXPECT_TRUE(window->signedOn(15));
    // Seven days now: the 7-day pack answers in the same window.
    tapOn(*window->packBtns()[0]);
    // With the count at 7 the second pack sends nothing, which keeps the total at two requests:
    // the sign-in and the 7-day reward.
    tapOn(*window->packBtns()[1]);
    ASSERT_TRUE(waitFor([&] { return sent().size() >= 2; }));
    frames(5);
    EXPECT_EQ(sent().back(), R"(2 {"sign":"reward","rtype":7})");
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(MonthSignWindowTest, EachReplyReplacesTheCalendarSoOneStaysOpen)
{
    auto first = open(month(31, { 1 }, 6, 0));
    ASSERT_TRUE(first);
    replySign(month(31, { 1, 15 }, 7, 0));
    tapDay(*first, 15);
    // The sign-in's reply brings the month again: its window takes the first one's place.
    ASSERT_TRUE(waitFor([&] {
        // The first window stays up until the reply arrives, so finding a calendar is not enough;
        // it has to be a different one.
        auto shown = lumo::ui::common::VQPopUpManager::getPopUpByClassName<MonthSignWindow>();
        return shown && shown != first;
    }));
    frames(3);
    EXPECT_EQ(openCalendars(), 1u);
    EXPECT_FALSE(lumo::ui::common::VQPopUpManager::isPopUp(first.get()));
    auto second = lumo::ui::common::VQPopUpManager::getPopUpByClassName<MonthSignWindow>();
    EXPECT_TRUE(second->signedOn(15));
    replySign(month(31, { 1, 15 }, 7, 0));
    tapOn(*second->packBtns()[0]);
    // This ends as soon as the lookup stops returning the old window. The count after three more
    // frames then shows that one calendar took its place.
    ASSERT_TRUE(waitFor([&] { return lumo::ui::common::VQPopUpManager::getPopUpByClassName<MonthSignWindow>() != second; }));
    frames(3);
    EXPECT_EQ(openCalendars(), 1u);
    // Looked up again because the reward's reply replaced the earlier window, and closing has to
    // act on the one now open.
    second = lumo::ui::common::VQPopUpManager::getPopUpByClassName<MonthSignWindow>();
    second->closeWindow();
    frames(2);
    EXPECT_EQ(openCalendars(), 0u);
}

TEST_F(MonthSignWindowTest, APastDayIsReSignedFreeThenAfterAConfirmedPrice)
{
    // Six re-signs are used, so day 3 takes the last free one and day 4 is the first to cost gold.
    auto window = open(month(31, {}, 0, 6));
    ASSERT_TRUE(window);
    tapDay(*window, 3);
    ASSERT_TRUE(waitFor([&] { return !sent().empty(); }));
    EXPECT_EQ(sent()[0], R"(2 {"sign":"past","pday":3})");
    // The eighth re-sign costs 40 gold, once confirmed.
    tapDay(*window, 4);
    auto confirm = waitForPopUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(confirm);
    frames(3);
    // The dialog is left unanswered, so the free re-sign is still the sole request and day 4 stays
    // unsigned.
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_FALSE(window->signedOn(4));
}

TEST_F(MonthSignWindowTest, AMalformedMonthShowsNoDaysAndTheRepliesOpenTheirWindows)
{
    auto data = month(31, {}, 0, 0);
    // Text that does not parse, and below it an array where an object is expected, must still let
    // the window open. The day buttons depend on this record; the four pack buttons do not.
    data->info = "not json";
    data->reward = "[1,2]";
    auto window = open(data);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->btns().empty());
    EXPECT_EQ(window->packBtns().size(), 4u);
    auto pack = runtime::make<lumo::net::data::player::LibaoData>();
    pack->fromObject(runtime::JSON::parse(R"({"itemid":23010001,"items":[{"itemid":24010001,"quantity":2}]})"));
    // Handing a pack straight to the data manager opens its window without any request to the
    // server.
    hub()->data()->activityDataM->gainGoods(pack);
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::bag::LiBaoInfoWindow>());
}

}
