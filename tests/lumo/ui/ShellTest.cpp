// The UI shell on the real hub: start-up, the page registry, switching with its level gate,
// boards and the page cache.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Stage.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/VQUiType.h"
#include "lumo/ui/common/UICacheManager2.h"
#include "lumo/ui/components/BgPage.h"
#include "lumo/ui/displays/bottom/BottomPage.h"
#include "lumo/ui/displays/bottom/IndexBottomView.h"
#include "lumo/ui/displays/index/FirstPage.h"
#include "lumo/ui/displays/team/BuZhenPage.h"
#include "lumo/ui/displays/team/DisciplePage.h"
#include "lumo/ui/displays/team/TeamPage.h"
#include "lumo/ui/displays/title/SystemNoticeView.h"
#include "lumo/ui/displays/title/TitleInfoUI2.h"
#include "lumo/ui/displays/title/TitleInfoUI3.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "support/PageTest.h"
#include "support/PageTestSamplePage.h"

using lumo::ui::GameUI;
using lumo::ui::common::UICacheManager2;

namespace {

class Kept : public lumo::ui::components::VQToolkitControl {
public:
    // The same text is given by className(), so the class and its instances report one name.
    static constexpr const char* NAME = "Kept";
    std::string className() const override { return NAME; }
};
// A second class for the cache lookup: asked for under a code where only a Kept is stored, it must
// not be found.
class KeptToo : public Kept {
public:
    static constexpr const char* NAME = "KeptToo";
    std::string className() const override { return NAME; }
};

// Sets nothing but the page code, which is what the cache files a page under. The page never goes
// on the board.
runtime::Ref<Kept> kept(const char* code)
{
    auto page = runtime::make<Kept>();
    page->pageType = code;
    return page;
}

// A page whose build reads a damaged data table.
class DamagedPage : public testing_support::SamplePage {
public:
    static constexpr const char* NAME = "DamagedPage";
    std::string className() const override { return NAME; }
    // Fails instead of building, so the shell meets the error in the middle of a switch. The
    // table's file name in the message is what the test later looks for in the trace.
    void initUI() override
    {
        throw runtime::Error("DatTool: data table dat/Role.dat is damaged: AMF3: unknown marker 24");
    }
};

class Shell : public testing_support::PageTest {
protected:
    // Texts come in the stage's child order, so back() is the banner highest in the stack, which
    // the tests read as the latest one.
    std::vector<std::string> notices() const
    {
        std::vector<std::string> texts;
        auto& stage = engine->stage();
        for (int32_t i = 0; i < stage->numChildren(); ++i) {
            if (auto view = std::dynamic_pointer_cast<lumo::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
                texts.push_back(view->text());
        }
        return texts;
    }
    // Creates the player record only when there is none, then changes the level in place. The
    // level gates apply only once a record exists.
    void setLevel(int32_t level)
    {
        if (!hub()->data()->player)
            hub()->data()->player = runtime::make<lumo::net::data::player::PlayerData>();
        hub()->data()->player->level = level;
    }
};

TEST_F(Shell, StartsWithItsNineAtlasesTheMusicAndTheLoginPage)
{
    // Goes through the addresses of the static atlas members, so the loop tests the members
    // themselves.
    for (auto* atlas : { &GameUI::atlas_head, &GameUI::atlas_index, &GameUI::atlas_icon, &GameUI::atlas_equip,
             &GameUI::atlas_number, &GameUI::atlas_czyl_icon, &GameUI::atlas_equip_jinglian, &GameUI::atlas_popupwindow,
             &GameUI::atlas_popupwindow2 })
        EXPECT_TRUE(*atlas);
    EXPECT_EQ(ui()->nowPageIndex(), "00");
    EXPECT_EQ(lumo::common::mp3::MP3Player::getInstance().mp3Name(), "bg");
    // Boards in order: background, pages (full screen: on top), bottom menu, top board.
    EXPECT_EQ(ui()->getChildIndex(ui()->stageView().get()), ui()->numChildren() - 1);
    // The login page is full screen, so the background and the top board are hidden from the
    // start.
    EXPECT_FALSE(ui()->bg->visible());
    EXPECT_FALSE(ui()->topBoard()->visible());
}

TEST_F(Shell, TheRegistryHoldsSixtyEightCodesAndAHundredAndFifteenEntries)
{
    // Codes and entries are counted apart: 68 codes with one page each leave 115 - 68 = 47
    // entries, which are title bars.
    size_t entries = 0;
    for (auto& [code, list] : ui()->registry())
        entries += list.size();
    EXPECT_EQ(ui()->registry().size(), 68u);
    EXPECT_EQ(entries, 115u);
    // Each code holds one page and at most one title bar.
    for (auto& [code, list] : ui()->registry()) {
        size_t pages = 0, bars = 0;
        // isCache is what tells a title bar from a page within a code's list.
        for (auto& entry : list)
            ++(entry.isCache ? bars : pages);
        EXPECT_EQ(pages, 1u) << code;
        EXPECT_LE(bars, 1u) << code;
    }
    // A second page or bar under one code is refused with a line saying so, whatever its class;
    // an entry without a class is dropped.
    std::vector<std::string> traced;
    // The sink holds a reference to the local vector, so it is taken off again before the first
    // ASSERT that could leave the test early.
    runtime::setTraceSink([&](std::string_view line) { traced.emplace_back(line); });
    // The first try repeats the class already registered and the next brings another one. Both are
    // refused, so the code and the kind of entry decide, not the class.
    ui()->registerUiType("01", { lumo::ui::components::PageClass::of<lumo::ui::displays::index::FirstPage>() });
    ui()->registerUiType("01", { lumo::ui::components::PageClass::of<lumo::ui::displays::team::TeamPage>() });
    ui()->registerUiType("02", { lumo::ui::components::PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), lumo::ui::GameUI::NORMAL, true, 0, "", -1 });
    ui()->registerUiType("02", { lumo::ui::components::PageClass::of<lumo::ui::displays::title::TitleInfoUI3>(), lumo::ui::GameUI::NORMAL, true, 0, "", -1 });
    ui()->registerUiType("01", {});
    runtime::setTraceSink(nullptr);
    // Five calls leave four lines: two refused pages and two refused bars. The entry without a
    // class is dropped silently.
    ASSERT_EQ(traced.size(), 4u);
    EXPECT_EQ(traced[1], "GameUI: page code \"01\" already has a page; its second registration is refused");
    EXPECT_EQ(traced[2], "GameUI: page code \"02\" already has a title bar; its second registration is refused");
    // The lists are as long as before: one page and one bar under "01", with the page still in
    // front.
    EXPECT_EQ(ui()->registryOf("01").size(), 2u);
    EXPECT_EQ(ui()->registryOf("01").front().index, 0);
    EXPECT_EQ(ui()->registryOf("02").size(), 2u);
    EXPECT_EQ(ui()->registryOf("01010106").size(), 2u);
    EXPECT_EQ(ui()->registryOf("01010107").size(), 1u);
    for (const char* none : { lumo::ui::data::VQUiType::ROLE_INFO_POP_WINDOW, lumo::ui::data::VQUiType::SKILL_INFO_POP_WINDOW,
             lumo::ui::data::VQUiType::EQUIP_INFO_POP_WINDOW }) {
        // Switching to one of these codes must leave the login page current and must not leave the
        // loading indicator on.
        ui()->swapPage(none);
        EXPECT_EQ(ui()->nowPageIndex(), "00");
        EXPECT_FALSE(Loading::isLoading());
    }
}

// Each case tries the last level that is refused and then the next one up. For "05", level 4 gives
// the notice and keeps "00", while level 5 opens the page.
TEST_F(Shell, LevelGatesShowTheirNoticeAndKeepThePage)
{
    struct Case {
        const char* code;
        int32_t level;
        const char* notice;
    };
    const Case cases[] = {
        { "05", 4, "竞技系统将在5级后开放，努力升级吧~" },
        { "0104", 4, "霸气系统将在5级后开放，努力升级吧~" },
        { "9901", 9, "宝藏巡航系统将在10级后开放，努力升级吧~" },
        { "0506", 14, "联盟系统将在15级后开放，努力升级吧~" },
        { "0503", 18, "天阙贝系统将在19级后开放，努力升级吧~" },
        { "0902", 19, "涟月岛系统将在20级后开放，努力升级吧~" },
    };
    for (auto& c : cases) {
        setLevel(c.level);
        ui()->swapPage(c.code);
        EXPECT_EQ(ui()->nowPageIndex(), "00") << c.code;
        // Stops the test if no banner came, as back() on an empty vector is undefined.
        ASSERT_FALSE(notices().empty());
        EXPECT_EQ(notices().back(), c.notice);
        setLevel(c.level + 1);
        EXPECT_TRUE(openPage(c.code)) << c.code;
        // Returns to "00", because the next case expects to find that page still current after its
        // refusal.
        ASSERT_TRUE(openPage("00"));
    }
    // "9902" opens at level 1 although "9901" needs level 10, so a gate belongs to the exact code
    // and not to its first digits.
    setLevel(1);
    EXPECT_TRUE(openPage("9902"));
    // Before login (no player record) nothing is gated.
    ASSERT_TRUE(openPage("00"));
    // Without a record there is no level to compare, so even "0506", refused at level 14 above,
    // opens.
    hub()->data()->player = nullptr;
    EXPECT_TRUE(openPage("0506"));
}

TEST_F(Shell, TheSharedTitleBarStaysAcrossScreensThatBothListIt)
{
    ASSERT_TRUE(openPage("0101"));
    auto bar = page<lumo::ui::displays::title::TitleInfoUI2>();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(ui()->bg->visible());
    EXPECT_TRUE(ui()->bottomBoard->visible());
    ASSERT_TRUE(openPage("0102"));
    // The very same bar object must serve the second screen, not a new one of the same class.
    EXPECT_EQ(page<lumo::ui::displays::title::TitleInfoUI2>(), bar);
    // The kept bar is marked with the new screen's code, although it was made for "0101".
    EXPECT_EQ(bar->pageType, "0102");
    EXPECT_FALSE(bar->isDisposed());
}

TEST_F(Shell, FullScreenPagesHideTheBoardsAndLiftThePageBoard)
{
    ASSERT_TRUE(openPage("01"));
    EXPECT_TRUE(ui()->bg->visible());
    // On an ordinary page the page board sits at index 1, just above the background. A full-screen
    // page lifts it to the last index, above the other boards.
    EXPECT_EQ(ui()->getChildIndex(ui()->stageView().get()), 1);
    ASSERT_TRUE(openPage("0201"));
    auto lineUp = page<lumo::ui::displays::team::BuZhenPage>();
    ASSERT_TRUE(lineUp);
    EXPECT_TRUE(lineUp->isFullScreen);
    EXPECT_EQ(ui()->getChildIndex(ui()->stageView().get()), ui()->numChildren() - 1);
    EXPECT_FALSE(ui()->bg->visible());
    EXPECT_FALSE(ui()->bottomBoard->visible());
    EXPECT_FALSE(ui()->topBoard()->visible());
    // The index buttons are taken off the bottom board altogether, not only hidden with it. They
    // have a parent again once "01" is back.
    EXPECT_FALSE(ui()->bottomBoard->indexButtons()->parent());
    // "0201" is not a code to keep: leaving it disposes the page.
    ASSERT_TRUE(openPage("01"));
    EXPECT_TRUE(lineUp->isDisposed());
    EXPECT_TRUE(ui()->bottomBoard->indexButtons()->parent());
}

TEST_F(Shell, TheCacheKeepsTwoScreensBesidesTheShownOneAfterTheTutorial)
{
    ASSERT_TRUE(openPage("01"));
    auto home = page<lumo::ui::displays::index::FirstPage>();
    ASSERT_TRUE(openPage("0101"));
    EXPECT_TRUE(home->isDisposed()) << "nothing is kept during the tutorial";

    // Finishing guide 19 is what ends the tutorial as far as the cache is concerned; before that,
    // a page is disposed when its screen is left.
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    ASSERT_TRUE(openPage("01"));
    // Fetched again, since the home page taken earlier has been disposed.
    home = page<lumo::ui::displays::index::FirstPage>();
    // Leaving "01", "0101" and "0102" puts three codes in the cache while "0103" is shown. Only
    // two are kept, so the oldest, "01", goes and its page is disposed.
    for (const char* code : { "0101", "0102", "0103" })
        ASSERT_TRUE(openPage(code));
    EXPECT_EQ(UICacheManager2::getInstance().cacheKeys(), (std::vector<std::string> { "0101", "0102" }));
    EXPECT_TRUE(home->isDisposed());
}

TEST_F(Shell, AnAbandonedSwitchNeverDisposesAPageTheCacheHolds)
{
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    ASSERT_TRUE(openPage("0101"));
    auto disciple = page<lumo::ui::displays::team::DisciplePage>();
    ASSERT_TRUE(openPage("01"));
    // The test needs this as its starting point: the page must be held by the cache before the
    // abandoned switch takes it out.
    EXPECT_TRUE(disciple->inCache());
    // Back to "0101" (its page comes from the cache), then away twice before anything reports.
    ui()->swapPage("0101");
    ui()->swapPage("0201");
    ui()->swapPage("01");
    // The indicator is watched rather than the page index, which already changes when swapPage()
    // is called and so says nothing about completion.
    ASSERT_TRUE(waitFor([&] { return !Loading::isLoading(); }));
    EXPECT_FALSE(disciple->isDisposed());
    EXPECT_TRUE(UICacheManager2::getInstance().holds(disciple.get()));
    ASSERT_TRUE(openPage("0101"));
    // The same object comes back, which shows that the cache entry stayed usable and no new page
    // was built.
    EXPECT_EQ(page<lumo::ui::displays::team::DisciplePage>(), disciple);
}

TEST_F(Shell, OnlyTheLastSwitchCompletesAndItsPagesAloneStay)
{
    ASSERT_TRUE(openPage("01"));
    auto first = page<lumo::ui::displays::index::FirstPage>();
    ASSERT_TRUE(first);
    // Away and back before the page in between has reported.
    ui()->swapPage("0101");
    ui()->swapPage("01");
    ASSERT_TRUE(waitFor([&] { return !Loading::isLoading(); }));
    // Gathers every home page on the board, because a leftover one from the abandoned switch could
    // lie there beside the current one.
    std::vector<runtime::Ref<lumo::ui::displays::index::FirstPage>> homes;
    const auto& board = ui()->stageView();
    for (int32_t i = 0; i < board->numChildren(); ++i)
        if (auto home = std::dynamic_pointer_cast<lumo::ui::displays::index::FirstPage>(board->getChildAt(i)))
            homes.push_back(home);
    ASSERT_EQ(homes.size(), 1u) << "one home page takes the touches";
    EXPECT_TRUE(ui()->inLastSwitch(*homes.front()));
    EXPECT_EQ(homes.front()->pageType, "01");
    // The shell may reuse the first home page or build another. If it built one, the first must be
    // disposed or at least off the stage.
    if (homes.front() != first) {
        EXPECT_TRUE(first->isDisposed() || !first->inStage) << "the home page of the abandoned switch left the board";
    }
    // The board holds exactly the entries of "01", its page and title bar, so nothing of "0101" is
    // left behind.
    EXPECT_EQ(board->numChildren(), static_cast<int32_t>(ui()->registryOf("01").size()));
}

TEST_F(Shell, APageThatCannotBeBuiltLeavesWithANoticeAndTheWayBack)
{
    std::vector<std::string> traced;
    runtime::setTraceSink([&](std::string_view line) { traced.emplace_back(line); });
    registerPage<DamagedPage>("t66");
    // The second round shows that a failed switch leaves the shell able to try the same code again
    // and to recover in the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ui()->swapPage("t66");
        // The index is "t66" while the switch runs, so waiting for "00" means waiting for the
        // shell's own return to the login page.
        ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "00" && !Loading::isLoading(); }))
            << "back on the login page, the indicator gone";
        EXPECT_FALSE(page<DamagedPage>()) << "the half-built page left the board";
        frames(2);
        ASSERT_FALSE(notices().empty());
        EXPECT_EQ(notices().back(), "游戏数据损坏，无法打开该页面，请到游戏官网重新下载安装");
    }
    runtime::setTraceSink(nullptr);
    size_t named = 0;
    for (const auto& line : traced) {
        EXPECT_EQ(line.find("Uncaught"), std::string::npos) << line;
        // Adds one for each line that names the table. Two failed attempts must give a total of
        // one, so the second failure is not traced again.
        named += line.find("dat/Role.dat") != std::string::npos;
    }
    EXPECT_EQ(named, 1u) << "the damaged table is named once";
}

TEST_F(Shell, TheSameCodeOrAnUnknownOneChangesNothingEvenWhileSwitching)
{
    ui()->swapPage("01");
    // Makes sure the switch is still under way when the repeated and the unknown code arrive;
    // otherwise the test would prove less than its name says.
    ASSERT_TRUE(Loading::isLoading());
    auto home = page<lumo::ui::displays::index::FirstPage>();
    ui()->swapPage("01");
    ui()->swapPage("no such code");
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    // The page being opened is still the same object, so neither call started the switch afresh.
    EXPECT_EQ(page<lumo::ui::displays::index::FirstPage>(), home);
    ASSERT_TRUE(waitFor([&] { return !Loading::isLoading(); }));
    EXPECT_EQ(ui()->stageView()->numChildren(), static_cast<int32_t>(ui()->registryOf("01").size()));
}

TEST_F(Shell, TheCacheMovesARepeatedCodeToTheEndAndNeverEvictsTheScreenShown)
{
    auto& cache = UICacheManager2::getInstance();
    EXPECT_FALSE(cache.needCache("01")) << "not during the tutorial";
    ASSERT_TRUE(openPage("01"));
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    EXPECT_TRUE(cache.needCache("01"));
    // Even after the tutorial only certain codes are kept, and "07" is not among them.
    EXPECT_FALSE(cache.needCache("07"));

    // bag and again share the code "02" but are separate pages, which lets the test tell a
    // repeated page from a repeated code.
    auto home = kept("01"), bag = kept("02"), again = kept("02"), arena = kept("05"), more = kept("03");
    cache.cachePage(home);
    cache.cachePage(bag);
    // Caching the same page twice adds neither a second code nor a second page.
    cache.cachePage(bag);
    EXPECT_EQ(cache.cacheKeys(), (std::vector<std::string> { "01", "02" }));
    EXPECT_EQ(cache.pages().size(), 2u);
    EXPECT_TRUE(home->inCache());
    // The oldest code is the screen shown: nothing goes, however many come after it.
    cache.cachePage(arena);
    cache.cachePage(more);
    // Four codes stay although the usual limit is two. Room is made from the oldest end, and "01"
    // there is the screen on show, so nothing behind it is dropped either.
    EXPECT_EQ(cache.cacheKeys(), (std::vector<std::string> { "01", "02", "05", "03" }));
    EXPECT_FALSE(home->isDisposed());
    cache.cachePage(again);
    // The second page for "02" moves that code from second place to last, and the other codes keep
    // their order.
    EXPECT_EQ(cache.cacheKeys(), (std::vector<std::string> { "01", "05", "03", "02" }));

    using lumo::ui::components::PageClass;
    // A lookup needs both the class and the code to match: "01" holds a Kept, so asking for
    // KeptToo under it gives null.
    EXPECT_EQ(cache.getUIFromCachePage(PageClass::of<Kept>(), "01"), home);
    EXPECT_EQ(cache.getUIFromCachePage(PageClass::of<KeptToo>(), "01"), nullptr);
    // Two pages are held under "02", and the one cached first is returned.
    EXPECT_EQ(cache.getUIFromCachePage(PageClass::of<Kept>(), "02"), bag);
    EXPECT_EQ(cache.getUIFromCachePage(PageClass::of<Kept>(), ""), home);

    // Disposes each page held, including the one filed under the code on show and both pages of
    // "02".
    cache.destory();
    for (auto& held : { home, bag, again, arena, more })
        EXPECT_TRUE(held->isDisposed());
    // Asks for the instance again instead of using the earlier reference, and must get an empty
    // cache.
    auto& fresh = UICacheManager2::getInstance();
    EXPECT_TRUE(fresh.cacheKeys().empty());
    EXPECT_TRUE(fresh.pages().empty());
}

}
