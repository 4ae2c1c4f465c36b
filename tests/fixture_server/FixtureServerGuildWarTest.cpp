/*
 * Walks the veteran's guild through a stage challenge on a fixture server: signing up, buying
 * buffs, ordering members, handing out chests and claiming the prize. Act 29 with a phase number
 * moves the challenge along, and what the later commands allow depends on the phase reached. One
 * helper returns the first message's data after checking its act, another returns the text of a
 * refusal. Every command takes effect even when only its refusal text is looked at, so the order
 * of the lines in a case is part of what it tests.
 */
#include <gtest/gtest.h>

#include "World.h"
#include "WorldClient.h"
#include "fixture_server/VeteranWorld.h"
#include "support/GameServerFixture.h"

using fixture::FixtureServer;
using fixture_test::WorldClient;
using runtime::Value;

namespace {

// The veteran's stage challenge as the world keeps it, signed in on server 1.
class GuildWarWorld : public fixture_test::VeteranWorld {
protected:
    Value all(int act, const std::string& request = "{}", const std::string& as = "own-veteran")
    {
        return http.command(34, act, request, token, as).json();
    }
    // The one message's data, checked to come under `act`.
    Value one(int act, const std::string& request, int replyAct)
    {
        // More than one message is allowed, but the first must come from module 34, so a refusal
        // under module 10 fails here. The reply's act is given separately because it often differs
        // from the one sent.
        Value list = all(act, request);
        EXPECT_GE(list.length(), 1u) << runtime::JSON::stringify(list);
        EXPECT_EQ(list[size_t(0)]["mod"].toInt32(), 34) << runtime::JSON::stringify(list);
        EXPECT_EQ(list[size_t(0)]["act"].toInt32(), replyAct) << runtime::JSON::stringify(list);
        return list[size_t(0)]["data"];
    }
    // The refusal's reason, or "" when the action was not refused.
    std::string refusal(int act, const std::string& request = "{}")
    {
        // Anything but a lone module 10 message yields "". Comparing with "" therefore sends the
        // command for real and checks that it went through.
        Value list = all(act, request);
        if (list.length() != 1 || list[size_t(0)]["mod"].toInt32() != 10)
            return "";
        return list[size_t(0)]["data"]["message"].toString();
    }
    // Sets the phase and picks the act to expect: below 5 the join status under 37, from 5 on the
    // prize status under 36.
    Value phase(int n) { return one(29, R"({"phase":)" + std::to_string(n) + "}", n >= 5 ? 36 : 37); }

};

}

TEST_F(GuildWarWorld, PhasesAnswerTheJoinOrThePrizeStatus)
{
    // Without a phase in the request nothing moves; the current state is reported, here 0 for not
    // signed up.
    Value open = one(29, "{}", 37);
    EXPECT_EQ(open["status"].toInt32(), 0);
    EXPECT_EQ(open["attrs"].length(), 4u);
    EXPECT_EQ(open["events"].length(), 2u);
    struct Case {
        int phase, status, time;
    };
    for (auto c : { Case { 1, 1, 0 }, Case { 2, 2, 0 }, Case { 3, 3, 125 }, Case { 4, 4, 12 } }) {
        Value join = phase(c.phase);
        EXPECT_EQ(join["status"].toInt32(), c.status) << c.phase;
        EXPECT_EQ(join["time"].toInt32(), c.time) << c.phase;
    }
    Value claim = phase(5);
    EXPECT_EQ(claim["prizeGained"].toInt32(), 0);
    EXPECT_EQ(claim["round"].toInt32(), 3);
    EXPECT_EQ(claim["time"].toInt32(), 12);
    EXPECT_EQ(phase(6)["prizeGained"].toInt32(), 1);
    // A phase outside the challenge's changes nothing.
    EXPECT_EQ(one(29, R"({"phase":9})", 36)["prizeGained"].toInt32(), 1);
}

TEST_F(GuildWarWorld, SigningUpOpensTheBuffsWhichSpendTokensWithinTheCap)
{
    Value ling = one(30, "{}", 38);
    EXPECT_EQ(ling["hp"].toInt32(), 0);
    EXPECT_EQ(ling["events"][size_t(0)]["type"].toInt32(), 3);
    // The first sign-up moved the status from 0 to 1, and a second one finds the time for it over.
    EXPECT_EQ(refusal(30), "不在报名时间");
    EXPECT_EQ(one(29, "{}", 37)["status"].toInt32(), 1);

    // The four numbers are totals wanted, not additions. From nothing, 1 + 0 + 2 + 0 costs 3
    // tokens, which leaves 27 in the bag and puts 3 in the event.
    Value list = all(34, R"({"atk":1,"def":0,"hp":2,"mp":0})");
    ASSERT_EQ(list.length(), 2u) << runtime::JSON::stringify(list);
    // The bag's update comes first: the buff record rebuilds a panel that reads the bag.
    EXPECT_EQ(list[size_t(0)]["mod"].toInt32(), 7);
    EXPECT_EQ(list[size_t(0)]["act"].toInt32(), 3);
    EXPECT_EQ(list[size_t(0)]["data"]["itemid"].toInt32(), 24000074);
    EXPECT_EQ(list[size_t(0)]["data"]["quantity"].toInt32(), 27);
    EXPECT_EQ(list[size_t(1)]["act"].toInt32(), 38);
    EXPECT_EQ(list[size_t(1)]["data"]["hp"].toInt32(), 2);
    EXPECT_EQ(list[size_t(1)]["data"]["events"][size_t(0)]["type"].toInt32(), 4);
    EXPECT_EQ(list[size_t(1)]["data"]["events"][size_t(0)]["value"].toInt32(), 3);

    // Lowering a total is refused: hp already stands at 2.
    EXPECT_EQ(refusal(34, R"({"atk":1,"def":0,"hp":1,"mp":0})"), "参战令不能收回");
    // 10 + 9 + 2 makes 21, one above the cap.
    EXPECT_EQ(refusal(34, R"({"atk":10,"def":9,"hp":2,"mp":0})"), "已达上限，不能在使用参战令了!");
    Value join = one(29, "{}", 37);
    // The join record orders its values differently from the request: hp comes first, then atk.
    EXPECT_EQ(join["attrs"][size_t(0)].toInt32(), 2);
    EXPECT_EQ(join["attrs"][size_t(1)].toInt32(), 1);
    // The cap of 20 itself is reached, paying only the rise of 17.
    Value full = all(34, R"({"atk":10,"def":8,"hp":2,"mp":0})");
    // The totals go from 3 to 20, so 17 tokens are paid and 27 becomes 10.
    ASSERT_EQ(full.length(), 2u) << runtime::JSON::stringify(full);
    EXPECT_EQ(full[size_t(0)]["data"]["quantity"].toInt32(), 10);
    EXPECT_EQ(full[size_t(1)]["data"]["def"].toInt32(), 8);
    EXPECT_EQ(refusal(34, R"({"atk":10,"def":8,"hp":2,"mp":1})"), "已达上限，不能在使用参战令了!");
    // The same totals again pay nothing and leave the bag untold.
    Value same = all(34, R"({"atk":10,"def":8,"hp":2,"mp":0})");
    ASSERT_EQ(same.length(), 1u) << runtime::JSON::stringify(same);
    EXPECT_EQ(same[size_t(0)]["act"].toInt32(), 38);
    phase(2);
    // This request would also lower atk, yet the phase is what gets named, so the phase is checked
    // first.
    EXPECT_EQ(refusal(34, R"({"atk":1,"def":0,"hp":3,"mp":0})"), "现在不能使用参战令");
}

TEST_F(GuildWarWorld, TheLeaderOrdersTheMembersAndHandsOutChestsWithinTheCount)
{
    Value members = one(39, "{}", 39)["members"];
    ASSERT_EQ(members.length(), 5u);
    EXPECT_EQ(members[size_t(0)]["face"].toInt32(), 10001);
    EXPECT_EQ(members[size_t(4)]["face"].toInt32(), 10005);
    // One name for five members is not an order of them.
    EXPECT_EQ(refusal(40, R"({"guid_list":["1:2002"]})"), "成员顺序不对");
    // Each entry is the server id, a colon and the player id.
    all(40, R"({"guid_list":["1:2006","1:2002","1:2003","1:2005","1:2001"]})");
    Value ordered = one(39, "{}", 39)["members"];
    EXPECT_EQ(ordered[size_t(0)]["player_id"].toInt32(), 2006);
    EXPECT_EQ(ordered[size_t(4)]["player_id"].toInt32(), 2001);

    EXPECT_EQ(one(41, "{}", 41)["warPrizeCount"].toInt32(), 5);
    // Six of the five chests held; the count must stay at 5 for the next steps.
    EXPECT_EQ(refusal(35, R"({"serverId":1,"playerId":2004,"num":6})"), "宝箱数量不足");
    EXPECT_EQ(refusal(35, R"({"serverId":1,"playerId":999,"num":1})"), "没有这个成员");
    EXPECT_EQ(refusal(35, R"({"serverId":1,"playerId":2004,"num":3})"), "");
    EXPECT_EQ(one(41, "{}", 41)["warPrizeCount"].toInt32(), 2);
    // The newest event comes first: the three chests just given.
    Value events = one(42, "{}", 42)["events"];
    ASSERT_EQ(events.length(), 2u);
    EXPECT_EQ(events[size_t(0)]["memberName"].toString(), "灯塔");
    EXPECT_EQ(events[size_t(0)]["value"].toInt32(), 3);
    EXPECT_EQ(events[size_t(0)]["type"].toInt32(), 8);
    // None, all that are left, and then one more.
    EXPECT_EQ(refusal(35, R"({"serverId":1,"playerId":2004,"num":0})"), "宝箱数量不足");
    EXPECT_EQ(refusal(35, R"({"serverId":1,"playerId":2004,"num":2})"), "");
    EXPECT_EQ(one(41, "{}", 41)["warPrizeCount"].toInt32(), 0);
    EXPECT_EQ(refusal(35, R"({"serverId":1,"playerId":2004,"num":1})"), "宝箱数量不足");
    // Two hand-outs went through, so the single event of the start became three; the refusals
    // added none.
    EXPECT_EQ(one(42, "{}", 42)["events"].length(), 3u);
}

// Once the veteran has passed the lead and is a plain member, ordering the members and handing
// out chests are refused and change nothing.
TEST_F(GuildWarWorld, APlainMemberNeitherOrdersTheMembersNorHandsOutChests)
{
    Value before = one(39, "{}", 39)["members"];
    ASSERT_EQ(before.length(), 5u);
    Value passed = all(13, R"({"server_id":1,"player_id":2001,"rank":1})");
    ASSERT_EQ(passed.length(), 2u) << runtime::JSON::stringify(passed);
    EXPECT_EQ(passed[size_t(0)]["data"]["rank"].toInt32(), 4) << "the veteran is a plain member now";

    EXPECT_EQ(refusal(40, R"({"guid_list":["1:2006","1:2002","1:2003","1:2005","1:2001"]})"), "你没有权限");
    // Comparing the serialised lists catches a changed order as well as a changed field.
    EXPECT_EQ(runtime::JSON::stringify(one(39, "{}", 39)["members"]), runtime::JSON::stringify(before));
    EXPECT_EQ(refusal(35, R"({"serverId":1,"playerId":2004,"num":1})"), "你没有权限");
    EXPECT_EQ(one(41, "{}", 41)["warPrizeCount"].toInt32(), 5);
    EXPECT_EQ(one(42, "{}", 42)["events"].length(), 1u) << "no distribution recorded";
}

TEST_F(GuildWarWorld, ThePrizeIsClaimedOnceAndTheRankingAnswersByDay)
{
    EXPECT_EQ(refusal(31), "没有可领取的奖励");
    // The prize can be claimed only from phase 5 on; before it the same command is refused.
    phase(5);
    Value prize = one(31, "{}", 31);
    EXPECT_EQ(prize["itemCount"].toInt32(), 2);
    // The claim is remembered, so the status now reports the prize as gained and the next claim
    // finds none.
    EXPECT_EQ(one(29, "{}", 36)["prizeGained"].toInt32(), 1);
    EXPECT_EQ(refusal(31), "没有可领取的奖励");
    EXPECT_EQ(one(33, R"({"history":1})", 33)["myround"].toInt32(), 5);
    EXPECT_EQ(one(33, R"({"history":0})", 33)["myround"].toInt32(), 3);
}
