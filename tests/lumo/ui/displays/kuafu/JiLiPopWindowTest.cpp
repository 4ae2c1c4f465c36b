/*
 * Each window test brings the window up through the data centre's showJiLiPopWindow with a literal
 * status, then checks its labels, the requests counted by sent() and the notices. One text test
 * needs no window and calls the two static formatters directly. Requests are compared with a count
 * taken earlier or with zero, since they add up over a test. The countdown is driven by advancing
 * the loop's clock.
 */
#include <gtest/gtest.h>

#include "../pk/ArenaTestSupport.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/kuafu/JiLiPopWindow.h"

using lumo::ui::displays::kuafu::JiLiPopWindow;
using runtime::Ref;
using runtime::Value;

namespace {

// The pack's "Encourage" has levels 1 to 5.
class JiLiPopWindowTest : public arena_test::ArenaTest {
protected:
    // Goes through the data centre, so the window is registered there as in play. The result can
    // be null, so callers assert it before use.
    Ref<JiLiPopWindow> open(const char* attrs)
    {
        center()->pkData->showJiLiPopWindow(runtime::JSON::parse(attrs));
        return waitForPopUp<JiLiPopWindow>();
    }
};

TEST(JiLiTexts, LevelsAndTimeLeft)
{
    // A field is "level:percent". A missing, empty or non-numeric part reads as 0, so "7" gives +7
    // and 0%.
    struct Field {
        const char* field;
        const char* shown;
    };
    for (const Field& c : { Field { "3:15", "+3      15%" }, Field { "0:0", "+0      0%" }, Field { "7", "+7      0%" }, Field { "", "+0      0%" },
             Field { "x:y", "+0      0%" } })
        EXPECT_EQ(JiLiPopWindow::levelText(Value(c.field)), c.shown) << c.field;
    // Hours and minutes are both rounded down: 3661 is 3600 + 61, so 1 hour 1 minute, while 3599
    // stays at 0 hours 59 minutes.
    struct Left {
        double seconds;
        const char* shown;
    };
    for (const Left& c : { Left { 3661, "剩余时间：1小时1分钟" }, Left { 3600, "剩余时间：1小时0分钟" }, Left { 3599, "剩余时间：0小时59分钟" },
             Left { 60, "剩余时间：0小时1分钟" }, Left { 59, "剩余时间：0小时0分钟" }, Left { 30, "剩余时间：0小时0分钟" } })
        EXPECT_EQ(JiLiPopWindow::leftText(c.seconds), c.shown) << c.seconds;
}

// Below the highest level either button asks for it with the attribute's code and the type;
// at the highest level both refuse with the notice and send nothing.
TEST_F(JiLiPopWindowTest, EncouragementStopsAtTheHighestLevel)
{
    connect();
    EXPECT_EQ(JiLiPopWindow::getJiLiMaxLevel(), 5);
    // Only atk stands at the highest level, 5, so both of its buttons must refuse. With no time
    // left the text has no hours part.
    auto window = open(R"({"hp": "4:20", "atk": "5:25", "def": "0:0", "mp": "1:5", "left": 0})");
    ASSERT_TRUE(window && window->levelLabel(0));
    EXPECT_EQ(window->levelLabel(0)->text(), "+4      20%");
    EXPECT_EQ(window->timeField()->text(), "剩余时间：0分钟");
    struct Case {
        const char* button;
        const char* data; // nullptr: refused
    };
    for (const Case& c : { Case { "xue", R"({"attr":1,"type":0})" }, Case { "xuegaoji", R"({"attr":1,"type":1})" }, Case { "gong", nullptr },
             Case { "gonggaoji", nullptr }, Case { "chagaoji", R"({"attr":4,"type":1})" } }) {
        const size_t before = sent(13, 27);
        const auto noticesBefore = notices().size();
        window->press(c.button);
        if (c.data) {
            ASSERT_TRUE(waitFor([&] { return sent(13, 27) == before + 1; })) << c.button;
            EXPECT_EQ(runtime::JSON::stringify(lastData(13, 27)), c.data);
        } else {
            // A request that must not come cannot be waited for, so a few frames pass before the
            // unchanged count is checked.
            frames(3);
            EXPECT_EQ(sent(13, 27), before) << c.button;
            EXPECT_GT(notices().size(), noticesBefore);
        }
        Loading::hideLoading();
    }
}

// The countdown drops whole seconds and ends at "剩余时间0分钟"; money labels follow only the
// gold and silver stats.
TEST_F(JiLiPopWindowTest, TheCountdownAndTheMoneyFollowTheirSources)
{
    auto window = open(R"({"hp": "1:5", "atk": "1:5", "def": "1:5", "mp": "1:5", "left": 3661})");
    ASSERT_TRUE(window && window->timeField());
    EXPECT_EQ(window->timeField()->text(), "剩余时间：1小时1分钟");
    // 61000 ms takes 3661 seconds down to 3600, which is exactly 1 hour 0 minutes.
    loop().advance(61000);
    frames(2);
    EXPECT_EQ(window->timeField()->text(), "剩余时间：1小时0分钟");
    // The first window has to close before the next status, because a status that comes while one
    // is open goes into that same window.
    window->closeWindow();
    window = open(R"({"hp": "1:5", "atk": "1:5", "def": "1:5", "mp": "1:5", "left": 2})");
    ASSERT_TRUE(window && window->timeField());
    loop().advance(2500);
    frames(2);
    EXPECT_EQ(window->timeField()->text(), "剩余时间0分钟");

    ASSERT_TRUE(window->goldLabel() && window->silverLabel());
    EXPECT_EQ(window->goldLabel()->text(), "100");
    // Keys 6 and 7 must leave the gold label at 100. Key 4 feeds gold and key 5 feeds silver.
    window->updatePlayerData(runtime::JSON::parse(R"({"6": 3, "7": 30})"));
    EXPECT_EQ(window->goldLabel()->text(), "100");
    window->updatePlayerData(runtime::JSON::parse(R"({"4": 88, "5": 12345})"));
    EXPECT_EQ(window->goldLabel()->text(), "88");
    EXPECT_EQ(window->silverLabel()->text(), "12345");
}

// Closing asks for the ranking again only when a newer status came while the window was open.
TEST_F(JiLiPopWindowTest, ClosingAfterANewerStatusRefreshesTheRanking)
{
    connect();
    auto window = open(R"({"hp": "1:5", "left": 0})");
    ASSERT_TRUE(window);
    window->closeWindow();
    frames(3);
    EXPECT_EQ(sent(13, 21), 0u);
    // The test still holds the window here, so the data centre's weak reference is empty because
    // closing cleared it, not because the window was destroyed.
    EXPECT_TRUE(center()->pkData->jiLiPop.expired());

    window = open(R"({"hp": "1:5", "left": 0})");
    ASSERT_TRUE(window);
    // The second status opens no new window: the label of the window already held changes from
    // level 1 to 2.
    center()->pkData->showJiLiPopWindow(runtime::JSON::parse(R"({"hp": "2:10", "left": 0})"));
    EXPECT_EQ(window->levelLabel(0)->text(), "+2      10%");
    window->closeWindow();
    EXPECT_TRUE(waitFor([&] { return sent(13, 21) == 1; }));
}

}
