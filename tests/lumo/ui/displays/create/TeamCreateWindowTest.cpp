/*
 * Takes the naming window through whole flows against a test server: creating a crew, a refused
 * name, the length limit, a rename and a random name that arrives too late. The window is reached
 * through the creation manager, and results are read from its fields, the notices on the stage and
 * the commands the server received. A new crew needs a sign-in and a chosen captain first, whereas
 * a rename needs player data that already holds a name. The invitation switch is global state, so
 * it is set after the sign-in and cleared after each test.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/create/TeamCreateWindow.h"
#include "runtime/JSON.h"
#include "toolkit/controls/TextInput.h"
#include "CrewCreationTest.h"

namespace {

using lumo::game::GlobalVars;
using lumo::ui::displays::create::TeamCreateWindow;

class TeamCreateWindowTest : public entry_test::CrewCreationTest {
protected:
    // openInvitations replaces a global setting that would outlive the test and show the code
    // field in later ones.
    void TearDown() override
    {
        GlobalVars::setting = nullptr;
        CrewCreationTest::TearDown();
    }
    // A new crew's naming window over the home page, its random name in.
    runtime::Ref<TeamCreateWindow> naming(bool invitations = false)
    {
        // Without a sign-in there is no crew to name, so the caller gets null and stops on its own
        // ASSERT.
        if (!signIn("tester", "tester-pass"))
            return nullptr;
        if (invitations)
            openInvitations();
        creation().onSelectedPlayer(10010002);
        runtime::Ref<TeamCreateWindow> window;
        // The window is fetched anew on each try because it may not exist yet. A name in the field
        // shows that the random name has arrived, so a later answer cannot overwrite what a test
        // types.
        waitFor([&] {
            window = creation().nameWindow();
            return window && window->atlasLoadComplete() && !window->nameInput()->text().empty() && !Loading::isLoading()
                && ui()->nowPageIndex() == "01";
        });
        frames(3);
        return window;
    }
    // The server's invitation switch on (after the login, which sets the switches).
    static void openInvitations()
    {
        auto setting = runtime::make<lumo::net::data::SwitchSetting>();
        setting->openInv = true;
        GlobalVars::setting = setting;
    }
    // Goes through all requests and keeps overwriting the match, so the newest command's data
    // remains. The result is empty when no such command was sent, which callers use as a sign to
    // keep waiting.
    std::string lastCommand(int mod, int act) const
    {
        std::string data;
        for (auto& request : server.requestsTo("cmd.php"))
            if (request.queryValue("moduleId") == std::to_string(mod) && request.queryValue("actId") == std::to_string(act))
                data = request.formValue("data");
        return data;
    }
};

TEST_F(TeamCreateWindowTest, ACrewIsCreatedWithTheChosenCaptainAndTheWindowCloses)
{
    auto window = naming();
    ASSERT_TRUE(window);
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    EXPECT_FALSE(window->closeButton());
    EXPECT_FALSE(window->codeInput()) << "the invitation switch is off";
    EXPECT_EQ(window->nameInput()->text(), "林小舟");
    EXPECT_EQ(count(2, 3), 1u);
    // Another random name replaces the field's text.
    tapOn(*window->randButton());
    ASSERT_TRUE(waitFor([&] { return window->nameInput()->text() == "沈听澜" && !Loading::isLoading(); }));

    tapOn(*window->createBtn());
    ASSERT_TRUE(waitFor([&] { return server.world().hasCrew("own-tester"); }));
    auto sent = runtime::JSON::parse(lastCommand(2, 4));
    EXPECT_EQ(sent["role_id"].toInt32(), 10010002);
    EXPECT_EQ(sent["name"].toString(), "沈听澜");
    EXPECT_EQ(sent["invid"].toString(), "");
    // The crew exists on the server before its answer has been handled here, so the closing of the
    // window is waited for separately.
    ASSERT_TRUE(waitFor([&] { return !creation().nameWindow() && count(3, 3) >= 1 && !Loading::isLoading(); }));
    EXPECT_FALSE(window->stage());
}

// A refused name shows the server's text; the window stays with what was typed.
TEST_F(TeamCreateWindowTest, ATakenNameShowsTheServersTextAndKeepsTheWindowAndItsText)
{
    auto window = naming();
    ASSERT_TRUE(window);
    window->nameInput()->setText("老船长");
    tapOn(*window->createBtn());
    ASSERT_TRUE(waitFor([&] { return lastNotice() == "名字已被使用" && !Loading::isLoading(); }))
        << lastNotice() << " " << count(2, 4) << " " << server.world().hasCrew("own-tester");
    EXPECT_EQ(creation().nameWindow(), window);
    EXPECT_TRUE(window->stage());
    EXPECT_EQ(window->nameInput()->text(), "老船长");
    EXPECT_FALSE(server.world().hasCrew("own-tester"));

    // An empty name is not sent.
    size_t before = count(2, 4);
    window->nameInput()->setText("");
    tapOn(*window->createBtn());
    frames(5);
    EXPECT_EQ(count(2, 4), before);
}

TEST_F(TeamCreateWindowTest, NamesAndCodesTakeTwentyCharactersAndTheCodeIsSentAsTyped)
{
    auto window = naming(true);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->codeInput());
    // Clearing the random name first lets the typed text alone fill the limit.
    window->nameInput()->setText("");
    window->nameInput()->setFocus();
    frames(2);
    // Twenty-two characters are typed and the last two are dropped. The limit counts characters,
    // not bytes: the twenty that stay take 60 bytes in UTF-8.
    type("一二三四五六七八九十一二三四五六七八九十超出");
    EXPECT_EQ(window->nameInput()->text(), "一二三四五六七八九十一二三四五六七八九十");
    window->codeInput()->setFocus();
    frames(2);
    // The code holds characters with a meaning in form data: an unescaped & would cut it after the
    // a, and decoding it once too often would turn %2F into a slash.
    type("a&b=c d%2F");
    tapOn(*window->createBtn());
    ASSERT_TRUE(waitFor([&] { return !lastCommand(2, 4).empty(); }));
    auto sent = runtime::JSON::parse(lastCommand(2, 4));
    EXPECT_EQ(sent["name"].toString(), "一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(sent["invid"].toString(), "a&b=c d%2F");
}

TEST_F(TeamCreateWindowTest, RenameStartsWithTheCrewNameAndRefusesTheSameName)
{
    ASSERT_TRUE(signIn("tester", "tester-pass"));
    openInvitations();
    // The old name has to be in the player data before the window opens, because the field starts
    // with it.
    hub()->data()->player = runtime::make<lumo::net::data::player::PlayerData>();
    hub()->data()->player->name = "旧名字";
    creation().openRandNameWindow(true);
    runtime::Ref<TeamCreateWindow> window;
    ASSERT_TRUE(waitFor([&] {
        window = creation().nameWindow();
        return window && window->atlasLoadComplete() && !Loading::isLoading();
    }));
    frames(3);
    EXPECT_EQ(ui()->nowPageIndex(), "08") << "rename keeps the page";
    EXPECT_TRUE(window->closeButton());
    EXPECT_EQ(window->titleField()->text(), "战船更名");
    // The invitation switch is on here, so it is the rename that leaves the code field out.
    EXPECT_FALSE(window->codeInput());
    EXPECT_EQ(window->nameInput()->text(), "旧名字");
    EXPECT_EQ(count(2, 3), 0u);
    tapOn(*window->createBtn());
    // The notice is there without waiting for the server, since an unchanged name is refused
    // before a command goes out.
    EXPECT_EQ(lastNotice(), "请输入新的船队名称。");
    EXPECT_EQ(count(3, 5), 0u);
    window->nameInput()->setText("新名字");
    tapOn(*window->createBtn());
    ASSERT_TRUE(waitFor([&] { return count(3, 5) == 1; }));
    EXPECT_EQ(runtime::JSON::parse(lastCommand(3, 5))["name"].toString(), "新名字");
}

// A random name that comes after the window left only hides the indicator.
TEST_F(TeamCreateWindowTest, ALateRandomNameOnlyHidesTheIndicator)
{
    auto window = naming();
    ASSERT_TRUE(window);
    creation().closeNameWindow();
    frames(2);
    // The indicator is put up by hand so that its hiding can be seen when the late name is
    // delivered straight to the handler.
    Loading::showLoading(10, "");
    window->onRandName("迟到的名字");
    EXPECT_FALSE(Loading::isLoading());
    // The field may be gone once the window has left, so a missing one counts as not having taken
    // the name.
    EXPECT_NE(window->nameInput() ? window->nameInput()->text() : std::string(), "迟到的名字");
}

TEST_F(TeamCreateWindowTest, Golden)
{
    ASSERT_TRUE(naming());
    expectGolden("naming_window");
}

}
