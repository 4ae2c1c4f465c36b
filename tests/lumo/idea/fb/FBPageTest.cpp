/*
 * Drives the dungeon list page and its entry window from reply text to the requests the server
 * receives. A test turns JSON into a kept record, opens page "9901" with it, fires "triggered" on
 * a button and then looks at the pop-ups, notices or recorded requests. The record, the pop-ups
 * and the request log outlive a single step, so tests that loop over cases clear the screen
 * between them.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "FBTestSupport.h"
#include "engine/text/TextField.h"
#include "lumo/idea/fb/EnterFBWindow.h"
#include "lumo/idea/fb/FBPage.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::idea::fb::EnterFBWindow;
using lumo::idea::fb::FBPage;
using lumo::idea::fb::protocol::FBData;
using runtime::Ref;

namespace {

class FBPageTest : public fb_test::FBTest {
protected:
    // May return null, because gtest's fatal ASSERT macros can't be used in a function that
    // returns a value. Callers have to check the result before using it.
    Ref<FBPage> open(const std::string& fbs)
    {
        // The record is stored before the page opens, so the page and the push after it work from
        // the same list.
        fb().fbData = record<FBData>(fbs);
        if (!openPage("9901"))
            return nullptr;
        auto shown = page<FBPage>();
        // As the manager hands every list to the page shown (a page from the cache too).
        if (shown)
            lumo::ui::data::support::push(ClientDataType::FB_DATA, fb().fbData);
        EXPECT_TRUE(shown && shown->dungeonButton(0));
        return shown;
    }

    static std::vector<bool> enabled(const Ref<FBPage>& fbPage)
    {
        std::vector<bool> found;
        // A missing button counts as locked, so false here doesn't tell a disabled button from an
        // absent one.
        for (int i = 0; i < FBPage::COUNT; ++i)
            found.push_back(fbPage->dungeonButton(i) && fbPage->dungeonButton(i)->isEnabled());
        return found;
    }

    // The index counts from 0 while dungeon ids count from 1: entry(fbPage, 1) opens the window of
    // dungeon 2.
    Ref<EnterFBWindow> entry(const Ref<FBPage>& fbPage, int i)
    {
        fbPage->dungeonButton(i)->dispatchEventWith("triggered");
        return waitForPopUp<EnterFBWindow>();
    }
};

// A dungeon opens once the one before it is cleared; a later list changes only that, the
// buttons' names and labels stay.
TEST_F(FBPageTest, ButtonsOpenByTheDungeonBefore)
{
    auto fbPage = open(list({ true, true, false, false, false, false }));
    ASSERT_TRUE(fbPage);
    // The first dungeon needs nothing cleared. Flags 0 and 1 open the second and third; flag 2 is
    // false, so the fourth stays locked.
    EXPECT_EQ(enabled(fbPage), (std::vector<bool> { true, true, true, false, false, false }));
    EXPECT_EQ(fbPage->dungeonButton(0)->name(), "1");
    EXPECT_EQ(fbPage->dungeonButton(5)->name(), "6");
    EXPECT_EQ(fbPage->dungeonButton(2)->text(), "迷雾海");

    auto first = fbPage->dungeonButton(0).get();
    lumo::ui::data::support::push(ClientDataType::FB_DATA, (record<FBData>(list({ true, true, true, true, true, false }))));
    // The last flag is false, yet all six are open: a dungeon's own flag never locks it, only the
    // flag of the one before.
    EXPECT_EQ(enabled(fbPage), (std::vector<bool> { true, true, true, true, true, true }));
    EXPECT_EQ(fbPage->dungeonButton(0).get(), first) << "buttons are made once";
    EXPECT_EQ(fbPage->dungeonButton(2)->text(), "迷雾海");
}

// A list of fewer than six dungeons, or none, or a malformed one: what it lacks stays locked
// and nameless, and nothing reads past the list.
TEST_F(FBPageTest, AShortListLocksWhatItLacks)
{
    struct Case {
        const char* fbs;
        std::vector<bool> open;
    };
    // In the first case dungeon 2 is cleared, which would open dungeon 3, but the list has no
    // third entry, so it stays locked. The last case has text where the array belongs and must act
    // like an empty list.
    const Case cases[] = {
        { R"({"fbs": [{"id": 1, "a": true}, {"id": 2, "a": true}]})", { true, true, false, false, false, false } },
        { R"({"fbs": []})", { false, false, false, false, false, false } },
        { R"({"fbs": "six"})", { false, false, false, false, false, false } },
    };
    for (const auto& c : cases) {
        auto fbPage = open(c.fbs);
        ASSERT_TRUE(fbPage) << c.fbs;
        EXPECT_EQ(enabled(fbPage), c.open) << c.fbs;
        EXPECT_EQ(fbPage->dungeonButton(3)->name(), "") << c.fbs;
        EXPECT_EQ(fbPage->dungeonButton(3)->text(), "风暴角") << "the label comes from the table";
        // Leaving for another page makes the next open() enter the dungeon page anew instead of
        // finding it already shown.
        ASSERT_TRUE(openPage("01"));
    }
}

TEST_F(FBPageTest, HelpTellsTheFiveRules)
{
    auto fbPage = open(list({ false, false, false, false, false, false }));
    ASSERT_TRUE(fbPage && fbPage->helpButton());
    fbPage->helpButton()->dispatchEventWith("triggered");
    frames(3);
    auto help = popUp<lumo::ui::components::VQHelpWindow>();
    ASSERT_TRUE(help && help->desc());
    const std::string text = help->desc()->text();
    // Four line breaks part five rules, so the text must not end with a break.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    EXPECT_EQ(text.substr(0, text.find('\n')), "1.每天可免费刷一次。");
}

// The entry window of a dungeon: its name and yield; enter asks for its missions and closes.
TEST_F(FBPageTest, EnterAsksForTheMissionsAndCloses)
{
    connect();
    auto fbPage = open(list({ true, true, false, false, false, false }, 2));
    auto window = entry(fbPage, 1);
    ASSERT_TRUE(window && window->desc());
    EXPECT_EQ(window->titleField()->text(), "沉船湾");
    EXPECT_EQ(window->desc()->text(), "挑战沉船湾可获得强化材料与银币。\n每天可免费挑战一次。");
    ASSERT_TRUE(window->enterButton());
    window->enterButton()->dispatchEventWith("triggered");
    // The request reaches the server some frames after the click, so the log is polled rather than
    // read at once.
    ASSERT_TRUE(waitFor([&] { return !fbRequests().empty(); }));
    // The two 2s differ in meaning: the first is the action, the second the id of the dungeon at
    // index 1.
    EXPECT_EQ(fbRequests().back().first, 2);
    EXPECT_EQ(fbRequests().back().second["id"].toInt32(), 2);
    EXPECT_FALSE(popUp<EnterFBWindow>());
}

// The reset's price follows the resets already bought; the tenth is still offered, an eleventh
// only tells the limit. The window stays open after a confirmed reset.
TEST_F(FBPageTest, ResetsAreOfferedUpToTenADay)
{
    connect();
    struct Case {
        int reTimes;
        const char* offer; // empty: only the limit notice
    };
    // The n-th reset costs 20 + 10 × n gold. With 0 bought the next is the first, 20 + 10 = 30;
    // with 9 bought it is the tenth, 20 + 100 = 120; with 10 bought no price is offered.
    const Case cases[] = {
        { 0, "是否花费30元宝重置副本?\n今天已重置0次" },
        { 9, "是否花费120元宝重置副本?\n今天已重置9次" },
        { 10, "" },
    };
    for (const auto& c : cases) {
        auto fbPage = open(list({ false, false, false, false, false, false }, c.reTimes));
        auto window = entry(fbPage, 0);
        ASSERT_TRUE(window && window->resetButton());
        window->resetButton()->dispatchEventWith("triggered");
        frames(2);
        auto notice = popUp<lumo::ui::displays::pop::NoticePopWindow>();
        if (std::string(c.offer).empty()) {
            EXPECT_FALSE(notice) << c.reTimes;
            EXPECT_TRUE(noticedText(EnterFBWindow::RESET_LIMIT)) << c.reTimes;
        } else {
            ASSERT_TRUE(notice) << c.reTimes;
            EXPECT_EQ(notice->title(), "提示");
            EXPECT_EQ(notice->desc(), c.offer);
        }
        // Pop-ups left open could be found by the next case's lookup, which would then check the
        // old window.
        toolkit::core::PopUpManager::removeAllPopup();
        ASSERT_TRUE(openPage("01"));
    }

    auto fbPage = open(list({ false, false, false, false, false, false }, 3));
    auto window = entry(fbPage, 0);
    window->resetButton()->dispatchEventWith("triggered");
    auto notice = waitForPopUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(notice);
    notice->clickOk();
    // The loop above never confirmed an offer, so the log is still empty here and the first entry
    // must come from this click.
    ASSERT_TRUE(waitFor([&] { return !fbRequests().empty(); }));
    EXPECT_EQ(fbRequests().back().first, 5);
    EXPECT_EQ(fbRequests().back().second["id"].toInt32(), 1);
    EXPECT_TRUE(popUp<EnterFBWindow>()) << "the entry window stays";
}

}
