/*
 * Checks the fault rules that make the fixture server answer wrongly on purpose: how they are
 * parsed and matched, what each kind does to an answer, and how they are set over HTTP. Rules
 * enter through addFault() or the control route, and the requests that follow show their effect. A
 * rule ending in a count is used up after that many answers, so most checks ask again to see the
 * normal answer return. The order of the requests therefore matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "World.h"
#include "WorldClient.h"
#include "support/ManualLoop.h"

using fixture::Fault;
using fixture::FixtureServer;
using fixture_test::Answer;
using fixture_test::WorldClient;
using runtime::Value;

namespace {

FixtureServer::Options faultWorldOptions()
{
    FixtureServer::Options options;
    options.worldRoot = testing_support::sourcePath("fixtures/server");
    options.controlRoutes = true;
    return options;
}

class FixtureServerFaults : public ::testing::Test {
protected:
    // Declared before the client, which is constructed from it and must be destroyed first.
    FixtureServer server { faultWorldOptions() };
    WorldClient http { server };
};

}

TEST_F(FixtureServerFaults, RulesReadBackAsWrittenAndMalformedOnesSayWhy)
{
    // A parsed rule must give back the very text it came from, with or without a count.
    for (std::string rule : { "2/2:status=500:1", "*.zip:cut=100", "/yunfan/entrance/*:drop", "version.json:badmd5", "cmd.php:delay=20:3",
             "7/1:hang", "auth.php:nonjson", "version.json:badsize", "chongzhipaihang.json:file=chongzhipaihang.open.json:1" })
        EXPECT_EQ(Fault::parse(rule).text(), rule);
    // Among the refused forms are a count of 0, a number with an exponent, an argument for a kind
    // that takes none, and file names that leave the folder, enter a subfolder or start with a
    // dot.
    for (std::string rule : { "", "2/2", ":drop", "2/2:explode", "2/2:status", "2/2:status=42", "2/2:drop=1", "2/2:cut=-1",
             "2/2:drop:0", "2/2:drop:x", "2/2:delay=1e3", "a.json:file", "a.json:file=", "a.json:file=../accounts.json",
             "a.json:file=sub/b.json", "a.json:file=.hidden" })
        EXPECT_THROW(Fault::parse(rule), std::invalid_argument) << rule;
    // A pattern can be a bare file name, a mod/act pair or a path with a wildcard. -1 stands for a
    // request that carries no command, and a pattern with a leading slash must match from the
    // start of the path.
    EXPECT_TRUE(Fault::parse("cmd.php:drop").matches("/game/cmd.php", 7, 1));
    EXPECT_FALSE(Fault::parse("2/2:drop").matches("/game/cmd.php", 2, 3));
    EXPECT_TRUE(Fault::parse("/update/*:drop").matches("/update/files/a/b.zip", -1, -1));
    EXPECT_FALSE(Fault::parse("/update/*:drop").matches("/game/update/x", -1, -1));
}

TEST_F(FixtureServerFaults, EachKindSpoilsTheAnswerItMatches)
{
    std::string archive = "/update/files/fixture/update.zip";
    // Fetched before any rule is set, as the reference for the cut. It must be longer than 100
    // bytes, or cut=100 would shorten nothing.
    std::string whole = http.get(archive).body;
    ASSERT_GT(whole.size(), 100u);

    server.addFault("7/1:status=503:1");
    EXPECT_EQ(http.command(7, 1, "{}").status, 503);
    EXPECT_EQ(http.command(7, 1, "{}").status, 200) << "a counted rule is used up";

    server.addFault("auth.php:nonjson:1");
    Answer notJson = http.post("/account/auth.php", { { "param1", "tester" } });
    EXPECT_EQ(notJson.status, 200);
    // The status stays 200, so only parsing the body reveals this fault.
    EXPECT_THROW(notJson.json(), std::exception);

    server.addFault("/entrance/*:drop:1");
    // The client reports -1 when the connection ends without a response.
    EXPECT_EQ(http.get("/entrance/1001.html").status, -1);
    EXPECT_EQ(http.get("/entrance/1001.html").status, 200);

    server.addFault("*.zip:cut=100:1");
    // Reading the version file does not use up the archive's rule: the download after it is still
    // cut, and only then does the size return to the full one.
    Value described = http.get("/update/version.json").json()["version"][size_t(0)];
    EXPECT_EQ(described["size"].toInt32(), 100) << "the version file describes the archive as it will be sent";
    Answer cut = http.get(archive);
    EXPECT_EQ(cut.status, 200);
    EXPECT_EQ(cut.body, whole.substr(0, 100));
    EXPECT_EQ(http.get("/update/version.json").json()["version"][size_t(0)]["size"].toInt32(), static_cast<int32_t>(whole.size()));

    auto firstEntry = [&] { return http.get("/update/version.json").json()["version"][size_t(0)]; };
    // Taken while no rule is pending. Each rule below may spoil one field and must leave the other
    // as it is here, so size and digest can be tested apart.
    Value honest = firstEntry();
    server.addFault("version.json:badsize:1");
    Value sized = firstEntry();
    EXPECT_NE(sized["size"].toInt32(), honest["size"].toInt32());
    EXPECT_EQ(sized["md5"].toString(), honest["md5"].toString());
    server.addFault("version.json:badmd5:1");
    Value digested = firstEntry();
    EXPECT_NE(digested["md5"].toString(), honest["md5"].toString());
    EXPECT_EQ(digested["size"].toInt32(), honest["size"].toInt32());
    EXPECT_EQ(runtime::JSON::stringify(firstEntry()), runtime::JSON::stringify(honest));

    server.addFault("37/4:delay=200:1");
    // Only the lower bound is checked, since a busy machine may take longer than the 200 ms asked
    // for.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(http.command(37, 4, "{}").status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

// A switch of the server no tap turns (the recharge ranking opened) holds for the starts its
// rule counts; the other files of the folder keep their answer.
TEST_F(FixtureServerFaults, AFileRuleAnswersAStaticFileWithAnotherOfTheFolder)
{
    const std::string ranking = "/update/files/chongzhipaihang.json";
    EXPECT_EQ(http.get(ranking).json()["available"].toInt32(), 0);
    const std::string whiteList = http.get("/update/files/whiteList.json").body;
    server.addFault("chongzhipaihang.json:file=chongzhipaihang.open.json:1");
    EXPECT_EQ(http.get("/update/files/whiteList.json").body, whiteList) << "a file the rule does not match";
    Value opened = http.get(ranking).json();
    EXPECT_EQ(opened["available"].toInt32(), 1);
    EXPECT_EQ(opened["url"].toString(), server.origin() + "/update/files/paihang.html") << "{origin} is written in";
    EXPECT_EQ(http.get(ranking).json()["available"].toInt32(), 0) << "a counted rule is used up";

    // A rule naming a file that does not exist is accepted when set and shows at the request: a
    // 404 whose body names the missing replacement.
    server.addFault("chongzhipaihang.json:file=absent.json:1");
    Answer missing = http.get(ranking);
    EXPECT_EQ(missing.status, 404);
    EXPECT_NE(missing.body.find("absent.json"), std::string::npos) << missing.body;
}

TEST_F(FixtureServerFaults, AHangingRequestIsLetGoWhenTheServerStops)
{
    // Held by pointer so that the case can destroy it while a request is still waiting.
    auto hanging = std::make_unique<FixtureServer>(faultWorldOptions());
    hanging->addFault("cmd.php:hang");
    std::string origin = hanging->origin();
    // Runs on its own thread because the request blocks. The origin is copied beforehand, as the
    // server will be gone while the thread may still be running.
    std::thread client([&] {
        httplib::Client c(origin);
        c.set_read_timeout(30);
        c.Post("/game/cmd.php?moduleId=7&actId=1", "data=%7B%7D", "application/x-www-form-urlencoded");
    });
    // Waits until the server has counted the request; stopping it earlier could miss the hanging
    // state altogether.
    while (hanging->requestCount() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The destructor has to release the waiting request. The join then collects the thread, which
    // must happen before its object is destroyed.
    hanging.reset();
    client.join();
}

TEST_F(FixtureServerFaults, TheControlRouteSetsListsAndClearsRules)
{
    EXPECT_EQ(http.postRaw("/_fixture/faults", "7/1:status=500\n2/3:drop:1\n").status, 200);
    EXPECT_EQ(http.get("/_fixture/faults").body, "7/1:status=500\n2/3:drop:1\n");
    EXPECT_EQ(http.command(7, 1, "{}").status, 500);
    EXPECT_EQ(http.command(2, 3, "{}").status, -1);
    Answer bad = http.postRaw("/_fixture/faults", "7/1:explode");
    EXPECT_EQ(bad.status, 400);
    EXPECT_NE(bad.body.find("unknown kind"), std::string::npos);
    // The one rule left is 7/1:status=500, as the request to 2/3 has used up the counted drop.
    EXPECT_EQ(server.faults().size(), 1u) << "a rejected list sets nothing" << http.get("/_fixture/faults").body;
    httplib::Client(server.origin()).Delete("/_fixture/faults");
    EXPECT_TRUE(server.faults().empty());
    EXPECT_EQ(http.command(7, 1, "{}").status, 200);
    // The lines are applied in order: "clear" removes the 7/1 rule written before it, so only the
    // 2/3 rule remains.
    EXPECT_EQ(http.postRaw("/_fixture/faults", "7/1:status=404\nclear\n2/3:status=502").status, 200);
    EXPECT_EQ(server.faults().size(), 1u);
}
