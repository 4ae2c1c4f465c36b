#pragma once

// The fixture of the data manager tests: the page-test world (headless engine on the manual
// clock, the real hub and UI shell on the resource pack) with the game client logged in against
// the in-process game server, the suite's own data table records written over the pack's, and a
// recording page that the hub's own subscription table sends to. Managers draw nothing, so the
// tests look at requests, pushes, client data, pages, pop-ups and the loading indicator.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TableWriter.h"
#include "com/larkspur/croe/loading/URLLoaderManage.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/ui/components/PageClass.h"
#include "lumo/ui/components/UIWindow.h"
#include "platforms/PlatformConstants.h"
#include "runtime/JSON.h"
#include "runtime/utils/Timing.h"
#include "support/GameServerFixture.h"
#include "support/PageTest.h"
#include "toplevel/RequestConfig.h"

namespace testing_support {

// A page that records what the hub sends it, in order, with the clock of each delivery.
class RecordingPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "testing_support::RecordingPage";
    std::string className() const override { return NAME; }

    struct Entry {
        std::string key;
        runtime::Value data;
        double time;
    };

    void setData(const std::string& key, const runtime::Value& data) override
    {
        received.push_back({ key, data, static_cast<double>(runtime::utils::getTimer()) });
    }

    std::vector<Entry> received;
};

class ManagerTest : public PageTest {
protected:
    // One game request as the server saw it.
    struct Sent {
        int mod;
        int act;
        runtime::Value data;
    };

    // The suite's data tables, {table name: {record id: record}}, written over the pack's.
    virtual runtime::Value tables() const { return runtime::Value::newObject(); }
    // The login reply's switches ("setting").
    virtual const char* loginSetting() const { return "{}"; }

    void SetUp() override
    {
        writeTables(tables());
        PageTest::SetUp();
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
        mFirstRequest = server.requestsTo("cmd.php").size();
    }

    void TearDown() override
    {
        PageTest::TearDown();
        lumo::game::GlobalVars::token.clear();
        lumo::game::GlobalVars::setting = nullptr;
        platforms::PlatformConstants::platformFlag = 0;
    }

    // The reply list of one message.
    static std::string message(int mod, int act, const std::string& dataJson)
    {
        return "[{\"mod\":" + std::to_string(mod) + ",\"act\":" + std::to_string(act) + ",\"data\":" + dataJson + "}]";
    }

    // The answer to the next game request.
    void reply(int mod, int act, const std::string& dataJson) { server.replyJson(message(mod, act, dataJson), "/cmd.php"); }

    // A message the server sends unasked: it rides on the answer of a request of its own.
    void serverPush(int mod, int act, const std::string& dataJson)
    {
        reply(mod, act, dataJson);
        size_t before = server.requestsTo("cmd.php").size();
        lumo::game::GameClient::inst().client()->modPlayer()->requestTiliRecoverQuery();
        ASSERT_TRUE(waitFor([&] { return server.requestsTo("cmd.php").size() > before; }));
        settle();
        mCarriers.push_back(before);
    }

    // Runs the loop until every request sent has been answered and handled.
    void settle()
    {
        auto& loads = com::larkspur::croe::loading::URLLoaderManage::instance();
        waitFor([&] { return loads.busyCount() == 0 && loads.waitingCount() == 0; });
        loop().advance(1);
    }

    // The game requests since login (carriers of pushed messages left out), in the order the
    // server saw them: requests sent together may arrive in any order.
    std::vector<Sent> sent() const
    {
        std::vector<Sent> list;
        auto all = server.requestsTo("cmd.php");
        for (size_t i = mFirstRequest; i < all.size(); ++i) {
            if (std::find(mCarriers.begin(), mCarriers.end(), i) != mCarriers.end())
                continue;
            auto text = all[i].formValue("data");
            list.push_back({ std::stoi(all[i].queryValue("moduleId")), std::stoi(all[i].queryValue("actId")),
                text.empty() ? runtime::Value() : runtime::JSON::parse(text) });
        }
        return list;
    }
    // The (module, action) pairs of `sent()`.
    std::vector<std::pair<int, int>> sentActions() const
    {
        std::vector<std::pair<int, int>> pairs;
        for (auto& s : sent())
            pairs.push_back({ s.mod, s.act });
        return pairs;
    }

    // Subscribes the recording page to a client data key.
    void listen(const std::string& key) { hub()->registerUiWithData(key, lumo::ui::components::PageClass::of<RecordingPage>()); }
    std::vector<RecordingPage::Entry> pushes(const std::string& key) const
    {
        std::vector<RecordingPage::Entry> list;
        for (auto& entry : recorder->received) {
            if (entry.key == key)
                list.push_back(entry);
        }
        return list;
    }
    runtime::Value stored(const std::string& key) const { return hub()->data()->getDataByType(key); }
    const runtime::Ref<lumo::game::dataCenter::DataCenter>& center() const { return hub()->data(); }

    GameServerFixture server;
    runtime::Ref<RecordingPage> recorder;

private:
    void writeTables(const runtime::Value& all)
    {
        if (!all.isObject())
            return;
        for (auto& [name, table] : all.asObject().entries()) {
            auto bytes = respack::TableWriter::write(table, {});
            TempDir::write(dir / ("vqResources/dat/" + name + ".dat"), std::string(bytes.begin(), bytes.end()));
        }
    }

    void login()
    {
        reply(2, 2, std::string(R"({"result":1001,"player_id":7,"token":"t","setting":)") + loginSetting() + "}");
        auto& client = lumo::game::GameClient::inst();
        client.init("127.0.0.1", server.port());
        client.connect();
        ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "01" && !Loading::isLoading(); }))
            << "the login reply did not open the home page";
        settle();
    }

    size_t mFirstRequest = 0;
    std::vector<size_t> mCarriers;
};

}
