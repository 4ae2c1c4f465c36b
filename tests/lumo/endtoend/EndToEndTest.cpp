#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/endtoend/EndToEndFixture.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/data/PlayerCreateManager.h"
#include "lumo/ui/displays/create/TeamCreateWindow.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/login/SelectetChanelPage.h"
#include "lumo/welcome/LocalParams_Welcome.h"
#include "lumo/welcome/VersionPage.h"
#include "runtime/JSON.h"
#include "toplevel/GameContainer.h"
#include "toolkit/controls/TextInput.h"

using endtoend_test::EndToEndTest;
using lumo::game::GameClient;
using lumo::game::GlobalVars;
using lumo::game::handlers::GameHandle;
using Texts = lumo::welcome::VersionPage::Texts;

namespace {

class EndToEndRoad : public EndToEndTest { };

// The own-account channel of the entry tests: the login page shows its form.
class EndToEndOwnAccount : public EndToEndTest {
protected:
    EndToEndOwnAccount() { channelFlag = 0; }
};

}

// The first run unpacks the packaged resources, updates from the world's archive, signs in
// through the store, creates a crew and enters the game; the next run goes straight in.
TEST_F(EndToEndRoad, FromTheWelcomeStageToANewCrewAndStraightInTheNextTime)
{
    launch();
    ASSERT_TRUE(waitFor([&] { return status().rfind(Texts::UNPACKING_FIRST, 0) == 0; })) << status();
    ASSERT_TRUE(waitFor([&] { return versionPage() && versionPage()->okButton(); })) << status();
    EXPECT_TRUE(exists("vqResources"));
    EXPECT_NE(versionPage()->promptText()->text().find("KB的更新资源"), std::string::npos);
    tap(*versionPage()->okButton());
    ASSERT_TRUE(onPage("00")) << status();
    EXPECT_NE(read("vqResources/fixture/readme.txt").find("update archive"), std::string::npos);
    EXPECT_TRUE(exists("vqResources/fixture/img/update.json"));
    EXPECT_FALSE(exists("vqResources/fixture/update.zip"));
    EXPECT_TRUE(exists("version.json"));
    EXPECT_EQ(server.requestsTo("push.php").size(), 0u) << "the document class registers for pushes, not the container";

    auto* login = storeLogin();
    ASSERT_TRUE(login);
    EXPECT_EQ(GlobalVars::openId, "store-player");
    EXPECT_EQ(login->channelPanel()->buttons().size(), 4u);
    ASSERT_TRUE(chooseServer(*login, 3));

    // No crew yet: 1003 opens crew creation.
    ASSERT_TRUE(onPage("08"));
    EXPECT_GT(GameHandle::getInstance()->data()->playerId, 0);
    EXPECT_FALSE(GlobalVars::token.empty());
    // The captain chosen (as the captain page reports it): the naming window opens over home.
    auto& create = GameHandle::getInstance()->data()->playerCreateData;
    create->onSelectedPlayer(10010001);
    auto window = create->nameWindow();
    ASSERT_TRUE(window);
    // The window asks the world for a free name as it opens.
    ASSERT_TRUE(waitFor([&] { return window->nameInput() && !window->nameInput()->text().empty(); }));
    std::string name = window->nameInput()->text();
    create->onCreatePlayer(name);
    ASSERT_TRUE(waitFor([&] { return server.world().hasCrew("store-player"); }));
    // Entering the game brings the player and the line-up pushed in one list, and the line-up
    // asks for the bag and the recharge rebate.
    ASSERT_TRUE(waitFor([&] {
        auto& player = GameHandle::getInstance()->data()->player;
        return player && player->name == name && count(7, 1) && count(28, 1);
    }));
    EXPECT_FALSE(create->nameWindow()) << "the crew exists: the naming window closed";
    EXPECT_EQ(count(3, 3), 1u);
    EXPECT_EQ(server.world().crewName("store-player"), name);
    EXPECT_EQ(server.requestsTo("recent_login.php").front().formValue("server_id"), "3");

    restart();
    // Nothing left to unpack or update: straight to the login page.
    ASSERT_TRUE(onPage("00")) << status();
    EXPECT_EQ(server.requestsTo("update.zip").size(), 1u);
    login = storeLogin();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->channelPanel()->channelData()["last_login"].toInt32(), 3);
    // The recent section now leads with the server entered last time.
    EXPECT_EQ(login->channelPanel()->buttons().size(), 5u);
    size_t before = server.requestsTo("cmd.php").size();
    ASSERT_TRUE(chooseServer(*login, 3));
    ASSERT_TRUE(onPage("01"));
    ASSERT_TRUE(waitFor([&] { return count(3, 6) >= 1 && count(3, 3) >= 2; }));
    auto sent = server.requestsTo("cmd.php");
    auto login2 = runtime::JSON::parse(sent[before].formValue("data"));
    EXPECT_EQ(sent[before].queryValue("actId"), "2");
    EXPECT_NE(login2["signature"].toString().find("store-player"), std::string::npos);
    EXPECT_EQ(GameHandle::getInstance()->data()->player->name, name);
}

TEST_F(EndToEndOwnAccount, ACrewGoesHomeWithItsTutorialProgress)
{
    launch();
    ASSERT_TRUE(waitFor([&] { return versionPage() && versionPage()->okButton(); })) << status();
    tap(*versionPage()->okButton());
    ASSERT_TRUE(onPage("00")) << status();
    auto* login = ownLogin("veteran", "veteran-pass");
    ASSERT_TRUE(login);
    EXPECT_EQ(GlobalVars::openId, "own-veteran");
    EXPECT_EQ(server.requestsTo("auth.php").back().formValue("param1"), "veteran");
    ASSERT_TRUE(chooseServer(*login, 1));
    ASSERT_TRUE(onPage("01"));
    ASSERT_TRUE(waitFor([&] { return !lumo::ui::common::DataPersistenceServer::getValueForKey("guideInfo").empty(); }));
    EXPECT_EQ(lumo::ui::common::DataPersistenceServer::getValueForKey("guideInfo"), "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
}

// Three attempts at each of the three mirrors; a time-out is told only where one ran out of time.
TEST_F(EndToEndRoad, EveryMirrorDroppingEndsOnTheConnectionText)
{
    server.fault("*.html:drop");
    launch();
    ASSERT_TRUE(statusIs(Texts::CONNECTION_FAILED)) << status();
    EXPECT_EQ(server.requestsTo(".html").size(), 9u);
}

TEST_F(EndToEndRoad, EveryMirrorSilentEndsOnTheTimeoutText)
{
    server.fault("*.html:hang");
    launch();
    // Nine attempts of 30 s each.
    ASSERT_TRUE(waitFor([&] { return status() == Texts::NETWORK_TIMEOUT; }, 1000)) << status();
    EXPECT_EQ(server.requestsTo(".html").size(), 9u);
}

TEST_F(EndToEndRoad, ACutArchiveEndsOnTheDamagedText)
{
    server.fault("*.zip:cut=100");
    launch();
    ASSERT_TRUE(waitFor([&] { return versionPage() && versionPage()->okButton(); })) << status();
    tap(*versionPage()->okButton());
    ASSERT_TRUE(statusIs(Texts::DAMAGED)) << status();
    EXPECT_FALSE(exists("version.json"));
}

TEST_F(EndToEndRoad, ADroppedDownloadIsFetchedAgain)
{
    server.fault("*.zip:drop:1");
    launch();
    ASSERT_TRUE(waitFor([&] { return versionPage() && versionPage()->okButton(); })) << status();
    tap(*versionPage()->okButton());
    ASSERT_TRUE(onPage("00")) << status();
    EXPECT_EQ(server.requestsTo("update.zip").size(), 2u);
    EXPECT_TRUE(exists("vqResources/fixture/readme.txt"));
}

TEST_F(EndToEndRoad, AServerErrorOnTheCommandScriptShowsTheNetworkNotice)
{
    server.fault("2/2:status=500");
    launch();
    ASSERT_TRUE(waitFor([&] { return versionPage() && versionPage()->okButton(); })) << status();
    tap(*versionPage()->okButton());
    ASSERT_TRUE(onPage("00"));
    auto* login = storeLogin();
    ASSERT_TRUE(login);
    ASSERT_TRUE(chooseServer(*login, 1));
    ASSERT_TRUE(waitFor([&] {
        auto texts = notices();
        return std::find(texts.begin(), texts.end(), "网络连接失败！") != texts.end();
    }));
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "00");
}

// A scenario whose installed resources are removed under it while it plays (a clean-up of
// the shared temporary folder) fails naming that, not only the wait its pages then miss.
TEST_F(EndToEndRoad, AFailureAfterTheResourcesWentSaysTheyAreGone)
{
    onShot = [&](const std::string& shot) {
        if (shot == "gone")
            std::filesystem::remove_all(storage + "/vqResources");
    };
    std::string error = playText(R"({"channel":0,"starts":[[{"include":"veteran_home.json"},{"shot":"gone"},
        {"waitFor":"popup:lumo.ui.displays.bag::LiBaoInfoWindow","timeout":500}]]})");
    EXPECT_NE(error.find("LiBaoInfoWindow"), std::string::npos) << error;
    EXPECT_NE(error.find("the resources installed in " + storage + " are gone"), std::string::npos) << error;
}
