/*
 * Checks that the world boss, the cultivation and the dungeon commands leave a state that later
 * commands see. The boss and cultivation suites send a command that changes something and then a
 * separate one that reads it back, so a change that lived only in the first reply would fail. The
 * dungeon suite signs in a second player beside the veteran and picks the token by session name.
 * Replies are lists of messages, and small lookup helpers find an entry by its ids or name
 * wherever it stands.
 */
#include <gtest/gtest.h>

#include "WorldClient.h"
#include "fixture_server/VeteranWorld.h"

using runtime::Value;

namespace {

// The world boss as the world keeps it for the veteran: an attack's state is what 27/2 answers
// after it, and each attack starts from the last.
class WorldBossWorld : public fixture_test::VeteranWorld {
protected:
    Value all(int act) { return http.command(27, act, "{}", token, "own-veteran").json(); }
    // Returns the data of the first message with this mod and act, or a default Value when the
    // list has none.
    static Value message(const Value& list, int mod, int act)
    {
        for (size_t i = 0; i < list.length(); ++i) {
            if (list[i]["mod"].toInt32() == mod && list[i]["act"].toInt32() == act)
                return list[i]["data"];
        }
        return Value();
    }
    // Gives -1 for a name that is not ranked, so a missing entry fails the comparison and does not
    // read as zero damage.
    static int damageOf(const Value& ranking, const std::string& name)
    {
        const Value& ranks = ranking["ranks"];
        for (size_t i = 0; i < ranks.length(); ++i) {
            if (ranks[i]["name"].toString() == name)
                return ranks[i]["damage"].toInt32();
        }
        return -1;
    }
};

}

TEST_F(WorldBossWorld, TheStateAfterAnAttackIsWhatTheBossAnswersAndTheNextAttackStartsFromIt)
{
    Value before = all(2);
    EXPECT_EQ(message(before, 27, 2)["bossCurHp"].toInt32(), 64000) << "the file's state before any attack";

    struct Step {
        int hp, total, count;
    };
    // The attack's ticker names a damage of 3100.
    const Step steps[] = { { 60900, 15100, 4 }, { 57800, 18200, 5 } };
    // Each attack takes 3100: 64000 - 3100 = 60900, then 60900 - 3100 = 57800, while the total
    // goes from 15100 to 18200 and the count from 4 to 5. If the second attack started from the
    // file's state again, it would end at 60900 and fail the second row.
    for (const Step& step : steps) {
        Value attack = all(3);
        Value after = message(attack, 27, 2);
        EXPECT_EQ(after["bossCurHp"].toInt32(), step.hp);
        EXPECT_EQ(after["totalDamage"].toInt32(), step.total);
        EXPECT_EQ(after["count"].toInt32(), step.count);
        // One attack reply carries the new hp in both 27/2 and 27/4, and the veteran's total in
        // both 27/2 and the ranking of 27/9; the copies must agree.
        EXPECT_EQ(message(attack, 27, 4)["hp"].toInt32(), step.hp);
        EXPECT_EQ(damageOf(message(attack, 27, 9), "老船长"), step.total);

        Value asked = all(2);
        Value state = message(asked, 27, 2);
        EXPECT_EQ(state["bossCurHp"].toInt32(), step.hp) << "27/2 answers what the attack left";
        EXPECT_EQ(state["totalDamage"].toInt32(), step.total);
        EXPECT_EQ(state["count"].toInt32(), step.count);
        // Attacks lower the current hp and leave the maximum alone.
        EXPECT_EQ(state["bossMaxHp"].toInt32(), 100000);
        EXPECT_EQ(damageOf(message(asked, 27, 9), "老船长"), step.total);
    }
}

namespace {

// The veteran's cultivation as the world keeps it: what a break-through or a realm practice
// spent and changed is what the role bag lists after it.
class CultivationWorld : public fixture_test::VeteranWorld {
protected:
    Value bag() { return http.command(8, 1, "{}", token, "own-veteran").json()[size_t(0)]["data"]; }
    // Gives -1 for an id the bag does not list, which keeps it apart from a listed count of 0.
    static int souls(const Value& bag, int id)
    {
        for (size_t i = 0; i < bag["souls"].length(); ++i) {
            if (bag["souls"][i]["id"].toInt32() == id)
                return bag["souls"][i]["count"].toInt32();
        }
        return -1;
    }
    // Gives a default Value when no role in the bag has this id.
    static Value role(const Value& bag, int id)
    {
        for (size_t i = 0; i < bag["roles"].length(); ++i) {
            if (bag["roles"][i]["role_id"].toInt32() == id)
                return bag["roles"][i];
        }
        return Value();
    }
};

}

TEST_F(CultivationWorld, TheRoleBagListsTheSoulsAndLayersTheCultivationLeft)
{
    Value start = bag();
    EXPECT_EQ(souls(start, 11010001), 30);
    EXPECT_EQ(souls(start, 11010002), 99);
    EXPECT_EQ(role(start, 10010001)["cengci"].toInt32(), 0);

    // The reply is ignored on purpose of the check: only the bag asked for afterwards counts. Soul
    // 11010001 falls from 30 to 10 there, so this step costs 20.
    http.command(8, 8, R"({"role_id":10010001})", token, "own-veteran");
    Value broken = bag();
    EXPECT_EQ(souls(broken, 11010001), 10) << "the break-through's souls are spent";
    EXPECT_EQ(role(broken, 10010001)["cengci"].toInt32(), 1);
    EXPECT_EQ(role(broken, 10010001)["total_attr"]["hp"].toInt32(), 7800);
    EXPECT_EQ(souls(broken, 11010002), 99) << "other souls stay";
    // The role is changed where it stands; none is added or dropped.
    EXPECT_EQ(broken["roles"].length(), start["roles"].length());

    // Uses the other soul, 99 to 98. The last check of the test expects 11010001 at the 10 which
    // 8/8 left, so this step has to follow that one.
    http.command(8, 20, R"({"role_id":10010001})", token, "own-veteran");
    Value practised = bag();
    EXPECT_EQ(souls(practised, 11010002), 98);
    EXPECT_EQ(role(practised, 10010001)["realm_Num"].toInt32(), 6);
    EXPECT_EQ(souls(practised, 11010001), 10);
}

namespace {

// A player without dungeon files of its own: the shared ones answer, and a fight of any
// mission plays the shared dungeon fight with that mission's result.
class TesterWorld : public fixture_test::VeteranWorld {
protected:
    // The base set-up comes first and fills token with the veteran's; the tester's goes into its
    // own field, so both players stay usable side by side.
    void SetUp() override
    {
        VeteranWorld::SetUp();
        // The body is kept as raw text, because the game login sends it on unparsed as its
        // signature.
        std::string signature = http.post("/account/auth.php", { { "param1", "tester" }, { "param2", "tester-pass" }, { "param3", "0" } }).body;
        http.post("/account/recent_login.php", { { "openid", "own-tester" }, { "server_id", "1" } });
        Value login = Value::newObject();
        login.set("signature", signature);
        testerToken = http.command(2, 2, runtime::JSON::stringify(login), "", "own-tester").json()[size_t(0)]["data"]["token"].toString();
    }
    Value all(int act, const std::string& request, const std::string& as)
    {
        // Token and session have to name the same player. Any session name other than own-tester
        // goes out with the veteran's token.
        return http.command(99, act, request, as == "own-tester" ? testerToken : token, as).json();
    }
    std::string testerToken;
};

}

TEST_F(TesterWorld, EveryPlayerHasTheDungeonsAndFightsAnyMission)
{
    Value list = all(1, "{}", "own-tester");
    ASSERT_EQ(list.length(), 1u) << runtime::JSON::stringify(list);
    Value fbs = list[size_t(0)]["data"]["fbs"];
    ASSERT_EQ(fbs.length(), 6u);
    EXPECT_TRUE(fbs[size_t(0)]["a"].toBoolean()) << "the first dungeon is open";
    Value chapters = all(2, R"({"id":1})", "own-tester")[size_t(0)]["data"]["chapters"];
    ASSERT_EQ(chapters.length(), 1u);
    EXPECT_EQ(chapters[size_t(0)]["missions"].length(), 1u);

    struct Case {
        const char* as;
        int mission;
    };
    // The rows cover a player without own files, the veteran, and a mission other than 0. The last
    // one shows that the reply names the mission that was asked for: its request reads
    // {"chapter":1,"mission":2}.
    for (const Case& c : { Case { "own-tester", 0 }, Case { "own-veteran", 0 }, Case { "own-veteran", 2 } }) {
        Value fight = all(3, R"({"chapter":1,"mission":)" + std::to_string(c.mission) + "}", c.as);
        // The report's silver follows as the player's update.
        ASSERT_EQ(fight.length(), 3u) << c.as << " " << runtime::JSON::stringify(fight);
        EXPECT_EQ(fight[2]["mod"].toInt32(), 3);
        EXPECT_EQ(fight[2]["act"].toInt32(), 4);
        EXPECT_TRUE(fight[2]["data"]["5"].isNumber());
        // The request is 99/3 but its first message is 99/4; the message of mod 11 comes second
        // and the 3/4 update last, so the indexes used here depend on that order.
        EXPECT_EQ(fight[size_t(0)]["mod"].toInt32(), 99);
        EXPECT_EQ(fight[size_t(0)]["act"].toInt32(), 4);
        EXPECT_EQ(fight[size_t(0)]["data"]["mission"].toInt32(), c.mission) << c.as;
        EXPECT_EQ(fight[size_t(0)]["data"]["chapter"].toInt32(), 1);
        EXPECT_EQ(fight[size_t(1)]["mod"].toInt32(), 11);
        EXPECT_TRUE(fight[size_t(1)]["data"].isObject());
    }
    // The veteran's own list still answers it.
    EXPECT_FALSE(all(1, "{}", "own-veteran")[size_t(0)]["data"]["fbs"][size_t(0)]["free"].toBoolean());
}
