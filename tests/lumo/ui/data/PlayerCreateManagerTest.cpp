// The crew creation manager on the real hub and client: the captain choice page once per
// creation (again for a second new account), the opening story of channel -1, the naming
// window in creation and rename mode, the create request and the answers for the window.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/data/PlayerCreateManager.h"
#include "lumo/ui/displays/create/TeamCreateWindow.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "platforms/PlatformConstants.h"
#include "support/ManagerTest.h"
#include "toolkit/controls/TextInput.h"

using lumo::common::mp3::MP3Player;
using lumo::ui::displays::create::TeamCreateWindow;
using lumo::ui::displays::guide::GuideManager;
using manager_test::notices;
using manager_test::openPopUps;
using runtime::Value;

namespace {

class PlayerCreateManager : public testing_support::ManagerTest {
protected:
    lumo::ui::data::PlayerCreateManager& creation() { return *center()->playerCreateData; }
    bool onPage(const std::string& code)
    {
        // The page code alone is not enough, since the page may still be loading; both conditions
        // must hold together.
        return waitFor([&] { return ui()->nowPageIndex() == code && !Loading::isLoading(); });
    }
    runtime::Ref<TeamCreateWindow> onlyWindow()
    {
        auto open = openPopUps<TeamCreateWindow>();
        // Null stands for no window and also for two or more, so asserting the result also proves
        // that no second window is stacked on the first.
        return open.size() == 1 ? open[0] : nullptr;
    }
    static std::string loginReply(int result)
    {
        // The player id is fixed, so two logins in one test differ in nothing but the result
        // passed in.
        return R"({"result":)" + std::to_string(result) + R"(,"player_id":8,"token":"t2","setting":{}})";
    }
};

TEST_F(PlayerCreateManager, TheCaptainPageOpensOncePerCreationAndAgainForASecondNewAccount)
{
    // Result 1003 is the login of an account without a crew, which leads to the captain page.
    serverPush(2, 2, loginReply(1003));
    ASSERT_TRUE(onPage("08"));
    EXPECT_TRUE(creation()._isOpen);
    EXPECT_EQ(center()->playerId, 8);

    // The test leaves page 08 first, since a repeated opening could not be told from staying
    // there.
    ASSERT_TRUE(openPage("01"));
    creation().showSelectPlayerPage();
    // Something that must not happen cannot be waited for, so a few frames give a wrong page
    // change time to show.
    frames(3);
    EXPECT_EQ(ui()->nowPageIndex(), "01") << "the same creation does not open the captain page again";

    // A second account without a crew, in the same run of the client.
    serverPush(2, 2, loginReply(1003));
    EXPECT_TRUE(onPage("08"));
}

TEST_F(PlayerCreateManager, OnChannelMinusOneTheOpeningStoryPlaysBeforeTheCaptainPage)
{
    platforms::PlatformConstants::platformFlag = -1;
    creation().showCreatePlayerView();
    EXPECT_TRUE(Loading::isLoading());
    // The story's effect set exists as soon as the call returns, before any frame has run, while
    // the captain page is still held back.
    auto story = creation()._effctSet.effectSet();
    ASSERT_TRUE(story);
    EXPECT_NE(ui()->nowPageIndex(), "08");
    // The music is checked before the page wait, which would run on past the story.
    ASSERT_TRUE(waitFor([&] { return MP3Player::getInstance().mp3Name() == MP3Player::MP3_STORY; }));
    ASSERT_TRUE(onPage("08")) << "the story stops a frame after it starts and the captain page follows";
    // Once the captain page is up, the manager must have let go of the story's effect set.
    EXPECT_FALSE(creation()._effctSet.effectSet());
}

TEST_F(PlayerCreateManager, ACaptainChosenOpensTheHomePageUnderOneNamingWindow)
{
    serverPush(2, 2, loginReply(1003));
    ASSERT_TRUE(onPage("08"));
    // The choice alone brings the home page, the background music and a naming window in creation
    // mode.
    creation().onSelectedPlayer(10000003);
    EXPECT_EQ(creation().selectedPlayer, 10000003);
    ASSERT_TRUE(onPage("01"));
    auto first = onlyWindow();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isRename());
    EXPECT_EQ(MP3Player::getInstance().mp3Name(), MP3Player::MP3_BG);

    // Rename mode: the old window goes first and the page stays.
    ASSERT_TRUE(openPage("05"));
    creation().openRandNameWindow(true);
    frames(3);
    auto second = onlyWindow();
    ASSERT_TRUE(second);
    // `first` still holds the old window, so the inequality means a newly made one and not a
    // reused address.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isRename());
    EXPECT_EQ(ui()->nowPageIndex(), "05");

    // Starting from page 05, the same window in creation mode has to bring page 01 back.
    creation().showRandNameWindow();
    ASSERT_TRUE(onPage("01")) << "creation mode always opens the home page behind the window";
    ASSERT_TRUE(onlyWindow());
}

TEST_F(PlayerCreateManager, RandomNamesGoToTheOpenWindowOnly)
{
    // A name that arrives with no window open must be dropped and must not open one.
    creation().onRandomName("nobody");
    EXPECT_TRUE(openPopUps<TeamCreateWindow>().empty());

    creation().openRandNameWindow(true);
    auto window = onlyWindow();
    ASSERT_TRUE(window);
    // The input field is null until the window has been built, so it is awaited before its text is
    // read.
    ASSERT_TRUE(waitFor([&] { return window->nameInput() != nullptr; }));
    // The loading display is raised by hand, so finding it gone below proves that the reply took
    // it down.
    Loading::showLoading();
    serverPush(2, 3, R"({"name": "Ship of Fools"})");
    EXPECT_EQ(window->nameInput()->text(), "Ship of Fools");
    EXPECT_FALSE(Loading::isLoading());
}

TEST_F(PlayerCreateManager, TheCreateRequestCarriesTheCaptainAndASuccessClosesTheWindowAndStartsTheTutorial)
{
    // A creation window asks for a random name as it opens.
    reply(2, 3, R"({"name": "随机名"})");
    creation().onSelectedPlayer(10000002);
    ASSERT_TRUE(onPage("01"));
    auto window = onlyWindow();
    ASSERT_TRUE(window);
    // Waiting for the name keeps the order of requests fixed: 2,3 comes first and the create
    // request is sent()[1].
    ASSERT_TRUE(waitFor([&] { return window->nameInput() && window->nameInput()->text() == "随机名"; }));
    reply(2, 4, R"({"result":2002,"err_msg":"名字已被使用"})");
    creation().onCreatePlayer("Crew", "INV7");
    settle();
    ASSERT_EQ(sentActions(), (std::vector<std::pair<int, int>> { { 2, 3 }, { 2, 4 } }));
    // The request is compared as text, so the order of the fields counts as well as their values.
    EXPECT_EQ(runtime::JSON::stringify(sent()[1].data), R"({"role_id":10000002,"name":"Crew","invid":"INV7"})");
    EXPECT_TRUE(onlyWindow()) << "a refused name leaves the window for another try";
    EXPECT_EQ(notices(*engine), std::vector<std::string> { "名字已被使用" });

    reply(2, 4, R"({"result":2001})");
    creation().onCreatePlayer("Crew2");
    settle();
    // Leaving out the invitation code sends an empty text and not a missing field. Being
    // sent()[2], this request also shows that the refusal caused no other request in between.
    EXPECT_EQ(runtime::JSON::stringify(sent()[2].data), R"({"role_id":10000002,"name":"Crew2","invid":""})");
    EXPECT_TRUE(openPopUps<TeamCreateWindow>().empty());
    EXPECT_EQ(GuideManager::getInstance().guideInfoText(), GuideManager::INITIAL_GUIDE_INFO);
    EXPECT_TRUE(GuideManager::getInstance().isInit());
}

TEST_F(PlayerCreateManager, ARenameAnswerClosesTheWindowOnSuccessOrShowsTheMessage)
{
    struct Case {
        const char* answer;
        bool closed;
        std::vector<std::string> notices;
    } cases[] = {
        { R"({"result":2003,"err_msg":"名字太长"})", false, { "名字太长" } },
        { R"({"result":2001})", true, {} },
    };
    for (const auto& c : cases) {
        // The refused case leaves its window open. Opening again replaces it, so each case starts
        // with one window.
        creation().openRandNameWindow(true);
        // Notices pile up over the cases, so only those added after this count are compared.
        size_t noticesBefore = notices(*engine).size();
        Loading::showLoading();
        serverPush(3, 5, c.answer);
        EXPECT_EQ(openPopUps<TeamCreateWindow>().empty(), c.closed) << c.answer;
        auto all = notices(*engine);
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<ptrdiff_t>(noticesBefore), all.end()), c.notices)
            << c.answer;
        EXPECT_FALSE(Loading::isLoading()) << c.answer;
    }
}

}
