/*
 * Signs two accounts in over HTTP and compares the messages their entry command, 3/3, sends back.
 * enter() goes through the whole sign-in and returns the entry's list, which actions() reduces to
 * "mod/act" texts that can be searched.
 */
#include <gtest/gtest.h>

#include "World.h"
#include "WorldClient.h"
#include "support/GameServerFixture.h"
#include "support/ManualLoop.h"

using fixture::FixtureServer;
using fixture_test::WorldClient;
using runtime::Value;

namespace {

// The order is fixed: the signature from the sign-in is sent with 2/2, and the token 2/2 returns
// is needed by 3/3. The password is the account name followed by "-pass".
Value enter(WorldClient& http, const char* account, const char* openId)
{
    std::string signature = http.post("/account/auth.php", { { "param1", account }, { "param2", std::string(account) + "-pass" }, { "param3", "0" } }).body;
    http.post("/account/recent_login.php", { { "openid", openId }, { "server_id", "1" } });
    Value login = Value::newObject();
    login.set("signature", signature);
    std::string token = http.command(2, 2, runtime::JSON::stringify(login)).json()[size_t(0)]["data"]["token"].toString();
    return http.command(3, 3, "{}", token, openId).json();
}

std::vector<std::string> actions(const Value& list)
{
    std::vector<std::string> found;
    for (size_t i = 0; i < list.length(); ++i)
        found.push_back(list[i]["mod"].toString() + "/" + list[i]["act"].toString());
    return found;
}

}

// The veteran's entry carries the daily gift state the server pushes, days 1 to 3 claimed and
// none ready; the shared entry pushes the player and the line-up only.
TEST(FixtureServerEntry, APlayersOwnEntryFileAddsItsPushes)
{
    // The lambda is called on the spot, so the options are filled in before the server is
    // constructed from them.
    FixtureServer server { [] {
        FixtureServer::Options o;
        o.worldRoot = testing_support::sourcePath("fixtures/server");
        return o;
    }() };
    WorldClient http { server };
    Value veteran = enter(http, "veteran", "own-veteran");
    auto sent = actions(veteran);
    ASSERT_NE(std::find(sent.begin(), sent.end(), "3/15"), sent.end()) << runtime::JSON::stringify(veteran);
    // The assertion above has shown that a 3/15 is present, so this loop cannot pass by finding
    // nothing.
    for (size_t i = 0; i < veteran.length(); ++i) {
        if (veteran[i]["act"].toInt32() == 15) {
            EXPECT_EQ(runtime::JSON::stringify(veteran[i]["data"]["loginStat"]), "[2,2,2,0,0,0,0]");
        }
    }
    auto shared = actions(enter(http, "tester", "own-tester"));
    EXPECT_EQ(std::find(shared.begin(), shared.end(), "3/15"), shared.end());
}
