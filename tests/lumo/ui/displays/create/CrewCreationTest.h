#pragma once

// The crew creation pages' fixture: the entry pages' world with the account scripts and the
// game's command script on the fixture world, and a sign-in of an own account up to the
// captain choice (a world account without a crew).

#include <string>
#include <utility>
#include <vector>

#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/data/PlayerCreateManager.h"
#include "support/GameServerFixture.h"
#include "toplevel/Game.h"
#include "toplevel/RequestConfig.h"
#include "../entry/EntryPageTest.h"

namespace entry_test {

class CrewCreationTest : public EntryPageTest {
protected:
    void SetUp() override
    {
        EntryPageTest::SetUp();
        if (HasFatalFailure())
            return;
        RequestConfig::channelUrl = server.url("/account/");
        lumo::common::Constants::setConfig_BaseURL(server.baseUrl());
        lumo::common::Constants::setConfig_CmdURL(server.url("/game/cmd.php"));
        lumo::common::Constants::setConfig_ServerIP("127.0.0.1");
        lumo::common::Constants::setConfig_ServerPort(server.port());
    }
    void TearDown() override
    {
        RequestConfig::channelUrl.clear();
        EntryPageTest::TearDown();
    }
    // Signs the account in at the account service and the game server; a world account without
    // a crew lands on the captain choice page.
    bool signIn(const std::string& account, const std::string& password)
    {
        auto& client = lumo::game::GameClient::inst();
        client.requestLogin({ runtime::Value(account), runtime::Value(password), runtime::Value(Game::CID) });
        if (!waitFor([&] { return !server.requestsTo("server_status2.php").empty() && !Loading::isLoading(); }))
            return false;
        client.init("127.0.0.1", server.port());
        client.connect();
        return waitFor([&] { return ui()->nowPageIndex() == "08" && !Loading::isLoading(); });
    }
    lumo::ui::data::PlayerCreateManager& creation() { return *hub()->data()->playerCreateData; }
    std::vector<std::pair<int, int>> gameRequests() const
    {
        std::vector<std::pair<int, int>> sent;
        for (auto& request : server.requestsTo("cmd.php"))
            sent.push_back({ std::stoi(request.queryValue("moduleId")), std::stoi(request.queryValue("actId")) });
        return sent;
    }
    size_t count(int mod, int act) const
    {
        size_t n = 0;
        for (auto& pair : gameRequests())
            n += pair == std::pair { mod, act };
        return n;
    }

    testing_support::GameServerFixture server { { .world = true, .release = {} } };
};

}
