#pragma once

// The fixture of the data manager tests: the page-test world (headless engine on the manual
// clock, the real hub and UI shell on the resource pack) with the game client logged in against
// the in-process game server, the suite's own data table records written over the pack's, and a
// recording page that the hub's own subscription table sends to. Managers draw nothing, so the
// tests look at requests, pushes, client data, pages, pop-ups and the loading indicator.

#include <string>
#include <utility>
#include <vector>

#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/ui/components/UIWindow.h"
#include "runtime/JSON.h"
#include "runtime/utils/Timing.h"
#include "support/GameServerFixture.h"
#include "support/PageTest.h"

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

    void setData(const std::string& key, const runtime::Value& data) override;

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

    void SetUp() override;
    void TearDown() override;

    // The reply list of one message.
    static std::string message(int mod, int act, const std::string& dataJson);

    // The answer to the next game request.
    void reply(int mod, int act, const std::string& dataJson);

    // A message the server sends unasked: it rides on the answer of a request of its own.
    void serverPush(int mod, int act, const std::string& dataJson);

    // Runs the loop until every request sent has been answered and handled.
    void settle();

    // The game requests since login (carriers of pushed messages left out), in the order the
    // server saw them: requests sent together may arrive in any order.
    std::vector<Sent> sent() const;
    // The (module, action) pairs of `sent()`.
    std::vector<std::pair<int, int>> sentActions() const;

    // Subscribes the recording page to a client data key.
    void listen(const std::string& key);
    std::vector<RecordingPage::Entry> pushes(const std::string& key) const;
    runtime::Value stored(const std::string& key) const { return hub()->data()->getDataByType(key); }
    const runtime::Ref<lumo::game::dataCenter::DataCenter>& center() const { return hub()->data(); }

    GameServerFixture server;
    runtime::Ref<RecordingPage> recorder;

private:
    void writeTables(const runtime::Value& all);
    void login();

    size_t mFirstRequest = 0;
    std::vector<size_t> mCarriers;
};

}
