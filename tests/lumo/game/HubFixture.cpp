/*
 * Builds a running game around the hub for a test and takes it apart afterwards. SetUp goes from
 * storage paths to engine, to stage, to hub, and ends once the login page is up; a derived fixture
 * gets its settings in through beforeInit, which runs before the hub exists. TearDown drops the
 * singletons, then the engine, then the common services. The server fixture adds the server's
 * addresses and helpers that read back what the server received.
 */
#include "HubFixture.h"

#include "engine/display/Stage.h"

#include "lumo/common/CommonReset.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/UICacheManager2.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/title/SystemNoticeView.h"
#include "platforms/PlatformConfig.h"
#include "runtime/filesystem/File.h"
#include "lumo/net/client/VQClient.h"
#include "platforms/PlatformConstants.h"
#include "runtime/storesdk/StoreSdk.h"
#include "toplevel/RequestConfig.h"

namespace hub_test {

void HubTest::SetUp()
{
    ManualLoopTest::SetUp();
    // The paths are set before the engine and the game start, as loading and saving depend on
    // them.
    runtime::filesystem::File::setApplicationStorageDirectoryPath(dir.path());
    runtime::filesystem::File::setDocumentsDirectoryPath(dir / "Documents");
    // The UI shell loads its shared atlases from the resource pack.
    runtime::filesystem::File::setApplicationDirectoryPath(testing_support::respackPath("unpacked"));
    start(640, 960);
    // If this fails, the test body is skipped but TearDown still runs, so TearDown has to cope
    // with a half-built fixture.
    ASSERT_TRUE(engine->context()) << engine->fatalError();
    // Pages report a finished switch on the frame after their build.
    engine->start();
    game = runtime::make<Game>(Game::DEVELOP_MOD, "VQ");
    // Has to come before addChild, since joining the stage is what initialises the hub with these
    // settings.
    beforeInit();
    // Joining the stage initialises the hub in the game stage.
    engine->stage()->addChild(game);
    // The shell opens the login page once its atlases are in; tests start from there.
    ASSERT_TRUE(waitFor([&] {
        // The hub and its shell may not exist on the first rounds, so they are tested before the
        // page index is read. The indicator must be gone too, or a test would start in the middle
        // of loading.
        auto& hub = lumo::game::handlers::GameHandle::getInstance();
        return hub && hub->ui() && hub->ui()->nowPageIndex() == "00" && !lumo::ui::common::Loading::isLoading();
    }));
}

void HubTest::TearDown()
{
    toolkit::core::PopUpManager::removeAllPopup();
    lumo::ui::common::Loading::disposeLoading();
    lumo::ui::common::VQPopUpManager::delayPopWindow.clear();
    lumo::ui::common::UICacheManager2::getInstance().destory();
    lumo::ui::displays::guide::GuideManager::getInstance().hideGuide();
    lumo::game::GameClient::resetInstance();
    lumo::game::handlers::GameHandle::resetInstance();
    platforms::PlatformConfig::reset();
    runtime::storesdk::StoreSdk::reset();
    lumo::ui::common::DataPersistenceServer::reset();
    // The hooks are statics and would outlive the hub they were set for, so they are emptied here.
    lumo::net::client::UiHooks::showLoading = nullptr;
    lumo::net::client::UiHooks::hideLoading = nullptr;
    lumo::net::client::UiHooks::addSystemNotice = nullptr;
    lumo::net::client::UiHooks::findUiOnStage = nullptr;
    lumo::net::client::UiHooks::setJumpRound = nullptr;
    // The engine may be missing when SetUp stopped early.
    if (engine)
        engine->dispose();
    lumo::common::resetCommonServices();
}

std::vector<std::string> HubTest::notices() const
{
    std::vector<std::string> texts;
    auto& stage = engine->stage();
    // Children added later get higher indices, so walking up from 0 gives the oldest notice first.
    // Children of other types fail the cast and are skipped.
    for (int32_t i = 0; i < stage->numChildren(); ++i) {
        if (auto view = std::dynamic_pointer_cast<lumo::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
            texts.push_back(view->text());
    }
    return texts;
}

void ServerHubTest::beforeInit()
{
    // The own-account road: its login page waits for the player, while the store road's
    // would sign in on its own as soon as it shows.
    platforms::PlatformConstants::platformFlag = platforms::PlatformConstants::PLATFORM_YD;
    RequestConfig::channelUrl = server.baseUrl();
    RequestConfig::staticUrl = server.baseUrl();
    // The addresses of the entrance and of the chosen server are both set, so a test can connect
    // without going through the server list.
    lumo::common::Constants::setConfig_BaseURL(server.baseUrl());
    lumo::common::Constants::setConfig_CmdURL(server.baseUrl() + "cmd.php");
    lumo::common::Constants::setConfig_ServerIP("127.0.0.1");
    lumo::common::Constants::setConfig_ServerPort(server.port());
    lumo::common::Constants::setConfig_ServerID(9);
}

void ServerHubTest::TearDown()
{
    // Taken out before the base teardown, so that nothing logged there reaches a sink set by the
    // test.
    lumo::common::Debug::setSink(nullptr);
    HubTest::TearDown();
    // Tests expect these statics to be empty at the start, so values from a login are cleared.
    lumo::game::GlobalVars::token.clear();
    lumo::game::GlobalVars::openId.clear();
    lumo::game::GlobalVars::setting = nullptr;
    platforms::PlatformConstants::platformFlag = 0;
}

void ServerHubTest::connectClient()
{
    auto& client = lumo::game::GameClient::inst();
    client.init("127.0.0.1", server.port());
    client.connect();
}

std::vector<std::pair<int, int>> ServerHubTest::gameRequests() const
{
    // Keeps the order in which the server recorded the requests. std::stoi throws if a request
    // lacks a numeric moduleId or actId, which would fail the test at once.
    std::vector<std::pair<int, int>> sent;
    for (auto& request : server.requestsTo("cmd.php"))
        sent.push_back({ std::stoi(request.queryValue("moduleId")), std::stoi(request.queryValue("actId")) });
    return sent;
}

bool ServerHubTest::waitForRequests(const std::string& path, size_t count)
{
    // At least this many, counted from the start of the test and not from this call; the
    // connection's own login is included.
    return waitFor([&] { return server.requestsTo(path).size() >= count; });
}

std::string ServerHubTest::message(int mod, int act, const std::string& dataJson)
{
    // The data is pasted in as it is, so it has to be valid JSON: message(2, 2, "{}") gives
    // [{"mod":2,"act":2,"data":{}}].
    return "[{\"mod\":" + std::to_string(mod) + ",\"act\":" + std::to_string(act) + ",\"data\":" + dataJson + "}]";
}

}
