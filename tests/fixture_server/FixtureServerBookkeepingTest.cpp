/*
 * Signs a tester in to a fixture server over HTTP, sends game commands and checks that bag,
 * line-up, levels, purse and mail change by exactly the expected amounts. A case first writes its
 * files into a private copy of the world, then calls start(), which runs the server on that copy,
 * obtains the token and creates the crew. Commands then go through send() or data(), which need
 * that token. A reply is a list of messages, the command's own answer first and what the server
 * adds after it. Results are checked in the reply and often again in the server's own record, read
 * through state().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "WorldClient.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

using fixture::FixtureServer;
using fixture_test::WorldClient;
using runtime::Value;

namespace {

// A fresh crew of the tester in a copy of the world, so a case can give it the files it needs:
// its captain 林风 (10010001) the only member, everything else from the shared files.
class Bookkeeping : public ::testing::Test {
protected:
    // The whole tree is copied, so write() never touches the shared files. GoogleTest builds a new
    // fixture object for each case, so no case sees what another one wrote.
    Bookkeeping() { std::filesystem::copy(testing_support::sourcePath("fixtures/server"), dir.path(), std::filesystem::copy_options::recursive); }

    // The path is relative to the player's folder and follows the command numbers: "7/1.json" is
    // what command 7/1 answers from for this player.
    void write(const std::string& relative, const std::string& text) { testing_support::TempDir::write(dir / ("world/players/own-tester/" + relative), text); }

    // Kept out of the constructor so that a case can write its files before the server exists. It
    // returns void because the ASSERT macros need that.
    void start()
    {
        FixtureServer::Options o;
        o.worldRoot = dir.path();
        server = std::make_unique<FixtureServer>(o);
        http = std::make_unique<WorldClient>(*server);
        Value request = Value::newObject();
        // The body of the sign-in reply is used whole as the signature that 2/2 exchanges for a
        // token.
        request.set("signature", http->post("/account/auth.php", { { "param1", "tester" }, { "param2", "tester-pass" }, { "param3", "0" } }).body);
        // The token argument is empty here because this very command issues the token; send()
        // passes it from then on.
        token = http->command(2, 2, runtime::JSON::stringify(request), "", "own-tester").json()[size_t(0)]["data"]["token"].toString();
        ASSERT_FALSE(token.empty());
        // The crew must exist before a case begins: its captain takes slot 0 and its name appears
        // in battle reports.
        Value created = send(2, 4, R"({"role_id":10010001,"name":"试航号","invid":""})");
        ASSERT_EQ(created[size_t(0)]["data"]["result"].toInt32(), 2001);
    }
    Value send(int mod, int act, const std::string& data = "{}") { return http->command(mod, act, data, token, "own-tester").json(); }
    // Keeps only the payload of the first message. An empty list, as some refused commands give,
    // becomes an undefined Value instead of an index past the end.
    Value data(int mod, int act, const std::string& request = "{}")
    {
        Value list = send(mod, act, request);
        return list.length() > 0 ? list[size_t(0)]["data"] : Value();
    }
    // Reads what the server holds, by open id and without a token, so a check does not rest on the
    // reply of the command under test.
    Value state() { return http->get("/fixture/state?open_id=own-tester").json(); }
    // The messages after the reply's own, "mod/act".
    static std::vector<std::string> after(const Value& list)
    {
        std::vector<std::string> out;
        // Starts at 1 because message 0 is the command's own answer.
        for (size_t i = 1; i < list.length(); ++i)
            out.push_back(list[i]["mod"].toString() + "/" + list[i]["act"].toString());
        return out;
    }
    // Gives the payload of the first match. An absent message comes back undefined, while one sent
    // with an empty payload comes back null; the purse case relies on that difference.
    static Value message(const Value& list, int mod, int act)
    {
        for (size_t i = 0; i < list.length(); ++i) {
            if (list[i]["mod"].toInt32() == mod && list[i]["act"].toInt32() == act)
                return list[i]["data"];
        }
        return Value();
    }
    // "slot:role" of each line-up member, in slot order.
    std::string lineup()
    {
        Value slots = state()["lineup"];
        std::string out;
        // The outer loop runs over the slots, so the text is in slot order however the state lists
        // them. Two members in one slot would both be printed and fail the comparison.
        for (int pos = 0; pos < 8; ++pos) {
            for (size_t i = 0; i < slots.length(); ++i) {
                if (slots[i]["pos"].toInt32() == pos)
                    out += (out.empty() ? "" : " ") + std::to_string(pos) + ":" + slots[i]["roleId"].toString();
            }
        }
        return out;
    }

    // Members are destroyed in reverse order: the client goes before the server it was built on,
    // and the server before the folder it reads.
    testing_support::TempDir dir;
    std::unique_ptr<FixtureServer> server;
    std::unique_ptr<WorldClient> http;
    std::string token;
};

}

TEST_F(Bookkeeping, AStackUsedUpLeavesTheBagAndAShortStackSpendsNothing)
{
    write("7/1.json", R"({"items":[{"itemid":25010004,"quantity":2},{"itemid":25010005,"quantity":1},{"itemid":24000081,"quantity":3}]})");
    write("7/5.json", R"({"roleId":10010001,"expAdd":10,"oldLevel":0,"curLevel":0})");
    start();
    // Writes the bag as 7/1 tells it, for example "25010004x2 24000081x3", so a stack left behind
    // with a count of 0 would show as "x0".
    auto bag = [&] {
        std::string out;
        Value items = data(7, 1)["items"];
        for (size_t i = 0; i < items.length(); ++i)
            out += (out.empty() ? "" : " ") + items[i]["itemid"].toString() + "x" + items[i]["quantity"].toString();
        return out;
    };
    struct Step {
        int act;
        const char* request;
        // The count 7/3 tells, or -1 when nothing is spent.
        int told;
        const char* bag;
    };
    // The rows share one bag and must run in this order: the bag a row expects is what the next
    // one starts from. The second row repeats the first to show that an item already gone is not
    // spent again.
    for (const Step& s : std::vector<Step> {
             // The last one of a stack: the stack goes.
             { 2, R"({"itemid":25010005,"data":null})", 0, "25010004x2 24000081x3" },
             { 2, R"({"itemid":25010005,"data":null})", -1, "25010004x2 24000081x3" },
             // One of two: one stays.
             { 2, R"({"itemid":25010004,"data":null})", 1, "25010004x1 24000081x3" },
             // Cards: one more than held spends none; exactly what is held spends the stack.
             { 5, R"({"itemid":24000081,"roleid":10010001,"num":4})", -1, "25010004x1 24000081x3" },
             { 5, R"({"itemid":24000081,"roleid":10010001,"num":3})", 0, "25010004x1" },
         }) {
        Value list = send(7, s.act, s.request);
        Value told = message(list, 7, 3);
        // Absence is tested separately because a count of 0 is a real message, the one that tells
        // of a stack used up.
        if (s.told < 0)
            EXPECT_TRUE(told.isUndefined()) << s.request;
        else
            EXPECT_EQ(told["quantity"].toInt32(), s.told) << s.request;
        EXPECT_EQ(bag(), s.bag) << s.request;
    }
    // The state maps item id to count. A stack used up has no key at all, rather than a key
    // holding 0.
    Value held = state()["bag"];
    EXPECT_EQ(held["25010004"].toInt32(), 1);
    EXPECT_FALSE(held.has("25010005"));
    EXPECT_FALSE(held.has("24000081"));
}

TEST_F(Bookkeeping, ARecruitJoinsTheCrewAndAMoveUpdatesBothSlots)
{
    start();
    EXPECT_EQ(lineup(), "0:10010001") << "the captain chosen at creation, alone";
    EXPECT_EQ(data(8, 1)["roles"].length(), 1u);

    // The shared recruit is 韩月 (10010006): the role bag follows the reply.
    Value recruited = send(17, 1, R"({"type":1})");
    // Exactly one message may follow the reply, so an extra push would fail here as well.
    ASSERT_EQ(after(recruited), (std::vector<std::string> { "8/1" }));
    EXPECT_EQ(message(recruited, 8, 1)["roles"].length(), 2u);
    // A soul recruit recruits the soul's member, not the file's.
    Value soul = data(8, 5, R"({"soul_id":11010003})");
    EXPECT_EQ(soul["soul_id"].toInt32(), 11010003);
    EXPECT_EQ(soul["role"]["role_id"].toInt32(), 10010003);
    EXPECT_EQ(send(8, 5, R"({"soul_id":11010003})").length(), 0u) << "an owned member is not recruited twice";
    // Captain, recruit and soul member make three; the refused second soul recruit has added
    // nothing.
    EXPECT_EQ(data(8, 1)["roles"].length(), 3u);

    struct Step {
        const char* request;
        // "slot:role" of each 9/1 the move sends.
        std::vector<std::string> told;
        const char* lineup;
    };
    // Each row starts from the line-up the row before it left. In the third, 10010006 goes from
    // slot 1 to slot 0, so 10010001 takes slot 1; the slot left behind is told first, then the
    // slot asked for. A move into the member's own slot still sends one 9/1.
    for (const Step& s : std::vector<Step> {
             { R"({"teamMember":1,"role":10010006})", { "1:10010006" }, "0:10010001 1:10010006" },
             { R"({"teamMember":2,"role":10010003})", { "2:10010003" }, "0:10010001 1:10010006 2:10010003" },
             // Into a held slot: the two change places, and both slots are told.
             { R"({"teamMember":0,"role":10010006})", { "1:10010001", "0:10010006" }, "0:10010006 1:10010001 2:10010003" },
             // Into an empty slot: the slot it left is empty.
             { R"({"teamMember":3,"role":10010003})", { "3:10010003" }, "0:10010006 1:10010001 3:10010003" },
             // Into its own slot: nothing moves.
             { R"({"teamMember":3,"role":10010003})", { "3:10010003" }, "0:10010006 1:10010001 3:10010003" },
             // A member not owned: nothing.
             { R"({"teamMember":2,"role":10010002})", {}, "0:10010006 1:10010001 3:10010003" },
         }) {
        Value list = send(9, 2, s.request);
        std::vector<std::string> told;
        // Looks through the whole list from index 0, unlike after(), since a 9/1 counts wherever
        // it stands. The order of the messages is compared too.
        for (size_t i = 0; i < list.length(); ++i) {
            if (list[i]["mod"].toInt32() == 9 && list[i]["act"].toInt32() == 1)
                told.push_back(list[i]["data"]["teamMember"].toString() + ":" + list[i]["data"]["role"]["role_id"].toString());
        }
        EXPECT_EQ(told, s.told) << s.request;
        EXPECT_EQ(lineup(), s.lineup) << s.request;
    }
    // The next entry shows the same line-up.
    Value team = message(send(3, 3), 3, 2)["team"]["members"];
    // Slots 0, 1 and 3 are held, so three entries mean that the empty slot 2 is not listed as a
    // member.
    EXPECT_EQ(team.length(), 3u);
}

TEST_F(Bookkeeping, ALevelReachedGivesThatLevelsPrizeAndOneShortGivesNothing)
{
    // Level 1 needs 100 experience (prestige); level 2 gives 20 gold and 2000 silver, level 3 30
    // and 3000. A member at level 1 needs 50.
    write("4/4/by.json", R"({"field": "mission"})");
    // Writes the battle for one mission. Its role numbers, team name and member name are not the
    // crew's, so the report can only show the captain if the server puts the line-up in. Role 2
    // has no counterpart in a crew of one, and its 5 experience must disappear.
    auto fight = [&](int mission, int weiwang, int exp) {
        write("4/4/" + std::to_string(mission) + ".json",
            R"({"_list": [{"mod": 11, "act": 0, "data": {"type": 1, "result": {"winner": 1, "members": [{"role": 1, "rounds": 1}]},
                "reward": {"weiwang": )"
                + std::to_string(weiwang) + R"(, "meso": 0, "exp": 0}, "expGains": [{"role": 1, "exp": )" + std::to_string(exp)
                + R"(}, {"role": 2, "exp": 5}],
                "rounds": [{"team1": {"name": "x", "members": [{"face": 9, "name": "凯瑟琳", "hp": 10}]}, "team2": {"name": "y", "members": []}, "fight": []}]}}]})");
    };
    // The amounts sit on the edges: 99 of 100 for the crew and 49 of 50 for the member fall one
    // short, the second fight adds the missing 1 to both, and the third goes well past the next
    // need.
    fight(1, 99, 49);
    fight(2, 1, 1);
    fight(3, 500, 0);
    start();

    Value shortOfIt = send(4, 4, R"({"chapter":1,"mission":1})");
    Value report = message(shortOfIt, 11, 0);
    EXPECT_EQ(report["rounds"][size_t(0)]["team1"]["members"][size_t(0)]["name"].toString(), "林风") << "the line-up fights";
    EXPECT_EQ(report["rounds"][size_t(0)]["team1"]["name"].toString(), "试航号");
    ASSERT_EQ(report["expGains"].length(), 1u) << "only the member who fought gains";
    EXPECT_EQ(report["expGains"][size_t(0)]["role"].toInt32(), 10010001);
    EXPECT_EQ(report["expGains"][size_t(0)]["level_after"].toInt32(), 1);
    EXPECT_EQ(report["result"]["members"][size_t(0)]["role"].toInt32(), 10010001);
    // In a 3/4 update, key "2" is the experience, "4" the gold, "5" the silver and "7" the level.
    // A level or gold that did not change is left out, not repeated.
    Value update = message(shortOfIt, 3, 4);
    EXPECT_EQ(update["2"].toInt32(), 99);
    EXPECT_FALSE(update.has("7")) << "no level";
    EXPECT_FALSE(update.has("4")) << "no gold";
    Value now = state();
    EXPECT_EQ(now["level"].toInt32(), 1);
    EXPECT_EQ(now["exp"].toInt32(), 99);
    EXPECT_EQ(now["gold"].toInt32(), 500);
    EXPECT_EQ(now["silver"].toInt32(), 20000);
    EXPECT_EQ(now["lineup"][size_t(0)]["level"].toInt32(), 1);

    // 99 + 1 = 100 meets the need exactly, so level 2 begins with 0 experience. The prize is added
    // to the purse: 500 + 20 = 520 gold and 20000 + 2000 = 22000 silver.
    Value reached = send(4, 4, R"({"chapter":1,"mission":2})");
    EXPECT_EQ(message(reached, 11, 0)["expGains"][size_t(0)]["level_after"].toInt32(), 2);
    update = message(reached, 3, 4);
    EXPECT_EQ(update["7"].toInt32(), 2);
    EXPECT_EQ(update["4"].toInt32(), 520);
    EXPECT_EQ(update["5"].toInt32(), 22000);
    EXPECT_EQ(update["2"].toInt32(), 0);
    now = state();
    EXPECT_EQ(now["level"].toInt32(), 2);
    EXPECT_EQ(now["gold"].toInt32(), 520);
    EXPECT_EQ(now["silver"].toInt32(), 22000);
    EXPECT_EQ(now["lineup"][size_t(0)]["level"].toInt32(), 2);
    EXPECT_EQ(message(send(3, 1), 3, 1)["level"].toInt32(), 2) << "the record the client asks for again";

    // 500 from level 2 (400 needed) reaches 3 with 100 over: level 3's prize only.
    update = message(send(4, 4, R"({"chapter":1,"mission":3})"), 3, 4);
    EXPECT_EQ(update["7"].toInt32(), 3);
    EXPECT_EQ(update["4"].toInt32(), 550);
    EXPECT_EQ(update["5"].toInt32(), 25000);
    EXPECT_EQ(update["2"].toInt32(), 100);
}

TEST_F(Bookkeeping, ASpendLargerThanThePurseIsRefusedAndChangesNothing)
{
    // eq-3 (an aptitude-2 weapon at 1) costs 5 x 6 = 30 silver, then 10 x 6 = 60 at 2. 青贝 costs 50 of the currency.
    write("3/1.json", R"({"_merge": {"yinbi": 30, "level": 5}})");
    write("32/3.json", R"({"soul": 50})");
    start();
    // Looks the item up by uid in a new 5/1 reply, so it reads what the server kept. -1 means the
    // item is gone and cannot pass for the expected strength.
    auto strength = [&] {
        Value equips = data(5, 1)["equips"];
        for (size_t i = 0; i < equips.length(); ++i) {
            if (equips[i]["uid"].toString() == "eq-3")
                return equips[i]["strength"].toInt32();
        }
        return -1;
    };
    const std::string eq3 = R"({"teamMember":-1,"memberPos":0,"uid":"eq-3"})";

    // Exactly the purse: paid, down to nothing.
    Value paid = send(5, 2, eq3);
    EXPECT_EQ(message(paid, 5, 2)["strength"].toInt32(), 2);
    EXPECT_EQ(message(paid, 3, 4)["5"].toInt32(), 0);
    // More than the purse: refused, no update, the item and the purse as they were.
    Value refused = send(5, 2, eq3);
    // The refusal still answers 5/2, with null as its payload, but no 3/4 is sent since the purse
    // did not change.
    EXPECT_TRUE(message(refused, 5, 2).isNull());
    EXPECT_TRUE(message(refused, 3, 4).isUndefined());
    EXPECT_EQ(strength(), 2);
    EXPECT_EQ(state()["silver"].toInt32(), 0);

    // 50 - 50 leaves 0, so the same request again cannot be paid. That refusal is an empty list,
    // not a null payload as for 5/2.
    Value shell = data(32, 4, R"({"itemid":26000001})");
    EXPECT_EQ(shell["soul"].toInt32(), 0);
    EXPECT_EQ(shell["spirit"]["itemid"].toInt32(), 26000001) << "the shell asked for";
    EXPECT_EQ(send(32, 4, R"({"itemid":26000001})").length(), 0u) << "nothing left to pay with";
    EXPECT_EQ(data(32, 3)["soul"].toInt32(), 0);
    EXPECT_EQ(data(32, 1)["spirits"].length(), 1u);

    // Gold: goods 11 cost 10; 500 buys 50 and not 51.
    EXPECT_EQ(send(17, 3, R"({"sn":11,"count":51})").length(), 0u);
    EXPECT_EQ(state()["gold"].toInt32(), 500);
    EXPECT_EQ(message(send(17, 3, R"({"sn":11,"count":50})"), 3, 4)["4"].toInt32(), 0);
}

TEST_F(Bookkeeping, AClaimTakesOnlyItsSendersUnclaimedSystemMail)
{
    // Each of the first four mails misses by one thing: a by type, b by player, c by server, d by
    // being claimed already. Only e and f fit the claims below.
    write("15/1.json", R"({"mails": [
        {"type": 5, "serverid": 1, "playerid": 7, "name": "a", "content": "", "time": 1, "status": 1},
        {"type": 4, "serverid": 1, "playerid": 8, "name": "b", "content": "", "time": 2, "status": 1},
        {"type": 4, "serverid": 2, "playerid": 7, "name": "c", "content": "", "time": 3, "status": 1},
        {"type": 4, "serverid": 1, "playerid": 7, "name": "d", "content": "", "time": 4, "status": 2},
        {"type": 4, "serverid": 1, "playerid": 7, "name": "e", "content": "", "time": 5, "status": 1},
        {"type": 4, "serverid": 1, "playerid": 7, "name": "f", "content": "", "time": 6, "status": 1}]})");
    start();
    // One digit for each mail in file order, so the position tells which mail changed. Before any
    // claim the text would be "111211", d being the 2.
    auto statuses = [&] {
        std::string out;
        Value mails = data(15, 1)["mails"];
        for (size_t i = 0; i < mails.length(); ++i)
            out += mails[i]["status"].toString();
        return out;
    };
    data(15, 5, R"({"serverid":1,"playerid":7})");
    EXPECT_EQ(statuses(), "111221") << "the first unclaimed system mail of that sender, only";
    data(15, 5, R"({"serverid":1,"playerid":7})");
    EXPECT_EQ(statuses(), "111222");
    data(15, 5, R"({"serverid":1,"playerid":7})");
    EXPECT_EQ(statuses(), "111222") << "nothing left to claim";
}
