/*
 * Logs a game client in against the in-process server and gives tests the means to script replies
 * and look at the requests sent. Replies are queued on the server before the request that will
 * collect them. Requests are told apart by their index in the server's cmd.php list: those before
 * mFirstRequest belong to start-up, and those in mCarriers only fetched a pushed message. What the
 * hub delivers ends up in the recorder page, where pushes() filters it by key.
 */
#include "ManagerTest.h"

#include <algorithm>

#include "TableWriter.h"
#include "com/larkspur/croe/loading/URLLoaderManage.h"
#include "platforms/PlatformConstants.h"
#include "toplevel/RequestConfig.h"

namespace testing_support {

void RecordingPage::setData(const std::string& key, const runtime::Value& data)
{
    received.push_back({ key, data, static_cast<double>(runtime::utils::getTimer()) });
}

void ManagerTest::SetUp()
{
    // Written before the base SetUp, so the files are in place when the engine and the game start.
    writeTables(tables());
    PageTest::SetUp();
    // A failed ASSERT returns only from the function it stands in, so the base SetUp and login()
    // both need this check after them.
    if (HasFatalFailure())
        return;
    platforms::PlatformConstants::platformFlag = platforms::PlatformConstants::PLATFORM_PP;
    RequestConfig::channelUrl = server.baseUrl();
    RequestConfig::staticUrl = server.baseUrl();
    lumo::common::Constants::setConfig_BaseURL(server.baseUrl());
    lumo::common::Constants::setConfig_CmdURL(server.baseUrl() + "cmd.php");
    lumo::common::Constants::setConfig_ServerIP("127.0.0.1");
    lumo::common::Constants::setConfig_ServerPort(server.port());
    lumo::common::Constants::setConfig_ServerID(9);
    login();
    if (HasFatalFailure())
        return;
    // The hub's kept instance, above the page board: page switches clear the board of
    // everything but the new page, and the hub delivers to its kept instances on the stage.
    recorder = hub()->getUiFromCache<RecordingPage>();
    engine->stage()->addChild(recorder);
    // Taken last, so that sent() starts after the login traffic: with 3 requests so far, it begins
    // at index 3.
    mFirstRequest = server.requestsTo("cmd.php").size();
}

void ManagerTest::TearDown()
{
    PageTest::TearDown();
    lumo::game::GlobalVars::token.clear();
    lumo::game::GlobalVars::setting = nullptr;
    platforms::PlatformConstants::platformFlag = 0;
}

std::string ManagerTest::message(int mod, int act, const std::string& dataJson)
{
    // dataJson goes in as it is and must be valid JSON: message(2, 2, "{}") gives
    // [{"mod":2,"act":2,"data":{}}].
    return "[{\"mod\":" + std::to_string(mod) + ",\"act\":" + std::to_string(act) + ",\"data\":" + dataJson + "}]";
}

void ManagerTest::reply(int mod, int act, const std::string& dataJson)
{
    server.replyJson(message(mod, act, dataJson), "/cmd.php");
}

void ManagerTest::serverPush(int mod, int act, const std::string& dataJson)
{
    reply(mod, act, dataJson);
    // The count before sending is also the index the carrier request will get, provided it is the
    // next to arrive. With 5 requests seen, the carrier is number 5 counting from 0, and sent()
    // skips it.
    size_t before = server.requestsTo("cmd.php").size();
    lumo::game::GameClient::inst().client()->modPlayer()->requestTiliRecoverQuery();
    ASSERT_TRUE(waitFor([&] { return server.requestsTo("cmd.php").size() > before; }));
    settle();
    mCarriers.push_back(before);
}

void ManagerTest::settle()
{
    // Queued loads count as well as running ones, since a waiting load has not reached the server
    // yet.
    auto& loads = com::larkspur::croe::loading::URLLoaderManage::instance();
    waitFor([&] { return loads.busyCount() == 0 && loads.waitingCount() == 0; });
    loop().advance(1);
}

std::vector<ManagerTest::Sent> ManagerTest::sent() const
{
    std::vector<Sent> list;
    auto all = server.requestsTo("cmd.php");
    for (size_t i = mFirstRequest; i < all.size(); ++i) {
        if (std::find(mCarriers.begin(), mCarriers.end(), i) != mCarriers.end())
            continue;
        auto text = all[i].formValue("data");
        // A request without a data field yields an empty Value instead of handing an empty text to
        // the parser.
        list.push_back({ std::stoi(all[i].queryValue("moduleId")), std::stoi(all[i].queryValue("actId")),
            text.empty() ? runtime::Value() : runtime::JSON::parse(text) });
    }
    return list;
}

std::vector<std::pair<int, int>> ManagerTest::sentActions() const
{
    std::vector<std::pair<int, int>> pairs;
    for (auto& s : sent())
        pairs.push_back({ s.mod, s.act });
    return pairs;
}

void ManagerTest::listen(const std::string& key)
{
    // Subscribes by page class, the same class SetUp fetched the recorder by, so deliveries reach
    // that instance.
    hub()->registerUiWithData(key, lumo::ui::components::PageClass::of<RecordingPage>());
}

std::vector<RecordingPage::Entry> ManagerTest::pushes(const std::string& key) const
{
    std::vector<RecordingPage::Entry> list;
    for (auto& entry : recorder->received) {
        if (entry.key == key)
            list.push_back(entry);
    }
    return list;
}

void ManagerTest::writeTables(const runtime::Value& all)
{
    // Anything but an object writes nothing, and neither does the empty object that tables()
    // returns by default.
    if (!all.isObject())
        return;
    for (auto& [name, table] : all.asObject().entries()) {
        auto bytes = respack::TableWriter::write(table, {});
        // A table named "skill" becomes vqResources/dat/skill.dat under the folder that PageTest
        // makes the application storage directory.
        TempDir::write(dir / ("vqResources/dat/" + name + ".dat"), std::string(bytes.begin(), bytes.end()));
    }
}

void ManagerTest::login()
{
    // The reply must be queued before connect() sends the login. loginSetting() is pasted in as
    // raw JSON and the final brace closes the data object.
    reply(2, 2, std::string(R"({"result":1001,"player_id":7,"token":"t","setting":)") + loginSetting() + "}");
    auto& client = lumo::game::GameClient::inst();
    client.init("127.0.0.1", server.port());
    client.connect();
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "01" && !Loading::isLoading(); }))
        << "the login reply did not open the home page";
    // Lets the requests of the opening home page finish, so that SetUp counts them as login
    // traffic and not as the test's own.
    settle();
}

}
