#include <gtest/gtest.h>

#include <filesystem>

#include "ReplyBook.h"
#include "World.h"
#include "WorldClient.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

using fixture::FixtureServer;
using fixture_test::Answer;
using fixture_test::WorldClient;
using runtime::Value;

namespace {

// The world copied to a fresh folder, so a case can add the files it needs.
class FixtureServerWorldFiles : public ::testing::Test {
protected:
    FixtureServerWorldFiles()
    {
        std::filesystem::copy(testing_support::sourcePath("fixtures/server"), dir.path(), std::filesystem::copy_options::recursive);
    }

    void write(const std::string& relative, const std::string& text) { testing_support::TempDir::write(dir / relative, text); }

    FixtureServer& server()
    {
        if (!mServer) {
            FixtureServer::Options o;
            o.worldRoot = dir.path();
            mServer = std::make_unique<FixtureServer>(o);
            mHttp = std::make_unique<WorldClient>(*mServer);
        }
        return *mServer;
    }
    WorldClient& http()
    {
        server();
        return *mHttp;
    }
    std::string signIn(const std::string& account, const std::string& password)
    {
        return http().post("/account/auth.php", { { "param1", account }, { "param2", password }, { "param3", "0" } }).body;
    }
    // The login reply's data, and its token for the commands after it.
    Value logIn(const std::string& account, const std::string& openId)
    {
        Value request = Value::newObject();
        request.set("signature", signIn(account, account + "-pass"));
        Value list = http().command(2, 2, runtime::JSON::stringify(request), "", openId).json();
        return list[size_t(0)]["data"];
    }
    bool logged(const std::string& text)
    {
        for (const auto& line : server().logLines()) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    testing_support::TempDir dir;

private:
    std::unique_ptr<FixtureServer> mServer;
    std::unique_ptr<WorldClient> mHttp;
};

}

TEST_F(FixtureServerWorldFiles, TheReplyFileIsChosenByPlayerThenRequestFieldThenDefault)
{
    write("world/40/1.json", R"({"who":"shared"})");
    write("world/players/own-tester/40/1.json", R"({"who":"tester"})");
    write("world/40/2.json", R"({"who":"plain"})");
    write("world/40/2/by.json", R"({"field":"mission"})");
    write("world/40/2/3.json", R"({"who":"three"})");
    write("world/40/2/default.json", R"({"who":"default"})");
    write("world/players/own-tester/40/2/by.json", R"({"field":"mission"})");
    write("world/players/own-tester/40/2/5.json", R"({"who":"tester five"})");
    write("world/40/3.json", R"({"who":"plain"})");
    write("world/40/3/by.json", R"({"field":"kind"})");
    write("world/40/3/gold.json", R"({"who":"gold"})");
    struct Case {
        const char* session;
        int act;
        const char* data;
        const char* who;
    };
    for (const Case& c : std::vector<Case> {
             { "own-tester", 1, "{}", "tester" },
             { "own-veteran", 1, "{}", "shared" },
             { "", 1, "{}", "shared" },
             { "own-veteran", 2, R"({"mission":3})", "three" },
             { "own-veteran", 2, R"({"mission":"3"})", "three" },
             { "own-veteran", 2, R"({"mission":4})", "default" },
             { "own-veteran", 2, "{}", "default" },
             { "own-veteran", 2, R"({"mission":{"a":3}})", "default" },
             // A request field never leads out of the folder.
             { "own-veteran", 2, R"({"mission":"../../../accounts"})", "default" },
             { "own-veteran", 2, R"({"mission":"../2"})", "default" },
             // The player's own choice first; without a file of its own the shared folder answers.
             { "own-tester", 2, R"({"mission":5})", "tester five" },
             { "own-tester", 2, R"({"mission":3})", "three" },
             { "own-tester", 2, R"({"mission":4})", "default" },
             { "own-veteran", 3, R"({"kind":"gold"})", "gold" },
             { "own-veteran", 3, R"({"kind":"silver"})", "plain" },
             { "../own-tester", 1, "{}", "shared" },
         }) {
        Answer answer = http().command(40, c.act, c.data, "", c.session);
        EXPECT_EQ(answer.body, std::string(R"([{"mod":40,"act":)") + std::to_string(c.act) + R"(,"data":{"who":")" + c.who + R"("}}])")
            << c.session << " 40/" << c.act << " " << c.data;
    }
}

TEST_F(FixtureServerWorldFiles, ReplyFormsShapeTheList)
{
    write("world/fights/3.json", R"({"rounds":[1,{"$file":"fights/round.json"}]})");
    write("world/fights/round.json", R"({"hit":7})");
    write("world/40/4.json", R"({"v":1,"_act":9,"_with":[{"mod":3,"act":4,"data":{"yinbi":2}}]})");
    write("world/40/5.json", R"({"_list":[{"mod":41,"act":1,"data":{"$file":"fights/3.json"}},{"mod":40,"act":5,"data":{"won":1}}],"ignored":1})");
    write("world/40/6.json", R"({"report":{"$file":"fights/3.json"},"list":[{"$file":"fights/round.json"}],"$file":"kept when not alone"})");
    struct Case {
        int act;
        const char* reply;
    };
    for (const Case& c : std::vector<Case> {
             { 4, R"([{"mod":40,"act":9,"data":{"v":1}},{"mod":3,"act":4,"data":{"yinbi":2}}])" },
             { 5, R"([{"mod":41,"act":1,"data":{"rounds":[1,{"hit":7}]}},{"mod":40,"act":5,"data":{"won":1}}])" },
             { 6, R"([{"mod":40,"act":6,"data":{"report":{"rounds":[1,{"hit":7}]},"list":[{"hit":7}],"$file":"kept when not alone"}}])" },
         })
        EXPECT_EQ(http().command(40, c.act, "{}").body, c.reply) << "40/" << c.act;
}

TEST_F(FixtureServerWorldFiles, APlayersMergeChangesOnlyWhatItSays)
{
    write("world/players/own-veteran/2/2.json", R"({"_merge":{"setting":{"openFB":false,"openRealm":true,"fuseMemebers":[10010001]}}})");
    Value shared = logIn("tester", "own-tester")["setting"];
    Value own = logIn("veteran", "own-veteran")["setting"];
    ASSERT_TRUE(own.isObject());
    EXPECT_TRUE(shared["openFB"].toBoolean());
    EXPECT_FALSE(shared["openRealm"].toBoolean());
    EXPECT_EQ(runtime::JSON::stringify(shared["fuseMemebers"]), "[]");
    EXPECT_FALSE(own["openFB"].toBoolean());
    EXPECT_TRUE(own["openRealm"].toBoolean());
    EXPECT_EQ(runtime::JSON::stringify(own["fuseMemebers"]), "[10010001]");
    EXPECT_EQ(own.asObject().size(), shared.asObject().size());
    for (const auto& [key, value] : shared.asObject().entries()) {
        if (key != "openFB" && key != "openRealm" && key != "fuseMemebers") {
            EXPECT_TRUE(own[key].looseEquals(value)) << key;
        }
    }

    EXPECT_EQ(runtime::JSON::stringify(fixture::ReplyBook::merged(runtime::JSON::parse(R"({"a":{"b":1,"c":[1,2]},"d":2})"),
                  runtime::JSON::parse(R"({"a":{"c":[3],"e":{"f":1}},"d":{"g":1}})"))),
        R"({"a":{"b":1,"c":[3],"e":{"f":1}},"d":{"g":1}})");
}

TEST_F(FixtureServerWorldFiles, ABadFileAnswersAnErrorNamingItAndTheServerGoesOn)
{
    write("world/40/1.json", "{not json");
    write("world/40/2.json", R"({"a":{"$file":"fights/none.json"}})");
    write("world/40/3/by.json", R"({"name":"mission"})");
    write("world/40/4.json", R"({"a":{"$file":"../accounts.json"}})");
    write("world/40/5.json", R"({"_list":[{"mod":"x","act":1}]})");
    write("world/40/6.json", R"({"_act":"other"})");
    write("world/40/7.json", R"({"a":{"$file":"fights/loop.json"}})");
    write("world/fights/loop.json", R"({"again":{"$file":"fights/loop.json"}})");
    write("world/players/own-veteran/40/8.json", R"({"_merge":[1]})");
    write("world/40/9.json", R"({"_with":{"mod":1}})");
    struct Case {
        int act;
        const char* file;
    };
    for (const Case& c : std::vector<Case> {
             { 1, "world/40/1.json" },
             { 2, "world/fights/none.json" },
             { 3, "world/40/3/by.json" },
             { 4, "world/40/4.json" },
             { 5, "world/40/5.json" },
             { 6, "world/40/6.json" },
             { 7, "world/fights/loop.json" },
             { 8, "world/players/own-veteran/40/8.json" },
             { 9, "world/40/9.json" },
         }) {
        Answer answer = http().command(40, c.act, "{}", "", "own-veteran");
        EXPECT_EQ(answer.status, 500) << c.file;
        EXPECT_NE(answer.body.find(c.file), std::string::npos) << answer.body;
        EXPECT_TRUE(logged(std::string("bad world file ") + c.file)) << c.file;
    }
    // A bad shared file of a built-in action is an error too, and the rest still answers.
    write("world/2/2.json", "[");
    EXPECT_EQ(http().command(2, 2, R"({"signature":""})").status, 500);
    EXPECT_TRUE(logged("bad world file world/2/2.json"));
    EXPECT_EQ(http().command(7, 1, "{}").json()[size_t(0)]["act"].toInt32(), 1);
}

TEST_F(FixtureServerWorldFiles, TheVeteranEntersWithItsOwnCrewAndEmptyBagsWhileTheTesterKeepsTheSharedOnes)
{
    Value login = logIn("veteran", "own-veteran");
    EXPECT_EQ(login["result"].toInt32(), 1001);
    std::string token = login["token"].toString();
    Value entered = http().command(3, 3, "{}", token, "own-veteran").json();
    // The entry, the player, the line-up and the daily gift state of the veteran's own entry file.
    ASSERT_EQ(entered.length(), 4u);
    Value player = entered[1]["data"];
    EXPECT_EQ(player["name"].toString(), "老船长");
    EXPECT_EQ(player["level"].toInt32(), 20);
    EXPECT_EQ(player["vip"].toInt32(), 0);
    Value team = entered[2]["data"];
    EXPECT_EQ(team["name"].toString(), "老船长");
    ASSERT_EQ(team["team"]["members"].length(), 5u);
    Value roles = http().command(8, 1, "{}", token, "own-veteran").json()[size_t(0)]["data"]["roles"];
    ASSERT_EQ(roles.length(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(team["team"]["members"][i]["role"]["role_id"].toInt32(), roles[i]["role_id"].toInt32());
    struct Bag {
        int mod, act;
        const char* key;
    };
    for (const Bag& bag : std::vector<Bag> { { 7, 1, "items" }, { 5, 1, "equips" }, { 32, 1, "spirits" } }) {
        Value list = http().command(bag.mod, bag.act, "{}", token, "own-veteran").json()[size_t(0)]["data"][bag.key];
        EXPECT_TRUE(list.isArray() && list.length() == 0) << bag.mod << "/" << bag.act;
    }
    // Its skill bag is its own, with the engraving and training switches on.
    Value skills = http().command(6, 1, "{}", token, "own-veteran").json()[size_t(0)]["data"];
    EXPECT_GT(skills["skills"].length(), 10u);
    EXPECT_GT(skills["tuobens"].length(), 4u);
    EXPECT_TRUE(login["setting"]["openXBD"].toBoolean());
    EXPECT_TRUE(login["setting"]["openSkillXL"].toBoolean());
    // The tutorial is done: the user data of initial.json still stands.
    EXPECT_NE(http().command(3, 6, "{}", token, "own-veteran").body.find("guideInfo"), std::string::npos);

    std::string testerToken = logIn("tester", "own-tester")["token"].toString();
    EXPECT_EQ(http().command(3, 3, "{}", testerToken, "own-tester").json()[1]["data"]["level"].toInt32(), 1);
    EXPECT_GT(http().command(5, 1, "{}", testerToken, "own-tester").json()[size_t(0)]["data"]["equips"].length(), 0u);
}

TEST_F(FixtureServerWorldFiles, ChangesToTheCrewAndBagsStayForTheLaterListings)
{
    write("world/players/own-tester/7/1.json", R"({"items":[{"uid":"it-1","itemid":25010004,"quantity":2},{"uid":"it-2","itemid":25010005,"quantity":1}]})");
    std::string token = logIn("tester", "own-tester")["token"].toString();
    auto send = [&](int mod, int act, const char* data) { return http().command(mod, act, data, token, "own-tester").body; };
    auto listed = [&](int mod, int act, const char* key) {
        return runtime::JSON::stringify(http().command(mod, act, "{}", token, "own-tester").json()[size_t(0)]["data"][key]);
    };
    // {uid, teamMember, memberPos} of each item of a bag.
    auto where = [&](int mod, const char* key) {
        Value bag = http().command(mod, 1, "{}", token, "own-tester").json()[size_t(0)]["data"][key];
        std::string out;
        for (size_t i = 0; i < bag.length(); ++i)
            out += bag[i]["uid"].toString() + "@" + bag[i]["teamMember"].toString() + "." + bag[i]["memberPos"].toString() + " ";
        return out;
    };
    std::string sharedSkills = listed(6, 1, "tuobens");

    struct Step {
        int mod, act;
        const char* data;
        // The messages after the reply's own: "mod/act uid-or-role teamMember", or "x" and the count of an item.
        std::vector<std::string> pushed;
    };
    for (const Step& s : std::vector<Step> {
             { 9, 2, R"({"teamMember":0,"role":10010003})", { "9/1 10010003 0" } },
             { 9, 2, R"({"teamMember":1,"role":10010001})", { "9/1 10010001 1" } },
             // Owned by nobody: nothing changes.
             { 9, 2, R"({"teamMember":2,"role":10019999})", {} },
             { 9, 3, R"({"teamMember":0,"skillPos":0,"uid":"sk-2"})", { "6/8 sk-1 -1", "6/8 sk-2 0", "9/1 10010003 0" } },
             { 6, 2, R"({"teamMember":0,"memberPos":0,"uid":"sk-2","consumes":["sk-4","sk-1","sk-2"]})", { "6/8 sk-4 -1", "6/8 sk-1 -1" } },
             { 9, 4, R"({"teamMember":1,"equipPos":2,"uid":"eq-3"})", { "5/3 eq-3 1", "9/1 10010001 1" } },
             { 5, 2, R"({"teamMember":1,"memberPos":2,"uid":"eq-3"})", {} },
             { 7, 2, R"({"itemid":25010004,"data":null})", { "7/3 it-1 x1" } },
             { 7, 2, R"({"itemid":25010005,"data":null})", { "7/3 it-2 x0" } },
             { 7, 2, R"({"itemid":25010005,"data":null})", {} },
             { 9, 7, R"({"role_list":[10010001,10010003]})", {} },
         }) {
        Value list = runtime::JSON::parse(send(s.mod, s.act, s.data));
        ASSERT_TRUE(list.isArray()) << s.data;
        std::vector<std::string> pushed;
        for (size_t i = 1; i < list.length(); ++i) {
            const Value& d = list[i]["data"];
            std::string id = d.has("uid") ? d["uid"].toString() : d["role"]["role_id"].toString();
            std::string holder = d.has("teamMember") ? d["teamMember"].toString() : "x" + d["quantity"].toString();
            pushed.push_back(list[i]["mod"].toString() + "/" + list[i]["act"].toString() + " " + id + " " + holder);
        }
        EXPECT_EQ(list[size_t(0)]["act"].toInt32(), s.act) << s.data;
        EXPECT_EQ(pushed, s.pushed) << s.mod << "/" << s.act << " " << s.data;
    }
    EXPECT_EQ(send(5, 4, R"({"equips":["eq-3","eq-4","nope"]})"), R"([{"mod":5,"act":4,"data":{"equips":["eq-4"],"yinbi":800}}])");
    EXPECT_EQ(send(6, 2, R"({"uid":"sk-4","consumes":[]})"), R"([{"mod":6,"act":2,"data":null}])");

    // The line-up as the next entry shows it: reordered, each member with what it wears.
    Value team = http().command(3, 3, "{}", token, "own-tester").json()[2]["data"]["team"]["members"];
    ASSERT_EQ(team.length(), 2u) << runtime::JSON::stringify(team);
    EXPECT_EQ(team[size_t(0)]["role"]["role_id"].toInt32(), 10010001);
    EXPECT_EQ(team[size_t(0)]["equips"][size_t(0)]["uid"].toString(), "eq-3");
    EXPECT_EQ(team[size_t(0)]["equips"][size_t(0)]["teamMember"].toInt32(), 0);
    EXPECT_EQ(team[size_t(0)]["equips"][size_t(0)]["strength"].toInt32(), 2);
    EXPECT_EQ(team[1]["role"]["role_id"].toInt32(), 10010003);
    EXPECT_EQ(team[1]["skills"][size_t(0)]["uid"].toString(), "sk-2");
    EXPECT_EQ(team[1]["skills"][size_t(0)]["level"].toInt32(), 2);
    EXPECT_EQ(team[1]["total_shenjia"].toInt32(), team[1]["role"]["shenjia"].toInt32() + 120);
    EXPECT_EQ(where(6, "skills"), "sk-2@1.0 sk-3@-1.0 ");
    // eq-1 was worn in slot 0 by the file, and went with that slot's member.
    EXPECT_EQ(where(5, "equips"), "eq-1@1.0 eq-2@-1.0 eq-3@0.2 eq-5@-1.0 ");
    EXPECT_EQ(listed(7, 1, "items"), R"([{"uid":"it-1","itemid":25010004,"quantity":1}])");
    // What no action changed still comes from the files.
    EXPECT_EQ(listed(6, 1, "tuobens"), sharedSkills);
    EXPECT_EQ(http().command(8, 1, "{}", token, "own-tester").json()[size_t(0)]["data"]["roles"].length(), 3u);

    // Another player's world is untouched.
    std::string other = logIn("debugger", "own-debugger")["token"].toString();
    Value equips = http().command(5, 1, "{}", other, "own-debugger").json()[size_t(0)]["data"]["equips"];
    EXPECT_EQ(equips.length(), 5u);
    EXPECT_EQ(equips[2]["teamMember"].toInt32(), -1);
}

TEST_F(FixtureServerWorldFiles, EngravingsFragmentsAndFusionsChangeTheKeptSkillBag)
{
    std::string token = logIn("tester", "own-tester")["token"].toString();
    // "mod/act uid skillPos-or-quantity" of each message of a reply.
    auto send = [&](int mod, int act, const char* data) {
        Value list = http().command(mod, act, data, token, "own-tester").json();
        std::vector<std::string> out;
        for (size_t i = 0; list.isArray() && i < list.length(); ++i) {
            const Value& d = list[i]["data"];
            std::string id = d.has("uid") ? d["uid"].toString() : d["itemid"].toString();
            std::string state = d.has("skillPos") && d["quantity"].toInt32() != 0 ? "@" + d["skillPos"].toString() : "x" + d["quantity"].toString();
            out.push_back(list[i]["mod"].toString() + "/" + list[i]["act"].toString() + " " + id + " " + state);
        }
        return out;
    };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(send(6, 15, R"({"suid":"sk-2","tuid":"tb-2","pos":1})"), (Lines { "6/18 tb-2 @1", "6/8 sk-2 @0" }));
    EXPECT_EQ(send(6, 15, R"({"suid":"sk-3","tuid":"tb-2","pos":0})"), Lines {}) << "a set engraving is not free";
    EXPECT_EQ(send(6, 15, R"({"suid":"sk-2","tuid":"tb-3","pos":1})"), (Lines { "6/18 tb-2 @-1", "6/18 tb-3 @1", "6/8 sk-2 @0" }))
        << "the one there comes out";
    EXPECT_EQ(send(6, 16, R"({"suid":"sk-2","pos":1})"), (Lines { "6/18 tb-3 @-1", "6/8 sk-2 @0" }));
    EXPECT_EQ(send(6, 14, R"({"tuids":["tb-2","tb-1","nope"]})"), (Lines { "6/18 tb-2 x0" })) << "tb-1 is set into sk-1";
    Lines merged = send(6, 17, R"({"id":28010005})");
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0], "6/19 14010005 x0");
    EXPECT_EQ(merged[1].substr(0, 5), "6/18 ");
    EXPECT_EQ(send(6, 17, R"({"id":28019999})"), (Lines { "6/19 14019999 x0" })) << "the client always hears back";

    Value fused = http().command(3, 18, R"({"targetId":21010006,"consumedSkills":["sk-3","sk-1"],"consumedTuoBens":["tb-3"]})", token,
        "own-tester").json();
    ASSERT_EQ(fused.length(), 4u);
    EXPECT_EQ(fused[size_t(0)]["data"]["targetId"].toInt32(), 21010006);
    EXPECT_EQ(fused[size_t(0)]["data"]["skillInfo"]["itemid"].toInt32(), 21010006);
    EXPECT_EQ(fused[1]["data"]["uid"].toString(), "sk-3") << "sk-1 is worn and stays";
    EXPECT_EQ(fused[2]["data"]["uid"].toString(), "tb-3");
    EXPECT_EQ(fused[3]["data"]["itemid"].toInt32(), 21010006);
    EXPECT_EQ(http().command(3, 18, R"({"targetId":10010004})", token, "own-tester").json()[size_t(0)]["data"]["role"]["role_id"].toInt32(),
        10010004) << "crew products are the file's";
    Value chance = http().command(6, 9, R"({"uid":"sk-2","consumes":["a","b"]})", token, "own-tester").json()[size_t(0)]["data"];
    EXPECT_EQ(chance["prob"].toInt32(), 40);

    Value bag = http().command(6, 1, "{}", token, "own-tester").json()[size_t(0)]["data"];
    std::string engravings;
    for (size_t i = 0; i < bag["tuobens"].length(); ++i)
        engravings += bag["tuobens"][i]["uid"].toString().substr(0, 2) + " ";
    EXPECT_EQ(engravings, "tb w- ") << "tb-1 and the synthesised one";
    EXPECT_EQ(bag["suiPians"].length(), 1u);
    EXPECT_EQ(bag["skills"].length(), 4u) << "sk-3 went, the product came";
}

TEST_F(FixtureServerWorldFiles, ABadStartFileStopsTheWorldNamingIt)
{
    for (const char* file : { "world/initial.json", "accounts.json" }) {
        std::string good = testing_support::TempDir::read(dir / file);
        write(file, "{\"players\": ");
        FixtureServer::Options o;
        o.worldRoot = dir.path();
        try {
            FixtureServer refused(o);
            ADD_FAILURE() << file;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
        write(file, good);
    }
    // Once running, the names of 2/3 come from it on each request.
    server();
    write("world/initial.json", "[");
    EXPECT_EQ(http().command(2, 3, R"({"gender":"m"})").status, 500);
    EXPECT_TRUE(logged("bad world file world/initial.json"));
}

TEST_F(FixtureServerWorldFiles, TheFormationOpensSlotsAndTakesIdleMembers)
{
    write("world/players/own-tester/3/2.json", R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10010001}}]},
        "formation": {"open": 1, "formStates": [10010006, 1, 0, 0, 0, 0, 0, 0]}})");
    write("world/players/own-tester/8/1.json", R"({"roles": [{"role_id": 10010001}, {"role_id": 10010006}, {"role_id": 10010007}]})");
    write("world/players/own-tester/9/2.json", R"({"_with": [{"mod": 31, "act": 2, "data": {"id": 103, "level": 3}}]})");
    std::string token = logIn("tester", "own-tester")["token"].toString();
    auto send = [&](int mod, int act, const char* data) { return http().command(mod, act, data, token, "own-tester").json(); };
    auto states = [](const Value& list) {
        for (size_t i = 0; i < list.length(); ++i) {
            if (list[i]["mod"].toInt32() == 9 && list[i]["act"].toInt32() == 11)
                return runtime::JSON::stringify(list[i]["data"]["formStates"]);
        }
        return std::string("none");
    };
    struct Step {
        int act;
        const char* data;
        int succ; // -1: no `succ` in the reply
        const char* pushed;
    };
    for (const Step& s : std::vector<Step> {
             // Locked slot 2 opens; a slot that is open already, or none, fails.
             { 9, R"({"formationIndex":2})", 1, "[10010006,1,1,0,0,0,0,0]" },
             { 9, R"({"formationIndex":2})", 0, "none" },
             { 9, R"({"formationIndex":8})", 0, "none" },
             { 9, R"({"formationIndex":"x"})", 0, "none" },
             // An idle member takes an open slot and leaves the one it held; a line-up member,
             // an unowned role and a locked slot change nothing.
             { 10, R"({"formationIndex":1,"roleId":10010006})", -1, "[1,10010006,1,0,0,0,0,0]" },
             { 10, R"({"formationIndex":2,"roleId":10010001})", -1, "none" },
             { 10, R"({"formationIndex":2,"roleId":10019999})", -1, "none" },
             { 10, R"({"formationIndex":3,"roleId":10010007})", -1, "none" },
         }) {
        Value reply = send(9, s.act, s.data);
        ASSERT_TRUE(reply.isArray()) << s.data;
        if (s.succ >= 0)
            EXPECT_EQ(reply[size_t(0)]["data"]["succ"].toInt32(), s.succ) << s.data;
        EXPECT_EQ(states(reply), s.pushed) << s.act << " " << s.data;
    }
    // The next entry shows the kept formation.
    Value team = http().command(3, 3, "{}", token, "own-tester").json()[2]["data"];
    EXPECT_EQ(runtime::JSON::stringify(team["formation"]["formStates"]), "[1,10010006,1,0,0,0,0,0]");

    // A member change tells the slot, then the title it earned.
    Value changed = send(9, 2, R"({"teamMember":0,"role":10010007})");
    ASSERT_EQ(changed.length(), 3u) << runtime::JSON::stringify(changed);
    EXPECT_EQ(changed[1]["act"].toInt32(), 1);
    EXPECT_EQ(changed[2]["mod"].toInt32(), 31);
    EXPECT_EQ(changed[2]["data"]["id"].toInt32(), 103);
}
