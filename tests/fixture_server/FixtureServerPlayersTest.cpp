/*
 * Runs the fixture server on a private copy of its world folder and checks how reply files are
 * chosen and shaped, how bad files are reported, and how commands change what a player owns. Each
 * case first writes the files it needs, and the server is built at the first request. Logging in
 * gives a token that goes with the later commands. Most cases then send a chain of commands and
 * read the listings or the next entry (3/3) to see that the changes were kept, so the steps depend
 * on those before them. Payment cases combine web routes with the commands that report the result.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "ReplyBook.h"
#include "World.h"
#include "WorldClient.h"
#include "world/Handlers.h"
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
    // The whole fixture tree is copied for each test, so the files a case writes or breaks leave
    // the source folder and the other cases alone.
    FixtureServerWorldFiles()
    {
        std::filesystem::copy(testing_support::sourcePath("fixtures/server"), dir.path(), std::filesystem::copy_options::recursive);
    }

    // The path is relative to the world's root, for example world/40/1.json. It can be used before
    // the server starts and also while it runs.
    void write(const std::string& relative, const std::string& text) { testing_support::TempDir::write(dir / relative, text); }

    // Built on first use and not in the constructor, so a case can put files such as payments.json
    // in place before the server starts. Later calls return the same instance, with the state the
    // earlier commands left in it.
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
    // The client exists only once the server does, so the server is brought up first; mHttp would
    // be null otherwise.
    WorldClient& http()
    {
        server();
        return *mHttp;
    }
    // The answer's body is the signature that the login command 2/2 expects.
    std::string signIn(const std::string& account, const std::string& password)
    {
        return http().post("/account/auth.php", { { "param1", account }, { "param2", password }, { "param3", "0" } }).body;
    }
    // The login reply's data, and its token for the commands after it.
    Value logIn(const std::string& account, const std::string& openId)
    {
        // Relies on the convention that an account's password is its name followed by "-pass". The
        // session sent along is the open id, and the token is still empty because this reply is
        // the one that hands it out.
        Value request = Value::newObject();
        request.set("signature", signIn(account, account + "-pass"));
        Value list = http().command(2, 2, runtime::JSON::stringify(request), "", openId).json();
        return list[size_t(0)]["data"];
    }
    // Searches the lines kept so far, so it has to be asked after the request it is about.
    bool logged(const std::string& text)
    {
        for (const auto& line : server().logLines()) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    // Declared before the server and the client. Members are destroyed in reverse order, so the
    // client goes first, then the server, and the folder last.
    testing_support::TempDir dir;

private:
    std::unique_ptr<FixtureServer> mServer;
    std::unique_ptr<WorldClient> mHttp;
};

}

TEST_F(FixtureServerWorldFiles, TheReplyFileIsChosenByPlayerThenRequestFieldThenDefault)
{
    // Act 1 has a shared and a player file. Act 2 has a folder whose by.json names the request
    // field that picks the file. Act 3 has such a folder too, but without a default.json.
    write("world/40/1.json", R"({"who":"shared"})");
    write("world/players/own-tester/40/1.json", R"({"who":"tester"})");
    write("world/40/2.json", R"({"who":"plain"})");
    write("world/40/2/by.json", R"({"field":"mission"})");
    write("world/40/2/3.json", R"({"who":"three"})");
    write("world/40/2/default.json", R"({"who":"default"})");
    // The tester's folder chooses by the same field but holds only 5.json, so missions 3 and 4
    // have to fall through to the shared folder.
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
    // Mission 4 shows the steps: by.json names the field, 4.json does not exist, so default.json
    // answers. For kind "silver" there is no default.json either, and the plain 40/3.json beside
    // the folder answers. The number 3 and the string "3" pick the same file, and an object as the
    // value picks none.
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
        // The whole body is compared, so the wrapping with module and act is checked along with
        // the choice of file.
        Answer answer = http().command(40, c.act, c.data, "", c.session);
        EXPECT_EQ(answer.body, std::string(R"([{"mod":40,"act":)") + std::to_string(c.act) + R"(,"data":{"who":")" + c.who + R"("}}])")
            << c.session << " 40/" << c.act << " " << c.data;
    }
}

TEST_F(FixtureServerWorldFiles, ReplyFormsShapeTheList)
{
    // The reference sits inside an array here, and later files refer to this one, so references
    // must be followed at any depth they are used: 3.json brings in round.json.
    write("world/fights/3.json", R"({"rounds":[1,{"$file":"fights/round.json"}]})");
    write("world/fights/round.json", R"({"hit":7})");
    // `_act` replaces the act of the reply and `_with` adds messages behind it. Neither key may
    // show up in the data sent.
    write("world/40/4.json", R"({"v":1,"_act":9,"_with":[{"mod":3,"act":4,"data":{"yinbi":2}}]})");
    // With `_list` the file gives the complete list of messages itself, with other modules if it
    // likes; keys beside it are dropped.
    write("world/40/5.json", R"({"_list":[{"mod":41,"act":1,"data":{"$file":"fights/3.json"}},{"mod":40,"act":5,"data":{"won":1}}],"ignored":1})");
    // An object is a reference only when `$file` is its sole key. Here it has neighbours, so the
    // text stays as ordinary data.
    write("world/40/6.json", R"({"report":{"$file":"fights/3.json"},"list":[{"$file":"fights/round.json"}],"$file":"kept when not alone"})");
    struct Case {
        int act;
        const char* reply;
    };
    // Bodies are compared as text, which also fixes the order of messages and keys.
    for (const Case& c : std::vector<Case> {
             { 4, R"([{"mod":40,"act":9,"data":{"v":1}},{"mod":3,"act":4,"data":{"yinbi":2}}])" },
             { 5, R"([{"mod":41,"act":1,"data":{"rounds":[1,{"hit":7}]}},{"mod":40,"act":5,"data":{"won":1}}])" },
             { 6, R"([{"mod":40,"act":6,"data":{"report":{"rounds":[1,{"hit":7}]},"list":[{"hit":7}],"$file":"kept when not alone"}}])" },
         })
        EXPECT_EQ(http().command(40, c.act, "{}").body, c.reply) << "40/" << c.act;
}

TEST_F(FixtureServerWorldFiles, APlayersMergeChangesOnlyWhatItSays)
{
    // `_merge` lays the player's values over the shared reply instead of replacing it, so this
    // file needs to name only the three settings that differ.
    write("world/players/own-veteran/2/2/default.json", R"({"_merge":{"setting":{"openFB":false,"openRealm":true,"fuseMemebers":[10010001]}}})");
    // The tester has no such file and shows the shared values to compare with.
    Value shared = logIn("tester", "own-tester")["setting"];
    Value own = logIn("veteran", "own-veteran")["setting"];
    ASSERT_TRUE(own.isObject());
    EXPECT_TRUE(shared["openFB"].toBoolean());
    EXPECT_FALSE(shared["openRealm"].toBoolean());
    EXPECT_EQ(runtime::JSON::stringify(shared["fuseMemebers"]), "[]");
    EXPECT_FALSE(own["openFB"].toBoolean());
    EXPECT_TRUE(own["openRealm"].toBoolean());
    EXPECT_EQ(runtime::JSON::stringify(own["fuseMemebers"]), "[10010001]");
    // Equal sizes and the loop below show that the merge neither added nor lost a setting.
    EXPECT_EQ(own.asObject().size(), shared.asObject().size());
    for (const auto& [key, value] : shared.asObject().entries()) {
        if (key != "openFB" && key != "openRealm" && key != "fuseMemebers") {
            EXPECT_TRUE(own[key].looseEquals(value)) << key;
        }
    }

    // Only objects are merged key by key. The array [1,2] is replaced by [3] and not joined with
    // it, the number 2 gives way to an object, and b, which the change does not name, stays.
    EXPECT_EQ(runtime::JSON::stringify(fixture::ReplyBook::merged(runtime::JSON::parse(R"({"a":{"b":1,"c":[1,2]},"d":2})"),
                  runtime::JSON::parse(R"({"a":{"c":[3],"e":{"f":1}},"d":{"g":1}})"))),
        R"({"a":{"b":1,"c":[3],"e":{"f":1}},"d":{"g":1}})");
}

TEST_F(FixtureServerWorldFiles, ABadFileAnswersAnErrorNamingItAndTheServerGoesOn)
{
    // Each act has one kind of fault: broken JSON, a reference to no file, a by.json without
    // `field`, a path leaving the world folder, a module or act that is no number, a reference
    // loop, a `_merge` that is no object and a `_with` that is no list.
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
    // The name reported is where the fault lies: for act 2 the file that does not exist, for act 7
    // the one that refers to itself, but for act 4 the file holding the reference.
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
        // The session is the veteran's because act 8 has its file only in that player's folder;
        // the other acts reach the shared files through it.
        Answer answer = http().command(40, c.act, "{}", "", "own-veteran");
        EXPECT_EQ(answer.status, 500) << c.file;
        EXPECT_NE(answer.body.find(c.file), std::string::npos) << answer.body;
        EXPECT_TRUE(logged(std::string("bad world file ") + c.file)) << c.file;
    }
    // A bad shared file of a built-in action is an error too, and the rest still answers.
    write("world/2/2.json", "[");
    // The file was broken while the server was running, so it is read when the request comes and
    // not only at the start. Module 7 still answers after all these errors.
    EXPECT_EQ(http().command(2, 2, R"({"signature":""})").status, 500);
    EXPECT_TRUE(logged("bad world file world/2/2.json"));
    EXPECT_EQ(http().command(7, 1, "{}").json()[size_t(0)]["act"].toInt32(), 1);
}

TEST_F(FixtureServerWorldFiles, TheVeteranEntersWithItsOwnCrewAndBagsWhileTheTesterKeepsTheSharedOnes)
{
    Value login = logIn("veteran", "own-veteran");
    EXPECT_EQ(login["result"].toInt32(), 1001);
    std::string token = login["token"].toString();
    Value entered = http().command(3, 3, "{}", token, "own-veteran").json();
    // The entry, the player, the line-up, and the daily gift and first-recharge states of the
    // veteran's own entry file.
    ASSERT_EQ(entered.length(), 5u);
    Value player = entered[1]["data"];
    EXPECT_EQ(player["name"].toString(), "老船长");
    EXPECT_EQ(player["level"].toInt32(), 20);
    EXPECT_EQ(player["vip"].toInt32(), 0);
    Value team = entered[2]["data"];
    EXPECT_EQ(team["name"].toString(), "老船长");
    ASSERT_EQ(team["team"]["members"].length(), 5u);
    // The crew bag holds the line-up first, then three idle members, one of them in the substitute
    // formation.
    Value roles = http().command(8, 1, "{}", token, "own-veteran").json()[size_t(0)]["data"]["roles"];
    ASSERT_EQ(roles.length(), 8u);
    // The line-up and the crew bag come from different replies and must name the same members in
    // the same order.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(team["team"]["members"][i]["role"]["role_id"].toInt32(), roles[i]["role_id"].toInt32());
    EXPECT_EQ(team["formation"]["open"].toInt32(), 1);
    // Entry 5 is the first idle member, right behind the five of the line-up.
    EXPECT_EQ(team["formation"]["formStates"][size_t(0)].toInt32(), roles[5]["role_id"].toInt32());
    // The shells the first member wears are the shell bag's.
    Value shells = http().command(32, 1, "{}", token, "own-veteran").json()[size_t(0)]["data"]["spirits"];
    Value wornShells = team["team"]["members"][size_t(0)]["spirits"];
    ASSERT_EQ(wornShells.length(), 3u);
    // A worn piece appears both on the member and in the bag. Comparing the serialised records
    // found by uid catches a field changed in only one of the places.
    for (size_t i = 0; i < wornShells.length(); ++i)
        EXPECT_EQ(runtime::JSON::stringify(fixture::world::findBy(shells, "uid", wornShells[i]["uid"])), runtime::JSON::stringify(wornShells[i]));
    // Its equipment is its own, and the pieces the first member wears are the bag's.
    Value equips = http().command(5, 1, "{}", token, "own-veteran").json()[size_t(0)]["data"]["equips"];
    // The lower bounds leave room for more pieces in the veteran's files without a change here.
    EXPECT_GT(equips.length(), 15u);
    Value worn = team["team"]["members"][size_t(0)]["equips"];
    ASSERT_EQ(worn.length(), 3u);
    for (size_t i = 0; i < worn.length(); ++i) {
        Value held = fixture::world::findBy(equips, "uid", worn[i]["uid"]);
        EXPECT_EQ(runtime::JSON::stringify(held), runtime::JSON::stringify(worn[i]));
    }
    // Its skill bag is its own, with the engraving and training switches on.
    Value skills = http().command(6, 1, "{}", token, "own-veteran").json()[size_t(0)]["data"];
    EXPECT_GT(skills["skills"].length(), 10u);
    EXPECT_GT(skills["tuobens"].length(), 4u);
    // What the line-up wears is the skill bag's.
    for (size_t m = 0; m < team["team"]["members"].length(); ++m) {
        Value worn = team["team"]["members"][m]["skills"];
        for (size_t i = 0; i < worn.length(); ++i)
            EXPECT_EQ(runtime::JSON::stringify(fixture::world::findBy(skills["skills"], "uid", worn[i]["uid"])), runtime::JSON::stringify(worn[i]));
    }
    EXPECT_TRUE(login["setting"]["openXBD"].toBoolean());
    EXPECT_TRUE(login["setting"]["openSkillXL"].toBoolean());
    // The tutorial is done: the user data of initial.json still stands.
    EXPECT_NE(http().command(3, 6, "{}", token, "own-veteran").body.find("guideInfo"), std::string::npos);

    std::string testerToken = logIn("tester", "own-tester")["token"].toString();
    // The same entry command for the tester must still give level 1, so the veteran's files reach
    // the veteran alone.
    EXPECT_EQ(http().command(3, 3, "{}", testerToken, "own-tester").json()[1]["data"]["level"].toInt32(), 1);
    EXPECT_GT(http().command(5, 1, "{}", testerToken, "own-tester").json()[size_t(0)]["data"]["equips"].length(), 0u);
}

TEST_F(FixtureServerWorldFiles, ChangesToTheCrewAndBagsStayForTheLaterListings)
{
    // Written before the first request. The item uids and counts are given here so that the steps
    // below can name them exactly.
    write("world/players/own-tester/7/1.json", R"({"items":[{"uid":"it-1","itemid":25010004,"quantity":2},{"uid":"it-2","itemid":25010005,"quantity":1},{"uid":"it-3","itemid":24000081,"quantity":5}]})");
    write("world/players/own-tester/7/5.json", R"({"roleId":10010001,"expAdd":500,"oldLevel":20,"curLevel":21})");
    std::string token = logIn("tester", "own-tester")["token"].toString();
    // Returns the raw body, since some replies below are compared as text.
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
    // Taken before the steps, to show at the end that a list no command touched is still the one
    // from the files.
    std::string sharedSkills = listed(6, 1, "tuobens");

    struct Step {
        int mod, act;
        const char* data;
        // The messages after the reply's own: "mod/act uid-or-role teamMember", or "x" and the count
        // of an item; the silver a state update tells; "no reply" for a request refused unanswered.
        std::vector<std::string> pushed;
    };
    // The steps build on each other. Once 9/3 puts sk-2 on member 0, sk-1 comes off, and that is
    // why the next step can consume sk-1. That step also names sk-2 itself, which is being raised
    // and so is left out of the consumed ones. The 30 silver of the strengthening leaves 19970. Of
    // the five experience cards, asking for 6 or 0 is refused, 2 leaves 3, and 3 leaves none.
    for (const Step& s : std::vector<Step> {
             { 9, 2, R"({"teamMember":0,"role":10010003})", { "9/1 10010003 0" } },
             { 9, 2, R"({"teamMember":1,"role":10010001})", { "9/1 10010001 1" } },
             // Owned by nobody: nothing changes.
             { 9, 2, R"({"teamMember":2,"role":10019999})", {} },
             { 9, 3, R"({"teamMember":0,"skillPos":0,"uid":"sk-2"})", { "6/8 sk-1 -1", "6/8 sk-2 0", "9/1 10010003 0" } },
             { 6, 2, R"({"teamMember":0,"memberPos":0,"uid":"sk-2","consumes":["sk-4","sk-1","sk-2"]})", { "6/8 sk-4 -1", "6/8 sk-1 -1" } },
             { 9, 4, R"({"teamMember":1,"equipPos":2,"uid":"eq-3"})", { "5/3 eq-3 1", "9/1 10010001 1" } },
             // Strengthened from 1 for 5 x 6 silver (an aptitude-2 weapon).
             { 5, 2, R"({"teamMember":1,"memberPos":2,"uid":"eq-3"})", { "3/4 silver 19970" } },
             { 7, 2, R"({"itemid":25010004,"data":null})", { "7/3 it-1 x1" } },
             { 7, 2, R"({"itemid":25010005,"data":null})", { "7/3 it-2 x0" } },
             { 7, 2, R"({"itemid":25010005,"data":null})", {} },
             // Experience cards: the count used comes off and the member gains; more than the bag
             // holds, none, or a member not owned, no reply and nothing spent.
             { 7, 5, R"({"itemid":24000081,"roleid":10010001,"num":6})", { "no reply" } },
             { 7, 5, R"({"itemid":24000081,"roleid":10010001,"num":0})", { "no reply" } },
             { 7, 5, R"({"itemid":24000081,"roleid":10019999,"num":1})", { "no reply" } },
             { 7, 5, R"({"itemid":24000081,"roleid":10010001,"num":2})", { "7/3 it-3 x3", "9/1 10010001 1", "8/4 10010001 level 12" } },
             { 7, 5, R"({"itemid":24000081,"roleid":10010001,"num":3})", { "7/3 it-3 x0", "9/1 10010001 1", "8/4 10010001 level 12" } },
             { 9, 7, R"({"role_list":[10010001,10010003]})", {} },
         }) {
        Value list = runtime::JSON::parse(send(s.mod, s.act, s.data));
        ASSERT_TRUE(list.isArray()) << s.data;
        std::vector<std::string> pushed;
        // Starts at 1 because the first message is the command's own reply; the table lists only
        // what follows it.
        for (size_t i = 1; i < list.length(); ++i) {
            const Value& d = list[i]["data"];
            std::string where = list[i]["mod"].toString() + "/" + list[i]["act"].toString();
            // A state update has no uid and no member, so only its silver, key "5", is put on the
            // line.
            if (where == "3/4") {
                pushed.push_back(where + " silver " + d["5"].toString());
                continue;
            }
            if (where == "8/4") {
                pushed.push_back(where + " " + d["role_id"].toString() + " level " + d["level"].toString());
                continue;
            }
            // A bag record has its uid at the top, whereas a line-up slot names its member inside
            // `role`. In the same way a record without a team member is an item, shown by its
            // quantity.
            std::string id = d.has("uid") ? d["uid"].toString() : d["role"]["role_id"].toString();
            std::string holder = d.has("teamMember") ? d["teamMember"].toString() : "x" + d["quantity"].toString();
            pushed.push_back(where + " " + id + " " + holder);
        }
        // An empty list means that the request was refused unanswered. It differs from an empty
        // `pushed`, where the reply itself must still come.
        if (s.pushed == std::vector<std::string> { "no reply" }) {
            EXPECT_EQ(list.length(), 0u) << s.mod << "/" << s.act << " " << s.data;
            continue;
        }
        ASSERT_GT(list.length(), 0u) << s.data;
        EXPECT_EQ(list[size_t(0)]["act"].toInt32(), s.act) << s.data;
        EXPECT_EQ(pushed, s.pushed) << s.mod << "/" << s.act << " " << s.data;
    }
    // eq-3 is worn and "nope" does not exist, so only eq-4 is sold and paid for.
    EXPECT_EQ(send(5, 4, R"({"equips":["eq-3","eq-4","nope"]})"), R"([{"mod":5,"act":4,"data":{"equips":["eq-4"],"yinbi":800}}])");
    // sk-4 was consumed by an earlier step, so there is nothing to raise and the data is null.
    EXPECT_EQ(send(6, 2, R"({"uid":"sk-4","consumes":[]})"), R"([{"mod":6,"act":2,"data":null}])");

    // The line-up as the next entry shows it: reordered, each member with what it wears.
    Value team = http().command(3, 3, "{}", token, "own-tester").json()[2]["data"]["team"]["members"];
    ASSERT_EQ(team.length(), 2u) << runtime::JSON::stringify(team);
    // The last step listed 10010001 first, which swaps the two members.
    EXPECT_EQ(team[size_t(0)]["role"]["role_id"].toInt32(), 10010001);
    EXPECT_EQ(team[size_t(0)]["equips"][size_t(0)]["uid"].toString(), "eq-3");
    // Equipment moves with its wearer: eq-3 was put on member 1 and reads 0 after the swap. The
    // strength of 2 is from the strengthening step.
    EXPECT_EQ(team[size_t(0)]["equips"][size_t(0)]["teamMember"].toInt32(), 0);
    EXPECT_EQ(team[size_t(0)]["equips"][size_t(0)]["strength"].toInt32(), 2);
    EXPECT_EQ(team[1]["role"]["role_id"].toInt32(), 10010003);
    EXPECT_EQ(team[1]["skills"][size_t(0)]["uid"].toString(), "sk-2");
    EXPECT_EQ(team[1]["skills"][size_t(0)]["level"].toInt32(), 2);
    // The member's total is its own value and what the worn pieces add, 120 here.
    EXPECT_EQ(team[1]["total_shenjia"].toInt32(), team[1]["role"]["shenjia"].toInt32() + 120);
    EXPECT_EQ(where(6, "skills"), "sk-2@1.0 sk-3@-1.0 ");
    // eq-1 was worn in slot 0 by the file, and went with that slot's member.
    EXPECT_EQ(where(5, "equips"), "eq-1@1.0 eq-2@-1.0 eq-3@0.2 eq-5@-1.0 ");
    // One of the two it-1 was used. The stacks that reached zero, it-2 and it-3, are no longer
    // listed.
    EXPECT_EQ(listed(7, 1, "items"), R"([{"uid":"it-1","itemid":25010004,"quantity":1}])");
    // What no action changed still comes from the files.
    EXPECT_EQ(listed(6, 1, "tuobens"), sharedSkills);
    EXPECT_EQ(http().command(8, 1, "{}", token, "own-tester").json()[size_t(0)]["data"]["roles"].length(), 3u);

    // Another player's world is untouched.
    std::string other = logIn("debugger", "own-debugger")["token"].toString();
    // The debugger logs in to the same server after all these changes and must still see the bag
    // from the files, with nothing put on.
    Value equips = http().command(5, 1, "{}", other, "own-debugger").json()[size_t(0)]["data"]["equips"];
    EXPECT_EQ(equips.length(), 5u);
    EXPECT_EQ(equips[2]["teamMember"].toInt32(), -1);
}

TEST_F(FixtureServerWorldFiles, EngravingsFragmentsAndFusionsChangeTheKeptSkillBag)
{
    std::string token = logIn("tester", "own-tester")["token"].toString();
    // "mod/act uid skillPos-or-quantity" of each message of a reply.
    auto send = [&](int mod, int act, const char* data) {
        // Writes "@" and the position for a piece that is held, and "x" and the quantity for one
        // that is gone or has no position. "x0" thus says that the client should drop it.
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
    // Setting an engraving tells the engraving first, then the skill it went into.
    EXPECT_EQ(send(6, 15, R"({"suid":"sk-2","tuid":"tb-2","pos":1})"), (Lines { "6/18 tb-2 @1", "6/8 sk-2 @0" }));
    EXPECT_EQ(send(6, 15, R"({"suid":"sk-3","tuid":"tb-2","pos":0})"), Lines {}) << "a set engraving is not free";
    // Position 1 is taken by tb-2, so it is told as free, @-1, before tb-3 is told as set. One
    // command therefore sends three messages.
    EXPECT_EQ(send(6, 15, R"({"suid":"sk-2","tuid":"tb-3","pos":1})"), (Lines { "6/18 tb-2 @-1", "6/18 tb-3 @1", "6/8 sk-2 @0" }))
        << "the one there comes out";
    EXPECT_EQ(send(6, 16, R"({"suid":"sk-2","pos":1})"), (Lines { "6/18 tb-3 @-1", "6/8 sk-2 @0" }));
    // Four slots, 0 to 3.
    EXPECT_EQ(send(6, 15, R"({"suid":"sk-2","tuid":"tb-3","pos":4})"), Lines {});
    EXPECT_EQ(send(6, 15, R"({"suid":"sk-2","tuid":"tb-3","pos":3})"), (Lines { "6/18 tb-3 @3", "6/8 sk-2 @0" }));
    EXPECT_EQ(send(6, 16, R"({"suid":"sk-2","pos":3})"), (Lines { "6/18 tb-3 @-1", "6/8 sk-2 @0" }));
    // Only tb-2 is free by now. An engraving set into a skill and an unknown uid are passed over
    // without a message.
    EXPECT_EQ(send(6, 14, R"({"tuids":["tb-2","tb-1","nope"]})"), (Lines { "6/18 tb-2 x0" })) << "tb-1 is set into sk-1";
    Lines merged = send(6, 17, R"({"id":28010005})");
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0], "6/19 14010005 x0");
    // The uid of a synthesised engraving is made by the server, so only the kind of message is
    // checked.
    EXPECT_EQ(merged[1].substr(0, 5), "6/18 ");
    EXPECT_EQ(send(6, 17, R"({"id":28019999})"), (Lines { "6/19 14019999 x0" })) << "the client always hears back";

    Value fused = http().command(3, 18, R"({"targetId":21010006,"consumedSkills":["sk-3","sk-1"],"consumedTuoBens":["tb-3"]})", token,
        "own-tester").json();
    // The reply comes first, then each consumed piece, then the product. The worn sk-1 is left
    // out, so two consumed pieces and the product make four messages.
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
    // Cut to two letters, since the full uid of the synthesised engraving is not known here.
    for (size_t i = 0; i < bag["tuobens"].length(); ++i)
        engravings += bag["tuobens"][i]["uid"].toString().substr(0, 2) + " ";
    EXPECT_EQ(engravings, "tb w- ") << "tb-1 and the synthesised one";
    EXPECT_EQ(bag["suiPians"].length(), 1u);
    // Four skills at the start, less sk-3, plus the product.
    EXPECT_EQ(bag["skills"].length(), 4u) << "sk-3 went, the product came";
}

// The veteran's refine, forge, fragment, gem and smelt actions: each reply and its messages, and
// what the later listings (and the line-up's copy of a worn piece) keep of them.
TEST_F(FixtureServerWorldFiles, TheVeteransEquipmentActionsChangeItsKeptBags)
{
    // The gem bag holds three of the last level, exactly three of one more and a record of none.
    write("world/players/own-veteran/5/11.json", R"({"items": [{"itemid": 27020001, "quantity": 7},
        {"itemid": 27020003, "quantity": 1}, {"itemid": 27020009, "quantity": 1}, {"itemid": 27020010, "quantity": 3},
        {"itemid": 27030002, "quantity": 3}, {"itemid": 27030005, "quantity": 0}]})");
    std::string token = logIn("veteran", "own-veteran")["token"].toString();
    // Parses each answer, so the lines below can index straight into it: [0]["data"] is the
    // command's own reply when nothing goes before it.
    auto send = [&](int mod, int act, const char* data) { return http().command(mod, act, data, token, "own-veteran").json(); };
    auto listed = [&](int mod, int act, const char* key) { return send(mod, act, "{}")[size_t(0)]["data"][key]; };
    // "mod/act" of each message.
    auto acts = [](const Value& list) {
        std::vector<std::string> out;
        for (size_t i = 0; list.isArray() && i < list.length(); ++i)
            out.push_back(list[i]["mod"].toString() + "/" + list[i]["act"].toString());
        return out;
    };
    auto count = [](const Value& bag, int itemid) {
        // No record and a record of zero both count as 0, so a check for 0 does not depend on
        // whether a used-up stack stays listed.
        Value held = fixture::world::findBy(bag, "itemid", itemid);
        return held.isObject() ? held["quantity"].toInt32() : 0;
    };
    using Acts = std::vector<std::string>;

    // Refine: the outcome the file names for the uid; the piece first, the materials after.
    Value refined = send(5, 9, R"({"uid":"v-sword","teamMember":0,"memberPos":0,"materials":{"25080003":2,"24999999":1}})");
    ASSERT_EQ(acts(refined), (Acts { "5/3", "5/9", "7/3" }));
    EXPECT_EQ(refined[size_t(0)]["data"]["jingLianLevel"].toInt32(), 3);
    EXPECT_EQ(refined[1]["data"]["jingLianLevel"].toInt32(), 3);
    EXPECT_EQ(refined[1]["data"]["orgArr"].toInt32(), 120);
    EXPECT_EQ(refined[1]["data"]["subType"].toString(), "atk");
    // The outcome's `_with` is an instruction to the server and must not be sent as data.
    EXPECT_FALSE(refined[1]["data"].has("_with"));
    EXPECT_EQ(refined[2]["data"]["quantity"].toInt32(), 3);
    EXPECT_TRUE(send(5, 9, R"({"uid":"nope","materials":{}})")[size_t(0)]["data"].isNull());

    // Forge: the outcome chosen by the stage becomes that stage; earlier unforged stages stay shut.
    Value forged = send(5, 16, R"({"uid":"v-blade","teamMember":-1,"memberPos":0,"type":1})");
    ASSERT_EQ(acts(forged), (Acts { "5/3", "5/16" }));
    // Type 1 picks the stage at index 1, and the new value appears in the piece's `recasts` at the
    // same index.
    EXPECT_EQ(forged[size_t(0)]["data"]["recasts"][1]["add"].toInt32(), 17);
    EXPECT_EQ(forged[1]["data"]["open"].toInt32(), 1);
    // A stage the piece lacks, no stage at all and an unknown uid: the reply still comes, with
    // null data.
    for (const char* bad : { R"({"uid":"v-blade","type":3})", R"({"uid":"v-blade"})", R"({"uid":"nope","type":0})" })
        EXPECT_TRUE(send(5, 16, bad)[size_t(0)]["data"].isNull()) << bad;

    // Fragments: a full stack becomes its piece; a short one changes nothing.
    Value merged = send(5, 6, R"({"fragmentId":13010001})");
    // The reply comes first, then the fragment stack now at 0, then the new piece.
    ASSERT_EQ(acts(merged), (Acts { "5/6", "5/8", "5/3" }));
    EXPECT_EQ(merged[size_t(0)]["data"]["ret"].toInt32(), 22010001);
    EXPECT_EQ(merged[1]["data"]["count"].toInt32(), 0);
    EXPECT_EQ(merged[2]["data"]["itemid"].toInt32(), 22010001);
    EXPECT_TRUE(send(5, 6, R"({"fragmentId":13010005})")[size_t(0)]["data"].isNull());
    EXPECT_EQ(listed(5, 7, "fragments").length(), 1u);

    // Gems: three of a level for one of the next, counts left; never past what is held.
    Value stones = send(5, 12, R"({"itemid":27020001,"quantity":2})")[size_t(0)]["data"];
    // The quantity counts the gems wanted. Two of the next level cost six of the seven, which
    // leaves one, too few for the next request.
    EXPECT_EQ(runtime::JSON::stringify(stones), R"({"from":27020001,"from_quantity":1,"to":27020002,"to_quantity":2})");
    EXPECT_TRUE(send(5, 12, R"({"itemid":27020001,"quantity":1})")[size_t(0)]["data"].isNull());
    EXPECT_TRUE(send(5, 12, R"({"itemid":27020010,"quantity":1})")[size_t(0)]["data"].isNull()) << "level 10 is the last";
    // Exactly three held is the border case: all of them go and the count told is 0.
    EXPECT_EQ(runtime::JSON::stringify(send(5, 12, R"({"itemid":27030002,"quantity":1})")[size_t(0)]["data"]),
        R"({"from":27030002,"from_quantity":0,"to":27030003,"to_quantity":1})")
        << "the whole stack merges";
    EXPECT_TRUE(send(5, 12, R"({"itemid":27030002,"quantity":1})")[size_t(0)]["data"].isNull()) << "none left";
    Value inlaid = send(5, 13, R"({"stoneid":27020009,"uid":"v-sword","pos":1})")[size_t(0)]["data"];
    // The weapon has three slots. The first was filled before, the second takes the new gem, and 0
    // marks the empty third.
    EXPECT_EQ(runtime::JSON::stringify(inlaid["stones"]), "[27020003,27020009,0]");
    // The bag had a single gem of this kind, and it is now in the weapon.
    EXPECT_TRUE(send(5, 13, R"({"stoneid":27020009,"uid":"v-sword","pos":2})")[size_t(0)]["data"].isNull()) << "none held";
    EXPECT_TRUE(send(5, 13, R"({"stoneid":27020003,"uid":"v-sword","pos":3})")[size_t(0)]["data"].isNull());
    EXPECT_TRUE(send(5, 13, R"({"stoneid":27030005,"uid":"v-sword","pos":2})")[size_t(0)]["data"].isNull()) << "a record of none";
    EXPECT_TRUE(send(5, 14, R"({"uid":"v-sword","pos":3})")[size_t(0)]["data"].isNull()) << "past the last slot";
    // Taking a gem out empties the slot without moving the others, and the gem goes back to the
    // bag. That is why 27020003, held once at first, is counted as 2 below.
    Value removed = send(5, 14, R"({"uid":"v-sword","pos":0})")[size_t(0)]["data"];
    EXPECT_EQ(runtime::JSON::stringify(removed["stones"]), "[0,27020009,0]");
    Value gems = listed(5, 11, "items");
    EXPECT_EQ(count(gems, 27020003), 2);
    EXPECT_EQ(count(gems, 27020009), 0);
    EXPECT_EQ(count(gems, 27020002), 2);

    // Smelting takes unworn pieces only; the gains join the item bag.
    Value smelted = send(5, 15, R"({"equips":["v-w01","v-sword","nope"]})")[size_t(0)]["data"];
    // v-sword is worn and "nope" is unknown, so v-w01 is the only piece taken, and the reply names
    // just that one.
    EXPECT_EQ(runtime::JSON::stringify(smelted["equips"]), R"(["v-w01"])");
    EXPECT_EQ(smelted["yinbi"].toInt32(), 2400);
    Value items = listed(7, 1, "items");
    EXPECT_EQ(count(items, 24000071), 26);
    // Refining left 3 of these, and the smelting adds 4.
    EXPECT_EQ(count(items, 25080003), 7);
    Value nothing = send(5, 15, R"({"equips":["v-sword"]})")[size_t(0)]["data"];
    // With no piece taken the gains must be empty too, or a worn piece could be smelted for items
    // again and again.
    EXPECT_EQ(nothing["items"].length(), 0u);
    EXPECT_EQ(nothing["yinbi"].toInt32(), 0);

    // The bag and the line-up's copy of the worn weapon agree.
    Value bag = listed(5, 1, "equips");
    EXPECT_FALSE(fixture::world::findBy(bag, "uid", "v-w01").isObject());
    EXPECT_TRUE(fixture::world::findBy(bag, "uid", "merged-22010001-18").isObject());
    // The same weapon is read from the bag and from the line-up of a new entry; refining, inlaying
    // and removing must have reached both copies.
    Value sword = fixture::world::findBy(bag, "uid", "v-sword");
    Value worn = fixture::world::findBy(send(3, 3, "{}")[2]["data"]["team"]["members"][size_t(0)]["equips"], "uid", "v-sword");
    EXPECT_EQ(sword["jingLianLevel"].toInt32(), 3);
    EXPECT_EQ(runtime::JSON::stringify(worn), runtime::JSON::stringify(sword));
}

TEST_F(FixtureServerWorldFiles, ABadStartFileStopsTheWorldNamingIt)
{
    for (const char* file : { "world/initial.json", "accounts.json" }) {
        // The good text is kept and put back at the end of the round, so each round has exactly
        // one broken file.
        std::string good = testing_support::TempDir::read(dir / file);
        write(file, "{\"players\": ");
        FixtureServer::Options o;
        o.worldRoot = dir.path();
        // The constructor itself has to throw. Reaching the line after it is recorded as a
        // failure, and the message must name the file.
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

namespace {

// The MD5 digest as lower-case hex, two digits per byte with the high half first, so the byte 0xAF
// gives "af". The cases below use it to sign coin charges.
std::string md5Of(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        // The shift gives the upper four bits, 0 to 15, which index the sixteen digits.
        out.push_back("0123456789abcdef"[digest[i] >> 4]);
        out.push_back("0123456789abcdef"[digest[i] & 15]);
    }
    return out;
}

// The messages of a command's answer by "mod/act".
std::map<std::string, Value> byAction(const Value& list)
{
    std::map<std::string, Value> out;
    for (size_t i = 0; list.isArray() && i < list.length(); ++i)
        out[list[i]["mod"].toString() + "/" + list[i]["act"].toString()] = list[i]["data"];
    return out;
}

}

TEST_F(FixtureServerWorldFiles, EveryPlayersLuckHubIsAnsweredItsOptionalCellsWhileTheVeteranKeepsItsOwn)
{
    struct Case {
        int mod, act;
        const char* key;
        int testerValue, veteranValue;
    };
    // The month card's charged amount, the consume event's total, the invitation's tasks and the
    // guidances: without an answer the hub never builds those cells.
    const std::vector<Case> cases { { 28, 21, "amount", 0, 30 }, { 28, 11, "consume", 0, 800 }, { 28, 31, "nodes", 0, 3 }, { 23, 1, "zhidians", 0, 2 } };
    for (const char* who : { "tester", "novice", "veteran" }) {
        std::string openId = std::string("own-") + who;
        std::string token = logIn(who, openId)["token"].toString();
        for (const Case& c : cases) {
            Value reply = byAction(http().command(c.mod, c.act, "{}", token, openId).json())[std::to_string(c.mod) + "/" + std::to_string(c.act)];
            ASSERT_TRUE(reply.isObject()) << who << " " << c.mod << "/" << c.act;
            // `nodes` and `zhidians` are lists and are compared by length; the other keys hold
            // plain numbers.
            const Value& field = reply[c.key];
            int value = field.isArray() ? int(field.length()) : field.toInt32();
            EXPECT_EQ(value, std::string(who) == "veteran" ? c.veteranValue : c.testerValue) << who << " " << c.mod << "/" << c.act;
        }
    }
    // None of the commands above may have been logged as lacking a scripted answer.
    EXPECT_FALSE(logged("unscripted"));
}

TEST_F(FixtureServerWorldFiles, ACardSettlesItsHeldOrderAndTheRechargeResultReportsItOnce)
{
    std::string token = logIn("veteran", "own-veteran")["token"].toString();
    auto command = [&](int mod, int act, const std::string& data) { return http().command(mod, act, data, token, "own-veteran"); };
    // With a `value` in the request, this route opens an order and answers its price and serial.
    auto orderOf = [&](int yuan) {
        return http().post("/account/get_money.php", { { "account", "own-veteran" }, { "server_id", "0" }, { "value", std::to_string(yuan) } }).json();
    };
    // The answer is only a notice, whatever becomes of the card. How the payment ended is learned
    // from command 3/10.
    auto pay = [&](const std::string& serial, const std::string& number, const std::string& password) {
        return http().post("/yeepay/cardPayRequest.php",
            { { "extrainfo", serial }, { "cardno", number }, { "cardpwd", password }, { "cardamount", "10" } }).json();
    };
    // Before any payment the veteran sees no recharge event, as everyone does.
    EXPECT_EQ(byAction(command(28, 1, "{}").json())["28/1"]["huoDongId"].toInt32(), 0);
    EXPECT_EQ(command(3, 10, "{}").body, "[]");

    // Two orders of the same price stay open together, so the serials alone tell them apart.
    Value first = orderOf(10), second = orderOf(10);
    EXPECT_EQ(first["productPrice"].toInt32(), 10);
    ASSERT_NE(first["CooOrderSerial"].toString(), second["CooOrderSerial"].toString()) << "a fresh serial per order";
    EXPECT_TRUE(pay("fixture-order-99", "13800000001", "111111111111")["msg"].isString()) << "no held order: only a notice";
    EXPECT_TRUE(pay(first["CooOrderSerial"].toString(), "13800000001", "111111111111")["msg"].isString());
    // Paying the same order again must not settle it twice: further down just two results come
    // out, one for each order.
    EXPECT_TRUE(pay(first["CooOrderSerial"].toString(), "13800000001", "111111111111")["msg"].isString());
    pay(second["CooOrderSerial"].toString(), "13800000002", "222222222222");

    // The named payment first, with the player's new gold, VIP, first-recharge state and event.
    auto paid = byAction(command(3, 10, R"({"cooOrderSerial":")" + first["CooOrderSerial"].toString() + "\"}").json());
    EXPECT_EQ(paid["3/10"]["suc"].toInt32(), 1);
    EXPECT_EQ(paid["3/10"]["gain"].toInt32(), 100);
    EXPECT_EQ(paid["3/4"]["4"].toInt32(), 3100);
    EXPECT_EQ(paid["3/4"]["8"].toInt32(), 1);
    EXPECT_EQ(paid["3/4"]["10"].toInt32(), 100);
    EXPECT_EQ(paid["3/11"]["charge"].toInt32(), 10);
    EXPECT_EQ(paid["3/11"]["yuanbaoFetched"].toInt32(), 0);
    EXPECT_EQ(paid["28/1"]["huoDongId"].toInt32(), 7);
    EXPECT_FALSE(paid["28/1"].has("resource")) << "the content comes when asked";
    EXPECT_TRUE(byAction(command(28, 1, R"({"isQueryResource":true})").json())["28/1"]["resource"].isObject());
    // Then the oldest left, a wrong password: a failure with nothing pushed; then nothing.
    auto failed = byAction(command(3, 10, "{}").json());
    EXPECT_EQ(failed["3/10"]["suc"].toInt32(), 6);
    EXPECT_EQ(failed.size(), 1u);
    // Each result is reported once, so nothing is left to tell.
    EXPECT_EQ(command(3, 10, "{}").body, "[]");

    // The first recharge's gold is claimed once.
    auto gold = byAction(command(3, 12, "{}").json());
    EXPECT_EQ(gold["3/12"]["charge"].toInt32(), 100);
    // The claim turns `yuanbaoFetched` from 0 to 1. The repeated claim is still answered, with a
    // gain of 0.
    EXPECT_EQ(gold["3/11"]["yuanbaoFetched"].toInt32(), 1);
    EXPECT_EQ(byAction(command(3, 12, "{}").json())["3/12"]["charge"].toInt32(), 0);

    // A later entry shows the player as the payments left it, not as its files were written.
    auto entry = byAction(command(3, 3, "{}").json());
    EXPECT_EQ(entry["3/1"]["yuanbao"].toInt32(), 3100);
    EXPECT_EQ(entry["3/1"]["vip"].toInt32(), 1);
    EXPECT_EQ(entry["3/1"]["yuanbao_charge"].toInt32(), 100);
    EXPECT_EQ(entry["3/11"]["charge"].toInt32(), 10);
    EXPECT_EQ(entry["3/11"]["yuanbaoFetched"].toInt32(), 1);
    EXPECT_EQ(entry["3/15"]["loginStat"].length(), 7u) << "the entry's other pushes stay";

    // An unknown card settles as 2; the log never shows a card.
    pay(orderOf(30)["CooOrderSerial"].toString(), "999999", "999999");
    EXPECT_EQ(byAction(command(3, 10, "{}").json())["3/10"]["suc"].toInt32(), 2);
    // Both the number and the password of the card are searched for in each line kept so far.
    for (const auto& line : server().logLines()) {
        EXPECT_EQ(line.find("13800000001"), std::string::npos) << line;
        EXPECT_EQ(line.find("111111111111"), std::string::npos) << line;
    }
}

TEST_F(FixtureServerWorldFiles, CoinChargesAreSignedAndSpendTheBalance)
{
    // The key used for signing and the starting balance, written before the first request brings
    // up the server.
    write("payments.json", R"({"chargeKey": "k3y", "balances": {"veteran": 50}})");
    logIn("veteran", "own-veteran");
    // The same route without a `value` answers the balance as plain text and opens no order.
    auto balance = [&] { return http().post("/account/get_money.php", { { "account", "veteran" }, { "server_id", "0" } }).body; };
    auto charge = [&](const std::string& amount, const std::string& key) {
        std::string time = "1426422600.5";
        // The signature covers account, server id, amount, time and key joined without separators,
        // in this order.
        return http().post("/account/charge.php", { { "account", "veteran" }, { "server_id", "0" }, { "amount", amount }, { "time", time },
                                                      { "md5", md5Of("veteran0" + amount + time + key) } })
            .body;
    };
    EXPECT_EQ(balance(), "50");
    struct Case {
        const char* amount;
        const char* key;
        const char* answer;
        const char* balance;
    };
    // Three answers occur: "1" for a wrong signature or an amount that is not accepted, "2" for
    // more than the balance, and "OK". 4294967326 is 2^32 + 30 and would read as 30 if cut to 32
    // bits. 100001 is over the limit, whereas 100000 passes it and fails on the balance. Then 50
    // less 30 leaves 20, where 21 is too much and 20 takes it to 0.
    for (const Case& c : std::vector<Case> {
             { "30", "wrong", "1", "50" }, { "0", "k3y", "1", "50" }, { "1e3", "k3y", "1", "50" }, { "4294967326", "k3y", "1", "50" },
             { "100001", "k3y", "1", "50" }, { "100000", "k3y", "2", "50" }, { "30", "k3y", "OK", "20" }, { "30", "k3y", "2", "20" },
             { "21", "k3y", "2", "20" }, { "20", "k3y", "OK", "0" }, { "1", "k3y", "2", "0" } }) {
        EXPECT_EQ(charge(c.amount, c.key), c.answer) << c.amount << " " << c.key;
        // Read after each charge, so a refused one is shown to have taken nothing.
        EXPECT_EQ(balance(), c.balance) << c.amount;
    }
    // An account without a balance is answered with 0 and not with an error.
    EXPECT_EQ(http().post("/account/get_money.php", { { "account", "nobody" }, { "server_id", "0" } }).body, "0");
}

TEST_F(FixtureServerWorldFiles, ACoinChargeIsToldWithThePlayersNextCommandOnce)
{
    write("payments.json", R"({"chargeKey": "k3y", "balances": {"veteran": 50}})");
    std::string token = logIn("veteran", "own-veteran")["token"].toString();
    auto command = [&](int mod, int act) { return byAction(http().command(mod, act, "{}", token, "own-veteran").json()); };
    auto charge = [&](const std::string& amount) {
        std::string time = "1426422600";
        return http().post("/account/charge.php", { { "account", "veteran" }, { "server_id", "0" }, { "amount", amount }, { "time", time },
                                                      { "md5", md5Of("veteran0" + amount + time + "k3y") } })
            .body;
    };
    // Command 3/6 has no update of its own, so a 3/4 beside it can only come from a charge.
    EXPECT_FALSE(command(3, 6).count("3/4")) << "nothing paid, nothing told";
    ASSERT_EQ(charge("30"), "OK");
    auto stateGold = [&] { return http().get("/fixture/state?open_id=own-veteran").json()["gold"].toInt32(); };
    // The charge has gone through, but the player's gold moves only when the client is told with
    // its next command. Until then the state reports 3000.
    EXPECT_EQ(stateGold(), 3000) << "the state is what the player was told";
    // Whatever the client asks next carries the new gold, VIP and total charged.
    auto told = command(3, 6);
    EXPECT_EQ(stateGold(), 3300);
    EXPECT_TRUE(told.count("3/6")) << "the reply itself comes first";
    EXPECT_EQ(told["3/4"]["4"].toInt32(), 3300);
    EXPECT_EQ(told["3/4"]["8"].toInt32(), 1);
    EXPECT_EQ(told["3/4"]["10"].toInt32(), 300);
    EXPECT_EQ(told["3/11"]["charge"].toInt32(), 30);
    EXPECT_EQ(told["28/1"]["huoDongId"].toInt32(), 7);
    EXPECT_FALSE(command(3, 6).count("3/4")) << "told once";
    EXPECT_EQ(http().command(3, 10, "{}", token, "own-veteran").body, "[]") << "a coin charge has no recharge result to report";

    // A charge not yet told when the player logs in again: the login's reply carries nothing,
    // the entry's player shows the gold and the entry is told as well.
    ASSERT_EQ(charge("20"), "OK");
    Value signature = Value::newObject();
    signature.set("signature", signIn("veteran", "veteran-pass"));
    auto login = byAction(http().command(2, 2, runtime::JSON::stringify(signature), "", "own-veteran").json());
    EXPECT_FALSE(login.count("3/4"));
    // The new login gives a new token. `command` holds the variable by reference and so uses the
    // new one from here on.
    token = login["2/2"]["token"].toString();
    auto entry = command(3, 3);
    // Another 20 coins add 200 gold. The entry's player record and the update that follows it must
    // both say 3500, and the total charged is 500.
    EXPECT_EQ(entry["3/1"]["yuanbao"].toInt32(), 3500);
    EXPECT_EQ(entry["3/4"]["4"].toInt32(), 3500);
    EXPECT_EQ(entry["3/4"]["10"].toInt32(), 500);
    EXPECT_FALSE(command(3, 6).count("3/4"));
}

// The month card asks the month's recharge before it lets a card be bought (300 gold for the
// small card): a payment counts there at once, not only after the reply files change.
TEST_F(FixtureServerWorldFiles, TheMonthCardCountsWhatThePlayerPaid)
{
    write("payments.json", R"({"chargeKey": "k3y", "balances": {"tester": 50, "veteran": 50}})");
    // The tester holds no card and has recharged nothing; the veteran holds the small card.
    for (const char* who : { "tester", "veteran" }) {
        // Adds the account name to a failure message, since both rounds run the same lines.
        SCOPED_TRACE(who);
        std::string openId = std::string("own-") + who;
        std::string token = logIn(who, openId)["token"].toString();
        // Asks anew each time it is called, so it shows the card as it stands after each charge.
        auto card = [&] { return byAction(http().command(28, 21, "{}", token, openId).json())["28/21"]; };
        auto charge = [&](const std::string& amount) {
            std::string time = "1426422600";
            return http().post("/account/charge.php", { { "account", who }, { "server_id", "0" }, { "amount", amount }, { "time", time },
                                                          { "md5", md5Of(std::string(who) + "0" + amount + time + "k3y") } })
                .body;
        };
        // The two players start from different records, so the checks below are on the change from
        // this one.
        Value before = card();
        ASSERT_TRUE(before.isObject());
        ASSERT_EQ(charge("30"), "OK");
        Value paid = card();
        // 30 coins count as 300 gold of recharge. The card held, its time left and the day's claim
        // have to stay as they were.
        EXPECT_EQ(paid["consume"].toInt32(), before["consume"].toInt32() + 300);
        EXPECT_EQ(paid["amount"].toInt32(), before["amount"].toInt32()) << "paying buys no card";
        EXPECT_EQ(paid["remain"].toInt32(), before["remain"].toInt32());
        EXPECT_EQ(paid["value"].toBoolean(), before["value"].toBoolean());
        ASSERT_EQ(charge("20"), "OK");
        EXPECT_EQ(card()["consume"].toInt32(), before["consume"].toInt32() + 500) << "each payment adds";
    }
}

// A card is bought only on the month's recharge it needs and while none is held; its day's gold
// is given once and credited; what was bought and claimed stays for the player's next query.
TEST_F(FixtureServerWorldFiles, TheMonthCardIsBoughtOnItsRechargeAndClaimedOncePerDay)
{
    write("payments.json", R"({"chargeKey": "k3y", "balances": {"tester": 50}})");
    std::string token = logIn("tester", "own-tester")["token"].toString();
    // One helper for the three acts: 21 asks for the card, 22 buys and 23 claims. The amount names
    // the card, and the plain query sends 0.
    auto send = [&](int act, int amount) {
        return byAction(http().command(28, act, "{\"amount\": " + std::to_string(amount) + "}", token, "own-tester").json());
    };
    auto card = [&] { return send(21, 0)["28/21"]; };
    ASSERT_EQ(card()["amount"].toInt32(), 0);
    // The refusal below means something only while the tester is under the 300 the small card
    // needs.
    ASSERT_LT(card()["consume"].toInt32(), 300);
    EXPECT_EQ(send(22, 30)["28/22"]["amount"].toInt32(), 0) << "not recharged enough";
    EXPECT_EQ(send(23, 30)["28/23"]["amount"].toInt32(), 0) << "no card, no gold";
    std::string time = "1426422600";
    ASSERT_EQ(http().post("/account/charge.php", { { "account", "tester" }, { "server_id", "0" }, { "amount", "30" }, { "time", time },
                                                     { "md5", md5Of("tester030" + time + "k3y") } })
                  .body,
        "OK");
    const int consume = card()["consume"].toInt32();
    ASSERT_GE(consume, 300);
    // The files decide how much the tester had before the charge, so the refusal of the big card
    // is checked only while the total is below its 500.
    if (consume < 500) {
        EXPECT_EQ(send(22, 50)["28/22"]["amount"].toInt32(), 0) << "the big card needs 500";
    }
    EXPECT_EQ(send(22, 40)["28/22"]["amount"].toInt32(), 0) << "no such card";
    Value bought = send(22, 30)["28/22"];
    EXPECT_EQ(bought["amount"].toInt32(), 30);
    // Thirty days in seconds, 2592000, counted from the purchase.
    EXPECT_EQ(bought["remain"].toInt32(), 30 * 24 * 3600);
    EXPECT_FALSE(bought["value"].toBoolean());
    EXPECT_EQ(bought["consume"].toInt32(), consume) << "buying spends no recharge";
    // The reply shows the card held, so a refused purchase of the 50 card answers the 30 one.
    EXPECT_EQ(send(22, 50)["28/22"]["amount"].toInt32(), 30) << "one card at a time";
    EXPECT_EQ(card()["amount"].toInt32(), 30) << "the card stays bought";

    // Claiming needs the matching card: the 30 card is held, and asking with 50 gives nothing.
    EXPECT_EQ(send(23, 50)["28/23"]["amount"].toInt32(), 0) << "a card not held gives nothing";
    // Taken right before the claim, so the gain is measured and not the whole balance.
    const int gold = byAction(http().command(3, 3, "{}", token, "own-tester").json())["3/1"]["yuanbao"].toInt32();
    auto claimed = send(23, 30);
    EXPECT_EQ(claimed["28/23"]["amount"].toInt32(), 30);
    ASSERT_TRUE(claimed.count("3/4"));
    EXPECT_EQ(claimed["3/4"]["4"].toInt32(), gold + 100) << "the small card's day is 100 gold";
    EXPECT_EQ(byAction(http().command(3, 3, "{}", token, "own-tester").json())["3/1"]["yuanbao"].toInt32(), gold + 100);
    // `value` tells whether the day's gold was taken: false after the purchase and true after the
    // claim.
    EXPECT_TRUE(card()["value"].toBoolean());
    auto again = send(23, 30);
    EXPECT_EQ(again["28/23"]["amount"].toInt32(), 0) << "claimed once";
    EXPECT_FALSE(again.count("3/4"));
}

// A held card gives its day's gold while a second of it is left, and none once it has run out.
TEST_F(FixtureServerWorldFiles, AMonthCardIsClaimedToItsLastSecond)
{
    struct Case {
        const char* account;
        int remain;
        int claimed;
    };
    // The two sides of the border: with one second left the claim gives the card's 30, with none
    // left it gives 0. The other fields are the same for both, so the time alone decides.
    for (const Case& c : { Case { "veteran", 1, 30 }, Case { "tester", 0, 0 } }) {
        const std::string player = std::string("own-") + c.account;
        write("world/players/" + player + "/28/21.json",
            R"({"remain": )" + std::to_string(c.remain) + R"(, "consume": 320, "amount": 30, "value": false})");
        std::string token = logIn(c.account, player)["token"].toString();
        auto claim = byAction(http().command(28, 23, R"({"amount": 30})", token, player).json());
        EXPECT_EQ(claim["28/23"]["amount"].toInt32(), c.claimed) << c.remain;
        // The gold update is sent only with a successful claim.
        EXPECT_EQ(claim.count("3/4"), c.claimed ? 1u : 0u) << c.remain;
    }
}

TEST_F(FixtureServerWorldFiles, TheAlipayPageGoesToItsCompletionWhichSettlesOnce)
{
    std::string token = logIn("veteran", "own-veteran")["token"].toString();
    // The page sends the browser on by a refresh. An amount that is no number and an unknown
    // account must get a page without it.
    EXPECT_EQ(http().get("/alipay/alipayto.php?account=veteran&server_id=0&amount=abc").body.find("refresh"), std::string::npos);
    EXPECT_EQ(http().get("/alipay/alipayto.php?account=nobody&server_id=0&amount=6").body.find("refresh"), std::string::npos);
    std::string page = http().get("/alipay/alipayto.php?account=veteran&server_id=0&amount=6").body;
    size_t at = page.find("/alipay/callback?order=");
    ASSERT_NE(at, std::string::npos) << page;
    EXPECT_NE(page.find("content=\"2;url="), std::string::npos);
    // Cuts the completion address out of the page, from its start up to the quote that closes the
    // attribute.
    std::string done = page.substr(at, page.find('"', at) - at);
    // Opening the address is what completes the payment. The second visit must no longer report
    // success.
    EXPECT_NE(http().get(done).body.find("支付成功"), std::string::npos);
    EXPECT_EQ(http().get(done).body.find("支付成功"), std::string::npos) << "a completion settles once";
    auto paid = byAction(http().command(3, 10, "{}", token, "own-veteran").json());
    EXPECT_EQ(paid["3/10"]["suc"].toInt32(), 1);
    // 6 yuan give 60 gold, reported through the same command as a card payment.
    EXPECT_EQ(paid["3/10"]["gain"].toInt32(), 60);

    // The web card payment of a held order answers its page's address on the gateway.
    Value order = http().post("/account/get_money.php", { { "account", "own-veteran" }, { "value", "10" } }).json();
    Value web = http().post("/yeepay/toMobilepay.php", { { "extrainfo", order["CooOrderSerial"].toString() } }).json();
    EXPECT_EQ(web["data"]["url"].toString(), server().origin() + "/yeepay/mobilepay?order=" + order["CooOrderSerial"].toString());
    // Without a held order there is no page to go to, so `data` is missing altogether.
    EXPECT_FALSE(http().post("/yeepay/toMobilepay.php", { { "extrainfo", "none" } }).json().has("data"));
    // The gateway's page names a plain serial of up to 64 characters.
    for (size_t length : { 64, 65 }) {
        // 64 and 65 characters stand on either side of the limit; the longer serial must not
        // appear in the page.
        const std::string serial(length, 'a');
        const bool named = http().get("/yeepay/mobilepay?order=" + serial).body.find(serial) != std::string::npos;
        EXPECT_EQ(named, length <= 64) << length;
    }
}

TEST_F(FixtureServerWorldFiles, TheFormationOpensSlotsAndTakesIdleMembers)
{
    // In `formStates` 0 is a locked slot, 1 an open and empty one, and a larger number the role
    // standing in it. The start is a member in slot 0, slot 1 open, and the rest locked.
    write("world/players/own-tester/3/2.json", R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10010001}}]},
        "formation": {"open": 1, "formStates": [10010006, 1, 0, 0, 0, 0, 0, 0]}})");
    write("world/players/own-tester/8/1.json", R"({"roles": [{"role_id": 10010001}, {"role_id": 10010006}, {"role_id": 10010007}]})");
    // The title message belongs to the reply file of 9/2, so it is sent along when a member is
    // changed.
    write("world/players/own-tester/9/2.json", R"({"_with": [{"mod": 31, "act": 2, "data": {"id": 103, "level": 3}}]})");
    std::string token = logIn("tester", "own-tester")["token"].toString();
    auto send = [&](int mod, int act, const char* data) { return http().command(mod, act, data, token, "own-tester").json(); };
    // Gives the slots from the 9/11 message, or "none" if it was not sent, which is how a request
    // that changed nothing is recognised.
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
    // The steps share one formation. Opening slot 2 turns its 0 into 1, and opening it again
    // fails. When 10010006 moves to slot 1, slot 0 goes back to 1, open and empty. An index of
    // -0.5 would become 0 if the fraction were simply cut off, and slot 0 is open at that point,
    // so it has to be refused before it is made whole.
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
             // Before the first slot, however little.
             { 10, R"({"formationIndex":-0.5,"roleId":10010007})", -1, "none" },
             { 9, R"({"formationIndex":-1})", 0, "none" },
         }) {
        Value reply = send(9, s.act, s.data);
        ASSERT_TRUE(reply.isArray()) << s.data;
        // Act 10 has no `succ` in its reply, so for those rows only the pushed formation tells the
        // outcome.
        if (s.succ >= 0) {
            EXPECT_EQ(reply[size_t(0)]["data"]["succ"].toInt32(), s.succ) << s.data;
        }
        EXPECT_EQ(states(reply), s.pushed) << s.act << " " << s.data;
    }
    // The next entry shows the kept formation.
    Value team = http().command(3, 3, "{}", token, "own-tester").json()[2]["data"];
    EXPECT_EQ(runtime::JSON::stringify(team["formation"]["formStates"]), "[1,10010006,1,0,0,0,0,0]");

    // A member change tells the slot, then the title it earned.
    Value changed = send(9, 2, R"({"teamMember":0,"role":10010007})");
    // The reply, the changed slot and the title, in that order, so the last two are read by
    // position.
    ASSERT_EQ(changed.length(), 3u) << runtime::JSON::stringify(changed);
    EXPECT_EQ(changed[1]["act"].toInt32(), 1);
    EXPECT_EQ(changed[2]["mod"].toInt32(), 31);
    EXPECT_EQ(changed[2]["data"]["id"].toInt32(), 103);
}

TEST_F(FixtureServerWorldFiles, ThePrayersMemberStaysChangedForTheQueryAndThePrayer)
{
    std::string token = logIn("veteran", "own-veteran")["token"].toString();
    // The query and the prayer both name the member in `soulId`, so one helper reads either.
    auto soul = [&](int act, const char* data = "{}") {
        return http().command(25, act, data, token, "own-veteran").json()[size_t(0)]["data"]["soulId"].toInt32();
    };
    EXPECT_EQ(soul(1), 10010001);
    struct Step {
        const char* change;
        int soulId; // what the query and the prayer answer after it
    };
    // The choice carries over between the steps, so a refused change must answer the member of the
    // step before. The last row gives the role as a string, which is accepted like a number.
    for (const Step& s : std::vector<Step> {
             { R"({"role":10010003})", 10010003 },
             // A role the crew lacks, or none, leaves the member chosen before.
             { R"({"role":10019999})", 10010003 },
             { R"({})", 10010003 },
             { R"({"role":"10010002"})", 10010002 },
         }) {
        // The reply to the change is not looked at; only what the query and the prayer say
        // afterwards counts.
        http().command(25, 2, s.change, token, "own-veteran");
        EXPECT_EQ(soul(1), s.soulId) << s.change;
        EXPECT_EQ(soul(3), s.soulId) << s.change;
    }
    // A player without prayer files gets no reply made up for it.
    std::string other = logIn("tester", "own-tester")["token"].toString();
    // Sent with the tester's own login, so the empty list is due to the lack of files and not to a
    // missing token.
    EXPECT_EQ(http().command(25, 1, "{}", other, "own-tester").json().length(), 0u);
}

// A player starts within the level table's maxima, and the recovery times agree with them at one
// point a half hour, the first point due at `next`: the veteran through the world, the shared
// files as read.
TEST_F(FixtureServerWorldFiles, RecoveryTimesFitTheLevelTablesMaximaAtOnePointAHalfHour)
{
    // Reads from the source folder and not from the copied world, because the level table lies
    // outside the folder that is copied.
    auto read = [](const std::string& relative) {
        std::ifstream in(testing_support::sourcePath(relative));
        return runtime::JSON::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    };
    const Value rows = read("fixtures/respack/dat/Exp.json")["Player"];
    auto expectFits = [&](const Value& player, const Value& times, const std::string& who) {
        // Rows are found by the player's level as a string key. Without such a row the comparisons
        // would run against nothing, so the check stops here.
        const Value row = rows[std::to_string(player["level"].toInt32())];
        ASSERT_TRUE(row.isObject()) << who;
        auto fits = [&](const char* have, const char* most, const char* next, const char* full) {
            // The points still missing. The first arrives after `next` seconds and each further
            // one 1800 seconds later. With 3 missing and 600 seconds to the next, full recovery
            // takes 600 + 2 * 1800 = 4200 seconds. With none missing it must be 0.
            const int32_t missing = row[most].toInt32() - player[have].toInt32();
            EXPECT_GT(row[most].toInt32(), 0) << who << ": the table names no " << most;
            // The player window shows the two as "now/most": a start above the maximum reads as a fault.
            EXPECT_LE(player[have].toInt32(), row[most].toInt32()) << who << " " << have;
            EXPECT_EQ(times[full].toInt32(), missing <= 0 ? 0 : times[next].toInt32() + (missing - 1) * 1800) << who << " " << have;
        };
        // The two recovering values follow the same rule and differ only in the names of their
        // keys.
        fits("tili", "max_tili", "nextTiliInc", "tiliFullSec");
        fits("yuanqi", "max_yuanqi", "nextYizhiInc", "YizhiFullSec");
    };
    std::string token = logIn("veteran", "own-veteran")["token"].toString();
    expectFits(http().command(3, 1, "{}", token, "own-veteran").json()[size_t(0)]["data"],
        http().command(3, 14, "{}", token, "own-veteran").json()[size_t(0)]["data"], "veteran");
    // The shared record and its recovery times are read straight from their files.
    expectFits(read("fixtures/server/world/3/1.json"), read("fixtures/server/world/3/14.json"), "shared");
}

TEST_F(FixtureServerWorldFiles, AShopPurchaseTakesItsPriceAndPutsTheGoodsAskedInTheBag)
{
    // Goods at one gold, so the largest count can be paid and the gold run down a unit at a time.
    write("world/17/3/16.json", R"({"sn": 16, "count": 1, "itemid": 29990001, "price": 1})");
    std::string token = logIn("veteran", "own-veteran")["token"].toString();
    auto send = [&](int mod, int act, const std::string& data) { return http().command(mod, act, data, token, "own-veteran").json(); };
    // The entry's second message is the player record.
    ASSERT_EQ(send(3, 3, "{}")[1]["data"]["yuanbao"].toInt32(), 3000);

    struct Case {
        const char* request;
        // The reply's {sn, count, itemid}, the gold 3/4 tells and the bag's count 7/3 tells; an
        // empty reply for a refused purchase.
        int sn, count, itemid, goldLeft, inBag;
    };
    // The purchases run on one balance: 3000 less 100 is 2900, less 500 is 2400, less 999 is 1401,
    // less 28 times 50 is 1. Two units at one gold then fail, one takes the balance to 0, and the
    // next is refused. The limit of 999 is for one purchase: the bag itself goes on to 1000.
    for (const Case& c : std::vector<Case> {
             { R"({"sn":13,"count":2})", 13, 2, 24000067, 2900, 5 }, // 守护之泪, 50 each; the bag had 3
             { R"({"sn":12,"count":1})", 12, 1, 24010001, 2400, 7 }, // the horn, 500; the bag had 6
             { R"({"sn":13,"count":0})", 0, 0, 0, 0, 0 },
             { R"({"sn":13,"count":1000})", 0, 0, 0, 0, 0 },
             { R"({"sn":12,"count":5})", 0, 0, 0, 0, 0 }, // 2500 of 2400
             { R"({"sn":99,"count":1})", 0, 0, 0, 0, 0 },
             { R"({"sn":16,"count":999})", 16, 999, 29990001, 1401, 999 }, // the largest count
             { R"({"sn":13,"count":28})", 13, 28, 24000067, 1, 33 },
             { R"({"sn":16,"count":2})", 0, 0, 0, 0, 0 }, // a unit short
             { R"({"sn":16,"count":1})", 16, 1, 29990001, 0, 1000 }, // the price is the whole balance
             { R"({"sn":16,"count":1})", 0, 0, 0, 0, 0 },
         }) {
        Value list = send(17, 3, c.request);
        ASSERT_TRUE(list.isArray()) << c.request;
        // A row with goods number 0 stands for a refusal, which is an empty list and not a reply
        // with an error in it.
        if (c.sn == 0) {
            EXPECT_EQ(list.length(), 0u) << c.request << ": " << runtime::JSON::stringify(list);
            continue;
        }
        // The reply, the gold and the bag count, always in this order, so they are read by
        // position.
        ASSERT_EQ(list.length(), 3u) << c.request << ": " << runtime::JSON::stringify(list);
        const Value& bought = list[size_t(0)]["data"];
        EXPECT_EQ(bought["sn"].toInt32(), c.sn);
        EXPECT_EQ(bought["count"].toInt32(), c.count);
        EXPECT_EQ(bought["itemid"].toInt32(), c.itemid);
        EXPECT_FALSE(bought.has("price")) << "the world's price stays in the world";
        // Folds module and act into one number: 3/4 gives 304, and 7/3 below gives 703.
        EXPECT_EQ(list[1]["mod"].toInt32() * 100 + list[1]["act"].toInt32(), 304);
        EXPECT_EQ(list[1]["data"]["4"].toInt32(), c.goldLeft) << c.request;
        EXPECT_EQ(list[2]["mod"].toInt32() * 100 + list[2]["act"].toInt32(), 703);
        EXPECT_EQ(list[2]["data"]["itemid"].toInt32(), c.itemid);
        EXPECT_EQ(list[2]["data"]["quantity"].toInt32(), c.inBag) << c.request;
    }
    // The next login's player record, the bag and the horn record count what was bought.
    EXPECT_EQ(send(3, 3, "{}")[1]["data"]["yuanbao"].toInt32(), 0);
    EXPECT_EQ(fixture::world::findBy(send(7, 1, "{}")[size_t(0)]["data"]["items"], "itemid", Value(24000067))["quantity"].toInt32(), 33);
    // The horn has a record of its own besides the bag, and it must count the bought one too: 6
    // and 1.
    EXPECT_EQ(send(10, 1, "{}")[size_t(0)]["data"]["quantity"].toInt32(), 7);
}
