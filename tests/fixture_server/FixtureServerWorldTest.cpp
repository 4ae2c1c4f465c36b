/*
 * Drives a fixture server over HTTP and checks its account replies, game logins, crew creation,
 * kept user data, handling of malformed requests, reply files and scripted answers. A test that
 * needs a player signs in itself: the account reply travels whole into the game login, and the
 * token from that login then goes with a session name into later commands. Apart from the last
 * test, which goes through the general game server fixture, and the one that works on a copied
 * folder, the tests talk to a server built afresh by the fixture class.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "World.h"
#include "WorldClient.h"
#include "support/ManualLoop.h"
#include "support/GameServerFixture.h"
#include "support/TempDir.h"

using fixture::FixtureServer;
using fixture_test::Answer;
using fixture_test::WorldClient;
using runtime::Value;

namespace {

class FixtureServerWorld : public ::testing::Test {
protected:
    // Static, so it can be called while the server member is being initialised, and again for a
    // server on another folder.
    static FixtureServer::Options options(const std::string& root)
    {
        FixtureServer::Options o;
        o.worldRoot = root;
        return o;
    }

    // The account login's raw reply, which the game login carries as its signature.
    std::string signIn(const std::string& account, const std::string& password)
    {
        return http.post("/account/auth.php", { { "param1", account }, { "param2", password }, { "param3", "0" } }).body;
    }
    // The account field says tester whoever signs in. With the veteran's signature the login still
    // answers 1001, the result of a player with a crew, so the signature decides who it is.
    static std::string loginRequest(const std::string& signature)
    {
        Value data = Value::newObject();
        data.set("account", "tester");
        data.set("server_id", 1);
        data.set("signature", signature);
        data.set("promotion", "tester");
        data.set("extra", Value::newObject());
        return runtime::JSON::stringify(data);
    }
    // The data of the one message of a reply list for mod/act.
    static Value only(const Answer& answer, int mod, int act)
    {
        Value list = answer.json();
        // These are EXPECT and not ASSERT because ASSERT returns without a value, which does not
        // compile in a function that returns one.
        EXPECT_TRUE(list.isArray()) << answer.body;
        EXPECT_EQ(list.length(), 1u) << answer.body;
        EXPECT_EQ(list[size_t(0)]["mod"].toInt32(), mod);
        EXPECT_EQ(list[size_t(0)]["act"].toInt32(), act);
        return list[size_t(0)]["data"];
    }
    // A line matches when the text occurs anywhere in it, so callers need not know what stands
    // before or after.
    bool logged(const std::string& text) const
    {
        for (const auto& line : server.logLines()) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    FixtureServer server { options(testing_support::sourcePath("fixtures/server")) };
    // Must stay below server: members are built in the order of their declaration, and the client
    // reads the server's origin in its constructor.
    WorldClient http { server };
};

}

TEST_F(FixtureServerWorld, ANewPlayerCreatesACrewAndComesBackToIt)
{
    std::string signature = signIn("tester", "tester-pass");
    Value login = only(http.command(2, 2, loginRequest(signature), "", "own-tester"), 2, 2);
    // 1003 answers a player who has no crew yet. The reply already holds a player id and a token,
    // and the commands that create the crew are sent with that token.
    EXPECT_EQ(login["result"].toInt32(), 1003);
    EXPECT_GT(login["player_id"].toInt32(), 0);
    EXPECT_TRUE(login["setting"].isObject());
    std::string token = login["token"].toString();
    ASSERT_FALSE(token.empty());

    Value name = only(http.command(2, 3, R"({"gender":1})", token, "own-tester"), 2, 3);
    EXPECT_FALSE(name["name"].toString().empty());
    struct Create {
        std::string name;
        int result;
    };
    // The order matters, as all rows go to one world. An empty name, a blank one and 老船长 are
    // refused, then 新船长 is taken. The last name is refused after that success, and the crew name
    // checked below is still 新船长.
    for (const Create& c : std::vector<Create> { { "", 2002 }, { "   ", 2002 }, { "老船长", 2002 }, { "新船长", 2001 }, { "又一个", 2002 } }) {
        // The name is put into the JSON text without escaping, so a row must not hold a quote or a
        // backslash.
        Value created = only(http.command(2, 4, R"({"role_id":1,"name":")" + c.name + R"(","invid":""})", token, "own-tester"), 2, 4);
        EXPECT_EQ(created["result"].toInt32(), c.result) << c.name;
        if (c.result != 2001) {
            EXPECT_FALSE(created["err_msg"].toString().empty()) << c.name;
        }
    }
    EXPECT_TRUE(server.world()->hasCrew("own-tester"));
    EXPECT_EQ(server.world()->crewName("own-tester"), "新船长");

    // Entering the game pushes the player and the line-up in the same list.
    Value entered = http.command(3, 3, "{}", token, "own-tester").json();
    // Stops the test here, since the lines below index up to the third message.
    ASSERT_EQ(entered.length(), 3u) << runtime::JSON::stringify(entered);
    EXPECT_EQ(runtime::JSON::stringify(entered[size_t(0)]), R"({"mod":3,"act":3,"data":{}})");
    EXPECT_EQ(entered[1]["act"].toInt32(), 1);
    EXPECT_EQ(entered[1]["data"]["name"].toString(), "新船长");
    EXPECT_EQ(entered[2]["act"].toInt32(), 2);
    EXPECT_EQ(entered[2]["data"]["name"].toString(), "新船长");

    // User data round-trips through 3/7 and 3/6.
    EXPECT_EQ(runtime::JSON::stringify(only(http.command(3, 6, "{}", token, "own-tester"), 3, 6)), "{}");
    http.command(3, 7, R"({"guideInfo":"1,0,0"})", token, "own-tester");
    EXPECT_EQ(runtime::JSON::stringify(only(http.command(3, 6, "{}", token, "own-tester"), 3, 6)), R"({"config":{"guideInfo":"1,0,0"}})");

    // Replies from files: the bag, the rebate query, the limited-time event.
    EXPECT_TRUE(only(http.command(7, 1, "{}", token, "own-tester"), 7, 1)["items"].isArray());
    EXPECT_TRUE(only(http.command(28, 1, R"({"isQueryResource":false})", token, "own-tester"), 28, 1).has("chargeTotal"));
    Value lt = only(http.command(37, 4, "{}", token, "own-tester"), 37, 4);
    EXPECT_TRUE(lt.has("num") && lt.has("open"));

    // The next login finds the crew; its token is a new one and the old one still names the player.
    Value again = only(http.command(2, 2, loginRequest(signature), token, "own-tester"), 2, 2);
    // The same login request answered 1003 at the start; the crew made in between turns it into
    // 1001, with the player id unchanged.
    EXPECT_EQ(again["result"].toInt32(), 1001);
    EXPECT_EQ(again["player_id"].toInt32(), login["player_id"].toInt32());
    EXPECT_NE(again["token"].toString(), token);
}

TEST_F(FixtureServerWorld, AKnownCrewGoesStraightInAndAnUnknownSignatureIsRefused)
{
    Value veteran = only(http.command(2, 2, loginRequest(signIn("veteran", "veteran-pass"))), 2, 2);
    EXPECT_EQ(veteran["result"].toInt32(), 1001);
    // A hand-written reply with err 0 and an existing openid, text that is not JSON, and an empty
    // text all get the same refusal: 1002, a message and an empty token. The fields of the first
    // one are therefore not enough to sign in.
    for (std::string signature : { std::string(R"({"err":0,"openid":"own-veteran"})"), std::string("not json"), std::string() }) {
        Value refused = only(http.command(2, 2, loginRequest(signature)), 2, 2);
        EXPECT_EQ(refused["result"].toInt32(), 1002) << signature;
        EXPECT_FALSE(refused["err_msg"].toString().empty());
        EXPECT_EQ(refused["token"].toString(), "");
    }
}

TEST_F(FixtureServerWorld, AfterALoginCommandsNeedItsTokenAndSession)
{
    // Before any login, the world answers anyone (tests that never log in).
    EXPECT_TRUE(only(http.command(7, 1, "{}"), 7, 1)["items"].isArray());
    std::string token = only(http.command(2, 2, loginRequest(signIn("veteran", "veteran-pass"))), 2, 2)["token"].toString();
    // The login above ends the open access: the same request that was answered before it now gets
    // an empty list. The four requests lack both values, lack the session, name another player's
    // session, and carry a wrong token; the last request of the test has the matching pair and is
    // answered.
    EXPECT_EQ(http.command(7, 1, "{}").body, "[]");
    EXPECT_EQ(http.command(7, 1, "{}", token).body, "[]");
    EXPECT_EQ(http.command(7, 1, "{}", token, "own-tester").body, "[]");
    EXPECT_EQ(http.command(7, 1, "{}", "forged", "own-veteran").body, "[]");
    // A refused command is logged as unscripted, the same word that a command without any reply
    // file gets.
    EXPECT_TRUE(logged("unscripted 7/1"));
    EXPECT_TRUE(only(http.command(7, 1, "{}", token, "own-veteran"), 7, 1)["items"].isArray());
}

TEST_F(FixtureServerWorld, MalformedRequestsGetAnErrorOrAnEmptyList)
{
    struct Case {
        std::string target;
        std::string body;
    };
    // In order: a module that is no number, no module at all, an empty body, broken JSON, an array
    // where the commands take an object, numbers out of range (99999999999999 does not fit 32
    // bits), and broken percent escapes. No login came before, so the empty lists are due to the
    // input and not to a missing token.
    for (const Case& c : std::vector<Case> {
             { "/game/cmd.php?moduleId=x&actId=1&ts=1", "data=%7B%7D" },
             { "/game/cmd.php?actId=1", "data=%7B%7D" },
             { "/game/cmd.php?moduleId=2&actId=2", "" },
             { "/game/cmd.php?moduleId=2&actId=2", "data=%7Bnot" },
             { "/game/cmd.php?moduleId=2&actId=4", "data=%5B1%2C2%5D" },
             { "/game/cmd.php?moduleId=99999999999999&actId=-1", "data=%7B%7D" },
             { "/game/cmd.php?moduleId=%ZZ&&&=&actId", "%%%&&=" },
         }) {
        Answer answer = http.postRaw(c.target, c.body);
        EXPECT_EQ(answer.status, 200) << c.target;
        EXPECT_EQ(answer.body, "[]") << c.target << " " << c.body;
    }
    // A number as the name is still valid JSON, so the command runs and refuses the name itself
    // with 2002, unlike the rows above.
    EXPECT_EQ(http.command(2, 4, R"({"name":12})").json()[size_t(0)]["data"]["result"].toInt32(), 2002);
    EXPECT_NE(http.postRaw("/account/auth.php", "").json()["err"].toInt32(), 0);
    EXPECT_EQ(http.postRaw("/account/server_status2.php", "").json()["err"].toInt32(), 5);
    // This script answers the bare code 5, while the scripts around it wrap theirs in an object
    // under err or status.
    EXPECT_EQ(http.postRaw("/account/recent_login.php", "openid=a&server_id=x").body, "5");
    EXPECT_EQ(http.postRaw("/sns/account/resetPassword.php", "junk").json()["status"].toInt32(), 5);
    // Still serving.
    EXPECT_EQ(http.get("/entrance/1.html").status, 200);
}

TEST_F(FixtureServerWorld, AReplyFileAddedToTheFolderIsAnsweredAtOnce)
{
    testing_support::TempDir dir;
    // The test adds files, so it works on a copy and leaves the shared fixtures alone. The folder
    // is declared before the server and therefore outlives it.
    std::filesystem::copy(testing_support::sourcePath("fixtures/server"), dir.path(), std::filesystem::copy_options::recursive);
    FixtureServer copy(options(dir.path()));
    WorldClient client(copy);
    // Asked once before the file exists, so the later success also shows that the miss was not
    // remembered.
    EXPECT_EQ(client.command(12, 5, "{}").body, "[]");
    auto lines = copy.logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "unscripted 12/5"), lines.end());

    // Two things are worked into the reply: {origin} becomes the server's own address, and each
    // entry under _with becomes a message after the main one, with the _with key gone from the
    // data.
    testing_support::TempDir::write(dir / "world/12/5.json", R"({"url":"{origin}/x","_with":[{"mod":3,"act":4,"data":{"level":2}}]})");
    Value list = client.command(12, 5, "{}").json();
    ASSERT_EQ(list.length(), 2u);
    EXPECT_EQ(runtime::JSON::stringify(list[size_t(0)]), R"({"mod":12,"act":5,"data":{"url":")" + copy.origin() + R"(/x"}})");
    EXPECT_EQ(runtime::JSON::stringify(list[1]), R"({"mod":3,"act":4,"data":{"level":2}})");

    // A channel script is a file as well (charge and gift-code scripts).
    testing_support::TempDir::write(dir / "channel/activate.php.json", R"({"status":0})");
    EXPECT_EQ(client.post("/account/activate.php", { { "code", "x" } }).body, R"({"status":0})");
}

TEST_F(FixtureServerWorld, TheScriptComesFirstAndPushesJoinTheWorldsList)
{
    // A scripted reply is used up by one request: the first 7/1 gets its single item, the second
    // falls through to the world's own bag, which has none.
    server.replyAction(7, 1, R"({"items":[{"itemid":5}]})");
    EXPECT_EQ(only(http.command(7, 1, "{}"), 7, 1)["items"].length(), 1u);
    EXPECT_EQ(only(http.command(7, 1, "{}"), 7, 1)["items"].length(), 0u);
    // This reply is tied to a path and not to a mod and act, so its text has to be the complete
    // message list.
    server.replyJson(R"([{"mod":2,"act":3,"data":{"name":"scripted"}}])", "/cmd.php");
    EXPECT_EQ(only(http.command(2, 3, "{}"), 2, 3)["name"].toString(), "scripted");

    // The push waits for the next command and is appended behind that command's own message,
    // whatever was asked.
    server.push(3, 4, R"({"yinbi":1})");
    Value list = http.command(37, 4, "{}").json();
    ASSERT_EQ(list.length(), 2u);
    EXPECT_EQ(runtime::JSON::stringify(list[1]), R"({"mod":3,"act":4,"data":{"yinbi":1}})");
}

TEST(FixtureServerInTests, TheTestFixtureAnswersFromTheWorldAfterItsScript)
{
    // With default options an unscripted command gets an empty list; the world behind the script
    // has to be switched on, as below.
    testing_support::GameServerFixture plain;
    EXPECT_EQ(WorldClient(plain.server()).command(7, 1, "{}").body, "[]");

    testing_support::GameServerFixture server({ .world = true, .release = "plain" });
    WorldClient http(server.server());
    EXPECT_EQ(server.world().releaseName(), "plain");
    server.replyAction(7, 1, R"({"items":[1]})");
    // The fault names its command, so the two 7/1 requests pass untouched and 37/4 gets the 500.
    server.fault("37/4:status=500:1");
    EXPECT_EQ(http.command(7, 1, "{}").json()[size_t(0)]["data"]["items"].length(), 1u);
    EXPECT_EQ(http.command(7, 1, "{}").json()[size_t(0)]["data"]["items"].length(), 0u);
    EXPECT_EQ(http.command(37, 4, "{}").status, 500);
    // Requests are recorded in the order sent, the failed one included: two 7/1 and one 37/4 make
    // 3, with 37/4 at index 2.
    auto sent = server.requestsTo("cmd.php");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].queryValue("moduleId"), "37");
    EXPECT_EQ(sent[2].formValue("data"), "{}");
}
