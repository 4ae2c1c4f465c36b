#pragma once

#include <gtest/gtest.h>

#include <string>

#include "FixtureServer.h"
#include "WorldClient.h"
#include "support/ManualLoop.h"

namespace fixture_test {

// The fixture world served from its source folder, the veteran signed in on server 1: the
// set-up of the suites that play one module's commands against the veteran's kept state.
class VeteranWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string signature = http.post("/account/auth.php", { { "param1", "veteran" }, { "param2", "veteran-pass" }, { "param3", "0" } }).body;
        http.post("/account/recent_login.php", { { "openid", "own-veteran" }, { "server_id", "1" } });
        runtime::Value login = runtime::Value::newObject();
        login.set("signature", signature);
        runtime::Value data = http.command(2, 2, runtime::JSON::stringify(login)).json()[size_t(0)]["data"];
        token = data["token"].toString();
        playerId = data["player_id"].toInt32();
        ASSERT_FALSE(token.empty());
    }

    fixture::FixtureServer server { [] {
        fixture::FixtureServer::Options o;
        o.worldRoot = testing_support::sourcePath("fixtures/server");
        return o;
    }() };
    WorldClient http { server };
    std::string token;
    int playerId = 0;
};

}
