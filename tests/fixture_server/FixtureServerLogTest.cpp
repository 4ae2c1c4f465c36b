/*
 * Checks what the fixture server writes to its request log: which values are kept out, how odd or
 * long ones are shortened, and how many requests are retained. The first case runs a range of
 * requests carrying secrets and searches the collected lines for them, the second formats a single
 * request directly, and the third sends more requests than the server keeps.
 */
#include <gtest/gtest.h>

#include "RequestLog.h"
#include "World.h"
#include "WorldClient.h"
#include "support/ManualLoop.h"

using fixture::FixtureServer;
using fixture_test::WorldClient;
using runtime::Value;

TEST(FixtureServerLog, NeverShowsPasswordsTokensOrLoginData)
{
    FixtureServer::Options options;
    options.worldRoot = testing_support::sourcePath("fixtures/server");
    // The callback below holds a reference to this list, which is declared before the server and
    // so outlives it.
    std::vector<std::string> printed;
    options.log = [&](const std::string& line) { printed.push_back(line); };
    FixtureServer server(options);
    WorldClient http(server);

    std::string ownSignature = http.post("/account/auth.php", { { "param1", "tester" }, { "param2", "tester-pass" }, { "param3", "0" } }).body;
    // The login data fetched here is sent back as param2 of the next request, so the real value is
    // what the log is searched for.
    std::string loginData = http.get("/sdk/login").body;
    http.post("/account/auth.php", { { "param1", "" }, { "param2", loginData }, { "param3", "" }, { "param4", "1.4.1" } });
    http.post("/account/reg.php", { { "account_name", "fresh" }, { "account_pass", "reg-secret" }, { "channel", "0" }, { "mobile", "" },
                                      { "fullname", "" }, { "cardid", "" } });
    http.post("/account/change_pass.php", { { "account_name", "fresh" }, { "old_pass", "reg-secret" }, { "new_pass", "new-secret" } });
    Value request = Value::newObject();
    request.set("signature", ownSignature);
    std::string token = http.command(2, 2, runtime::JSON::stringify(request), "", "own-tester").json()[size_t(0)]["data"]["token"].toString();
    // An empty token would be found at the start of any text and make the search below fail for
    // the wrong reason.
    ASSERT_FALSE(token.empty());
    http.command(3, 6, "{}", token, "own-tester");
    http.post("/push/push.php", { { "token", "device-token-secret" }, { "apnsid", "11" } });
    // A prepaid card payment, and the card as its caller names it.
    http.post("/account/yibao.php", { { "cardamount", "50" }, { "cardno", "card-number-secret" }, { "cardpwd", "card-pwd-secret" },
                                          { "card_num", "card-number-secret" }, { "card_pass", "card-pwd-secret" } });

    // The lines handed to the callback and the lines kept are the same, so searching one of them
    // covers both.
    ASSERT_EQ(printed, server.logLines());
    std::string all;
    for (const auto& line : printed)
        all += line + "\n";
    for (std::string secret : { std::string("tester-pass"), loginData, std::string("reg-secret"), std::string("new-secret"), token,
             std::string("device-token-secret"), std::string("\"openid\""), std::string("card-number-secret"), std::string("card-pwd-secret") })
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
    // Harmless fields must stay readable, otherwise a log that hid everything would pass.
    EXPECT_NE(all.find("param1=tester"), std::string::npos) << all;
    EXPECT_NE(all.find("moduleId=3 actId=6"), std::string::npos) << all;
    EXPECT_NE(all.find("cardamount=50"), std::string::npos) << all;
}

TEST(FixtureServerLog, ControlCharactersAndLongValuesAreTamed)
{
    fixture::Request request;
    request.method = "POST";
    request.path = "/a\nb";
    // A 500-character value against a whole line of less than 200 shows that long values are cut.
    request.form = { { "note", std::string(500, 'x') }, { "esc", "\x1b[31mred" } };
    std::string line = fixture::describeRequest(request);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_LT(line.size(), 200u);
}

// A world that runs for hours keeps the latest requests only, and still counts every one.
TEST(FixtureServerLog, KeepsTheLatestRequestsAndCountsAll)
{
    FixtureServer server;
    WorldClient http(server);
    // Ten more than are kept, so exactly /probe/0 to /probe/9 drop out and /probe/10 becomes the
    // oldest.
    const size_t total = FixtureServer::KEPT_REQUESTS + 10;
    for (size_t i = 0; i < total; ++i)
        http.get("/probe/" + std::to_string(i));
    EXPECT_EQ(server.requestCount(), total);
    auto kept = server.requests();
    ASSERT_EQ(kept.size(), FixtureServer::KEPT_REQUESTS);
    EXPECT_EQ(kept.front().path, "/probe/10");
    EXPECT_EQ(kept.back().path, "/probe/" + std::to_string(total - 1));
    EXPECT_TRUE(server.requestsTo("/probe/9").empty());
    EXPECT_EQ(server.requestsTo("/probe/10").size(), 1u);
}
