/*
 * Drives the game client against an in-process server, first as a bare connection and then along
 * the full login. The connection tests call connectClient themselves, while the login tests let
 * the login page start the scripted store login and then do by hand what a press on a server entry
 * does. Results are read from the requests the server recorded, the hub's page index and the login
 * globals. Replies have to be in place before the step that asks for them, which is why the
 * account replies are set before the hub initialises.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HubFixture.h"
#include "engine/events/Event.h"
#include "lumo/common/Constants.h"
#include "lumo/common/LocalParams.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/FudiProcessor.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/login/SelectetChanelPage.h"
#include "lumo/ui/displays/pop/DisconnectPop.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "runtime/JSON.h"
#include "runtime/Listener.h"
#include "runtime/storesdk/StoreSdk.h"

using hub_test::ServerHubTest;
using lumo::game::GameClient;
using lumo::game::GlobalVars;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;
using runtime::storesdk::StoreSdk;

namespace {

class GameClientConnection : public ServerHubTest {};

TEST_F(GameClientConnection, EveryListenerSitsInItsProcessorSlotInTableOrder)
{
    // The positions are part of the check: rows 16 and 32 both go to modFudi but fill different
    // slots, `listener` and `loginListener`. A row added or moved shifts the indices below and the
    // total of 36.
    auto& bindings = GameClient::listenerBindings();
    ASSERT_EQ(bindings.size(), 36u);
    EXPECT_STREQ(bindings[0].field, "modAccount_");
    EXPECT_STREQ(bindings[16].getter, "modFudi");
    EXPECT_STREQ(bindings[16].slot, "listener");
    EXPECT_STREQ(bindings[32].getter, "modFudi");
    EXPECT_STREQ(bindings[32].slot, "loginListener");
    EXPECT_EQ(bindings[33].moduleId, 99);
    EXPECT_EQ(bindings[35].moduleId, 98);

    auto& client = GameClient::inst();
    client.init("127.0.0.1", server.port());
    auto first = client.client();
    // Asks the row itself whether its listener sits in the client's slot; `field` is printed so
    // that a failure names the row.
    for (auto& binding : bindings)
        EXPECT_TRUE(binding.attached(client, *first)) << binding.field;
    // A second init, even with another address, has to keep the client object made by the first,
    // or the slots just checked would belong to a client no longer in use.
    client.init("elsewhere", 1);
    EXPECT_EQ(client.client(), first);
}

TEST_F(GameClientConnection, ConnectingSendsTheLoginAndReportsTheGameLoggedInOnce)
{
    int logined = 0;
    game->addEventListener("eventGameLogined", runtime::Listener::fn([&] { ++logined; }));
    connectClient();
    // The count is read right after connectClient returns, with no frame in between, so the event
    // has to be dispatched during the connect call itself. The HTTP login below does need waiting
    // for.
    EXPECT_EQ(logined, 1);
    EXPECT_TRUE(GameClient::inst().isConnected);
    ASSERT_TRUE(waitForRequests("cmd.php", 1));
    auto login = server.requestsTo("cmd.php").front();
    EXPECT_EQ(login.queryValue("moduleId"), "2");
    EXPECT_EQ(login.queryValue("actId"), "2");
    auto data = runtime::JSON::parse(login.formValue("data"));
    // No account service has been asked in this fixture, so the account, signature and promotion
    // go out as empty strings rather than being left out. The server id 9 is the one set in
    // ServerHubTest::beforeInit.
    EXPECT_EQ(data["account"].toString(), "");
    EXPECT_EQ(data["server_id"].toInt32(), 9);
    EXPECT_EQ(data["signature"].toString(), "");
    EXPECT_EQ(data["promotion"].toString(), "");
    EXPECT_TRUE(data["extra"].isObject());
}

TEST_F(GameClientConnection, ALostConnectionHidesTheIndicatorAndOffersTheWayBack)
{
    // The flag makes no difference to what the player sees: both values must hide the indicator,
    // clear isConnected and open the same dialog.
    for (bool logout : { true, false }) {
        Loading::showLoading();
        GameClient::inst().onConnectionLost(logout);
        // The dialog shows the indicator until it has built.
        EXPECT_TRUE(waitFor([] { return !Loading::isLoading(); }));
        EXPECT_FALSE(GameClient::inst().isConnected);
        EXPECT_NE(lumo::ui::common::VQPopUpManager::getPopUpByClassName<lumo::ui::displays::pop::DisconnectPop>(), nullptr);
        // Without this the second round would find the first round's dialog and pass whatever the
        // client did.
        toolkit::core::PopUpManager::removeAllPopup();
    }
}

// The whole road: the store SDK's login, the account service, the server list, the chosen
// server, the game login and the home page; then the store's log-off back to the login page.
class GameClientLogin : public ServerHubTest {
protected:
    // The login page starts the store's login as soon as it shows.
    void beforeInit() override
    {
        // The base version picks the own-account channel, so it has to run before the flag is
        // overwritten with the store's channel.
        ServerHubTest::beforeInit();
        platforms::PlatformConstants::platformFlag = platforms::PlatformConstants::PLATFORM_PP;
        // This token comes back as `param2` in the form sent to the account service.
        StoreSdk::getInstance()->script.loginData = "pp-token-1";
        // The body is kept word for word by the client: the game login later sends this exact text
        // as its signature.
        server.replyText(R"({"openid":"open-1","err":0})", 200, "/auth.php");
        // The raw string is cut in two so that the server's run-time address can be put in as
        // `base`. The entry has the key "3" and channel 3, but its server_id is "9", so a mix-up
        // between the channel and the server id shows in the requests.
        server.replyText(R"({"debuger":1,"last_login":3,"logined":[3],"servers":{"3":{"server_id":"9","name":"S3","ip":"127.0.0.1","channel":3,"base":")"
                + server.baseUrl() + R"("}}})",
            200, "/server_status2.php");
    }

    void signInAndChooseServer(const std::string& loginReply)
    {
        // A failed ASSERT in this helper returns from the helper and not from the test that called
        // it, so the callers go on to do their own waiting and checking.
        auto hub = GameHandle::getInstance();
        auto page = hub->getUiFromStage<lumo::ui::displays::login::LoginPage2>();
        ASSERT_TRUE(page);
        // The panel appears once the account service and the server list have both answered, so
        // their requests can be read below without further waiting.
        ASSERT_TRUE(waitFor([&] { return page->channelPanel() != nullptr; }));
        auto auth = server.requestsTo("auth.php").front();
        // The form is compared by position, so the order of its four fields counts as well as
        // their values. Two of them are sent although they are empty.
        ASSERT_EQ(auth.form.size(), 4u);
        EXPECT_EQ(auth.form[0], (std::pair<std::string, std::string> { "param1", "" }));
        EXPECT_EQ(auth.form[1], (std::pair<std::string, std::string> { "param2", "pp-token-1" }));
        EXPECT_EQ(auth.form[2], (std::pair<std::string, std::string> { "param3", "" }));
        EXPECT_EQ(auth.form[3], (std::pair<std::string, std::string> { "param4", "1.4.1" }));
        EXPECT_EQ(server.requestsTo("server_status2.php").front().formValue("openid"), "open-1");
        EXPECT_EQ(GlobalVars::openId, "open-1");
        // The flag comes from the server list reply and is written to the local parameters.
        EXPECT_EQ(lumo::common::LocalParams::getInstance().readInt("debuger"), 1);

        // What the server button does with the chosen entry.
        auto entry = page->channelPanel()->channelData()["servers"]["3"];
        // The entry's values go into the globals and the configuration before the game login is
        // asked for, so that the login goes to the chosen server. `base` ends with a slash, so
        // "cmd.php" is simply appended.
        GlobalVars::serverId = entry["server_id"].toString();
        GlobalVars::serverName = entry["name"].toString();
        lumo::common::Constants::setConfig_ServerID(entry["server_id"].toInt32());
        lumo::common::Constants::setConfig_BaseURL(entry["base"].toString());
        lumo::common::Constants::setConfig_CmdURL(entry["base"].toString() + "cmd.php");
        // The reply is set before the request that needs it, or the login could be answered with
        // something else.
        server.replyJson(loginReply, "/cmd.php");
        GameClient::inst().requestEnterGame();
        GameClient::inst().requestWriteRecentChannel(entry["channel"].toString(), GlobalVars::openId);
        GameClient::inst().isAutoConnected = false;
    }
};

TEST_F(GameClientLogin, ASuccessfulLoginOpensTheHomePageBeforeEnteringTheGame)
{
    int logined = 0;
    game->addEventListener("eventGameLogined", runtime::Listener::fn([&] { ++logined; }));
    signInAndChooseServer(message(2, 2, R"({"result":1001,"player_id":77,"token":"tok-9","setting":{"openFamily":true}})"));
    // One login and two follow-ups, which the server sees after the login reply has been handled.
    ASSERT_TRUE(waitForRequests("cmd.php", 3));
    EXPECT_EQ(logined, 1);
    // The transport may run queued requests side by side, so only the login is known to go first.
    auto sent = gameRequests();
    // The login must come first because its reply is what sets off the other two; they are sorted
    // from the second entry on so that their order does not matter.
    EXPECT_EQ(sent.front(), (std::pair<int, int> { 2, 2 }));
    std::sort(sent.begin() + 1, sent.end());
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>> { { 2, 2 }, { 3, 3 }, { 3, 6 } }));
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "01");
    EXPECT_EQ(GameHandle::getInstance()->data()->playerId, 77);
    EXPECT_EQ(GlobalVars::token, "tok-9");
    ASSERT_TRUE(GlobalVars::setting);
    auto login = runtime::JSON::parse(server.requestsTo("cmd.php")[0].formValue("data"));
    // The signature is the account service's reply as text, not a value picked out of it.
    EXPECT_EQ(login["signature"].toString(), R"({"openid":"open-1","err":0})");
    ASSERT_TRUE(waitForRequests("recent_login.php", 1));
    auto recent = server.requestsTo("recent_login.php").front();
    EXPECT_EQ(recent.formValue("openid"), "open-1");
    // This is the entry's channel, 3, although the field is called server_id; the game server's
    // own id would be 9.
    EXPECT_EQ(recent.formValue("server_id"), "3");
    EXPECT_FALSE(GameClient::inst().isAutoConnected);
}

// Result 1003 leads to page "08" instead of "01", and the two follow-up requests of a full login
// are not sent.
TEST_F(GameClientLogin, APlayerWithoutACrewGoesToCrewCreation)
{
    signInAndChooseServer(message(2, 2, R"({"result":1003,"player_id":78,"token":""})"));
    // Waits for the player id and not for the request, since the server sees the request before
    // the client has handled the reply.
    ASSERT_TRUE(waitFor([&] { return GameHandle::getInstance()->data()->playerId == 78; }));
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "08");
    EXPECT_EQ(gameRequests(), (std::vector<std::pair<int, int>> { { 2, 2 } }));
    EXPECT_TRUE(GlobalVars::token.empty());
}

// Even with result 1002 the token and setting are taken over from the reply; the refusal shows in
// the notice and in the page staying at "00". An empty setting object still counts as one, so the
// pointer is set.
TEST_F(GameClientLogin, ARefusedLoginShowsTheMessageAndStaysOnTheLoginPage)
{
    signInAndChooseServer(message(2, 2, R"({"result":1002,"err_msg":"服务器维护中","token":"t2","setting":{}})"));
    ASSERT_TRUE(waitFor([&] { return !notices().empty(); }));
    EXPECT_EQ(notices().back(), "服务器维护中");
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "00");
    EXPECT_EQ(GlobalVars::token, "t2");
    EXPECT_TRUE(GlobalVars::setting);
}

TEST_F(GameClientLogin, TheStoresLogOffTearsTheSessionDownToTheLoginPage)
{
    signInAndChooseServer(message(2, 2, R"({"result":1001,"player_id":77,"token":"tok"})"));
    ASSERT_TRUE(waitForRequests("cmd.php", 3));
    ASSERT_TRUE(waitFor([&] { return GameHandle::getInstance()->ui()->nowPageIndex() == "01"; }));
    // Puts a stored value and an open dialog in place, so the checks after the log-off have
    // something that must be gone.
    GameHandle::getInstance()->sendDataToUI("teamRes", runtime::Value(1));
    GameHandle::getInstance()->addPopNoticeWindow("t", "d");
    // The login page asks the store to sign in again as soon as it is built (with an
    // indicator of its own): held, so what is seen is the teardown alone.
    StoreSdk::getInstance()->script.source = server.baseUrl();
    server.replyHang("/sdk/login");
    StoreSdk::getInstance()->logOff();
    loop().runFrames(2);
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "00");
    EXPECT_TRUE(GameHandle::getInstance()->data()->getDataByType("teamRes").isUndefined());
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_FALSE(GameClient::inst().client()->connected());
}

}
