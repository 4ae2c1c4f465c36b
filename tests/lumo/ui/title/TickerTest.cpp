/*
 * Feeds chat messages to the scrolling ticker and checks what its two text lines show, where they
 * stand and what still waits in the queue. A notice goes to a line if the ticker can take it,
 * otherwise it waits; text too wide for a line is cut into pieces that run on from each other. The
 * ticker takes nothing until its atlas has loaded, so the fixture waits for that before each test.
 * Frames are run by hand, and the helpers that wait for a state give up after a set number of
 * them.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/ui/data/NoticeDataManager.h"
#include "lumo/ui/displays/title/NoticeUI.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Strings.h"
#include "runtime/net/navigateToURL.h"
#include "../cells/CellPageTest.h"

using lumo::common::Constants;
using lumo::net::data::message::MessageChat;
using lumo::ui::displays::title::NoticeUI;

namespace {

class Ticker : public cells_test::CellPageTest {
protected:
    void SetUp() override
    {
        CellPageTest::SetUp();
        ticker = hub()->getUiFromCache<NoticeUI>();
        ASSERT_TRUE(waitFor([&] { return ticker->atlasLoadComplete(); }));
    }
    void TearDown() override
    {
        // The link test installs a handler that refers to a vector local to that test, so it must
        // not outlive the test.
        runtime::net::setNavigateHandler(nullptr);
        CellPageTest::TearDown();
    }
    // Sets the sender name and VIP level as well, so that a test can check they are carried over
    // to the pieces of a cut notice.
    static runtime::Ref<MessageChat> notice(const std::string& text, bool rightNow = false)
    {
        auto m = runtime::make<MessageChat>();
        m->message = text;
        m->rightNow = rightNow;
        m->name = "系统";
        m->vip = 3;
        return m;
    }
    static double measure(const std::string& text)
    {
        return lumo::common::VQUtil::getTextWidth(text, lumo::ui::fonts::FontSize::NORMAL(), false);
    }
    // Runs frames until the first line shows `text` (a new piece has been loaded).
    bool untilLine1(const std::string& text, int maxFrames = 3000)
    {
        for (int i = 0; i < maxFrames; ++i) {
            // The text is compared before a frame is run, so a line that already matches costs no
            // frame.
            if (ticker->line1()->text() == text)
                return true;
            frames(1);
        }
        return false;
    }
    bool untilIdle(int maxFrames = 4000)
    {
        for (int i = 0; i < maxFrames && ticker->isStart(); ++i)
            frames(1);
        // Reads the state again instead of the loop counter, so a ticker that stops on the very
        // last frame still counts as idle.
        return !ticker->isStart();
    }

    runtime::Ref<NoticeUI> ticker;
};

TEST_F(Ticker, LinesScrollOneGapApartAndTheTickerGoesIdle)
{
    double bgWidth = ticker->background()->width();
    ticker->addNotice(notice("第一条公告"));
    ticker->addNotice(notice("第二条公告"));
    ASSERT_TRUE(ticker->isStart());
    EXPECT_DOUBLE_EQ(ticker->line1()->x(), bgWidth);
    // The second line starts where the first one ends plus the gap, which is a third of the stage
    // width: about 213.3 on a stage 640 wide.
    EXPECT_DOUBLE_EQ(ticker->line2()->x(), ticker->line1()->x() + ticker->line1()->width() + ticker->notice_gap);
    EXPECT_DOUBLE_EQ(ticker->notice_gap, Constants::StageWidth() / 3.0);
    frames(10);
    // Ten frames move the line ten steps left of the background's right edge; one step of slack is
    // allowed either way.
    EXPECT_NEAR(ticker->line1()->x(), bgWidth - 10 * ticker->speed, ticker->speed + 1e-9);

    auto& timers = lumo::common::TimerManager::getInstance();
    auto check = runtime::listener(hub()->data()->noticeData.get(), &lumo::ui::data::NoticeDataManager::checkAutoMsgByTime);
    // Taken out first, so that finding it after the scroll proves that the ticker put it there on
    // going idle.
    timers.remove(check);
    ASSERT_TRUE(untilIdle());
    EXPECT_EQ(ticker->line1()->text(), "");
    EXPECT_EQ(ticker->line2()->text(), "");
    // Idle, it has the notice data manager look for timed notices once a second.
    EXPECT_NE(timers.isExist(check), nullptr);

    ticker->addNotice(notice("又一条"));
    EXPECT_TRUE(ticker->isStart());
    EXPECT_EQ(ticker->line1()->text(), "又一条");
    ticker->dispose();
    EXPECT_EQ(timers.isExist(check), nullptr);
}

TEST_F(Ticker, RightNowJumpsTheQueueButLinesOnScreenFinishFirst)
{
    for (const char* text : { "一", "二", "三", "四", "五" })
        ticker->addNotice(notice(text));
    // The first notice started the ticker alone; the rest wait.
    EXPECT_EQ(ticker->line1()->text(), "一");
    EXPECT_EQ(ticker->line2()->text(), "");
    ticker->addNotice(notice("紧急", true));
    // Four of the five ordinary notices were waiting, and the urgent one joins them at the front.
    ASSERT_EQ(ticker->notices().size(), 5u);
    EXPECT_EQ(*ticker->notices().front()->message, "紧急");
    EXPECT_EQ(ticker->line1()->text(), "一");
    ASSERT_TRUE(untilLine1("紧急"));
    // Taking the urgent notice leaves the others in their old order.
    EXPECT_EQ(*ticker->notices().front()->message, "二");
}

TEST_F(Ticker, WideNoticesAreCutIntoPiecesShownBackToBack)
{
    // The widest text one line takes whole, and one character more.
    std::string fits;
    // Ends with the longest run of this letter that still fits: adding one more would pass the
    // limit.
    while (measure(fits + "m") <= NoticeUI::MAX_LINE_WIDTH)
        fits += "m";
    ticker->addNotice(notice(fits));
    EXPECT_EQ(ticker->line1()->text(), fits);
    EXPECT_TRUE(ticker->notices().empty());
    ticker->dispose();

    // A new ticker, so that nothing of the first notice affects the cut. It must be on the board
    // and loaded before it takes text.
    ticker = runtime::make<NoticeUI>();
    board->addChild(ticker);
    ASSERT_TRUE(waitFor([&] { return ticker->atlasLoadComplete(); }));
    std::string wide = fits + "m";
    ticker->addNotice(notice(wide));
    std::string first = ticker->line1()->text();
    // The cut is at half the length, rounded down: 41 characters would give a first piece of 20
    // and leave 21.
    EXPECT_EQ(runtime::str::length(first), runtime::str::length(wide) / 2);
    // The continuation follows without a gap.
    EXPECT_EQ(first + ticker->line2()->text(), wide);
    EXPECT_DOUBLE_EQ(ticker->line2()->x(), ticker->line1()->x() + ticker->line1()->textBounds().width);
    EXPECT_DOUBLE_EQ(ticker->line1()->width(), measure(first));
}

TEST_F(Ticker, PiecesNeverSplitACharacter)
{
    // Characters outside the basic plane are two UTF-16 units: an odd cut would split one.
    std::string emoji;
    // More than three lines' worth of text, so that pieces remain queued after both lines are
    // filled.
    while (measure(emoji) <= 3 * NoticeUI::MAX_LINE_WIDTH)
        emoji += "\xF0\x9F\x98\x80"; // U+1F600
    // The leading letter moves every pair by one unit, to units 1-2, 3-4 and so on, so now a cut
    // after an even number of units would split one.
    emoji = "a" + emoji;
    auto m = notice(emoji);
    // Values set only here, so finding them on a queued piece shows that the cut copied them from
    // the source.
    m->position = 7;
    m->err = 2;
    ticker->addNotice(m);
    std::string shown = ticker->line1()->text() + ticker->line2()->text();
    for (const auto& rest : ticker->notices())
        shown += *rest->message;
    // Both lines and the queue, joined in order, must give back the whole text with nothing lost
    // or repeated.
    EXPECT_EQ(shown, emoji);
    for (const std::string& piece : { ticker->line1()->text(), ticker->line2()->text() }) {
        EXPECT_EQ(runtime::str::fromUtf16(runtime::str::toUtf16(piece)), piece);
        EXPECT_EQ(piece.find("\xEF\xBF\xBD"), std::string::npos) << "a lone surrogate became U+FFFD";
    }
    ASSERT_FALSE(ticker->notices().empty());
    auto& rest = ticker->notices().front();
    // Marks a piece that continues the one before it.
    EXPECT_TRUE(rest->connected);
    EXPECT_EQ(rest->position, 7);
    EXPECT_EQ(rest->err, 2);
    EXPECT_EQ(rest->vip, 3);
    EXPECT_EQ(rest->name, std::optional<std::string>("系统"));
}

TEST_F(Ticker, LinkOpensOnlyWebAddresses)
{
    std::vector<std::string> opened;
    runtime::net::setNavigateHandler([&](const std::string& url) { opened.push_back(url); });
    auto config = runtime::Value::newObject();
    hub()->data()->gameConfig = config;
    engine::events::Event triggered("triggered");
    for (const char* url : { "", "javascript:alert(1)", "file:///etc/passwd", "https://bbs.example/forum", "HTTP://bbs.example/a" }) {
        // The config is changed after it was handed to the data centre, and the ticker reads the
        // new address on each call.
        config.set("URL", runtime::Value(url));
        ticker->go360BBS(triggered);
    }
    // Of the five addresses only the http and https ones reach the handler, and the scheme's case
    // does not matter.
    EXPECT_EQ(opened, (std::vector<std::string> { "https://bbs.example/forum", "HTTP://bbs.example/a" }));
}

TEST_F(Ticker, NoticeBeforeTheBuildWaitsAndANullMessageIsBlank)
{
    auto fresh = runtime::make<NoticeUI>();
    auto blank = runtime::make<MessageChat>();
    fresh->addNotice(blank);
    fresh->addNotice(notice("后来"));
    // Both notices are only queued here, because this ticker has not been built yet.
    EXPECT_FALSE(fresh->isStart());
    board->addChild(fresh);
    ASSERT_TRUE(waitFor([&] { return fresh->atlasLoadComplete(); }));
    EXPECT_TRUE(fresh->isStart());
    EXPECT_EQ(fresh->line1()->text(), "");
    // Both were waiting when the ticker started, so they fill both lines at once; the blank one
    // still takes the first.
    EXPECT_EQ(fresh->line2()->text(), "后来");
}

}
