/*
 * Plays the veteran's guild commands against a fixture server and checks both the replies and what
 * the world remembers of them. A helper fetches the whole message list of a module 34 command; the
 * others build on it, one insisting on a single message under an expected act, one recognising the
 * permission notice. The commands of a case run in sequence on one world, so a later line relies
 * on what the earlier ones changed: an application accepted, the lead passed on, a duel won.
 * Reordering them changes the expected numbers.
 */
#include <gtest/gtest.h>

#include "World.h"
#include "WorldClient.h"
#include "fixture_server/VeteranWorld.h"
#include "support/GameServerFixture.h"
#include "support/ManualLoop.h"

using fixture::FixtureServer;
using fixture_test::Answer;
using fixture_test::WorldClient;
using runtime::Value;

namespace {

// The veteran's guild as the world keeps it: signed in on server 1, every command of module 34
// answered from the player's state.
class FixtureServerGuild : public fixture_test::VeteranWorld {
protected:
    // Every message of the answer.
    Value all(int act, const std::string& request = "{}")
    {
        return http.command(34, act, request, token, "own-veteran").json();
    }
    // The one message's data, checked to come under `as`.
    Value one(int act, const std::string& request = "{}", int as = -1)
    {
        Value list = all(act, request);
        EXPECT_EQ(list.length(), 1u) << runtime::JSON::stringify(list);
        // Some commands are answered under another act than the one sent. The default of -1
        // expects the request's own act, while one(6, ..., 25) expects act 6 to be answered as act
        // 25.
        EXPECT_EQ(list[size_t(0)]["act"].toInt32(), as < 0 ? act : as) << runtime::JSON::stringify(list);
        return list[size_t(0)]["data"];
    }
    // True only for a lone message under module 10 with exactly this text, so a refusal for
    // another reason does not count.
    bool refused(int act, const std::string& request = "{}")
    {
        Value list = all(act, request);
        return list.length() == 1 && list[size_t(0)]["mod"].toInt32() == 10 && list[size_t(0)]["data"]["message"].toString() == "你没有权限";
    }
    // A negative rank leaves the field out: who(3002) names only server and player, while
    // who(2001, 1) adds "rank":1. Rank 0 would still be written.
    static std::string who(int playerId, int rank = -1)
    {
        std::string s = R"({"server_id":1,"player_id":)" + std::to_string(playerId);
        return s + (rank >= 0 ? R"(,"rank":)" + std::to_string(rank) : "") + "}";
    }

};

}

TEST_F(FixtureServerGuild, TheVeteranLeadsALevelThreeGuildWhoseOwnRowsCarryTheLogin)
{
    Value open = one(1);
    EXPECT_EQ(open["banghui_id"].toInt32(), 101);
    EXPECT_EQ(open["level"].toInt32(), 3);
    EXPECT_EQ(open["myrank"].toInt32(), 1);
    EXPECT_EQ(open["events"].length(), 20u);
    Value members = one(4);
    // The hub's count and the member list are two answers about the same guild and have to agree.
    EXPECT_EQ(open["memberCount"].toInt32(), int32_t(members["members"].length()));
    Value own = members["members"][size_t(0)];
    EXPECT_EQ(own["player_id"].toInt32(), playerId);
    EXPECT_EQ(own["server_id"].toInt32(), 1);
    // The row is told apart by the login's server and player ids alone; an `own` key must not
    // reach the client.
    EXPECT_FALSE(own.has("own"));
    Value list = one(3)["banghuis"];
    EXPECT_EQ(list.length(), 13u);
    EXPECT_EQ(list[size_t(0)]["banghui_id"].toInt32(), 101);
    // The own guild's row names its leader, and its card lists its members.
    EXPECT_EQ(list[size_t(0)]["leader_name"].toString(), "老船长");
    EXPECT_EQ(list[size_t(0)]["leader_player_id"].toInt32(), playerId);
    EXPECT_EQ(one(16, R"({"bangId":101})")["members"].length(), members["members"].length());
    EXPECT_EQ(one(15, R"({"bangName":"风帆"})")["banghuis"].length(), 1u);
    EXPECT_EQ(one(16, R"({"bangId":204})")["banghui"]["leader_server_id"].toInt32(), 0);
    // Applying is remembered: the listing asked for next shows it on guild 204's row, until act 28
    // takes it back with an answer under act 5.
    EXPECT_EQ(one(5, R"({"banghuiId":204})")["applied"].toInt32(), 1);
    EXPECT_EQ(one(3)["banghuis"][size_t(4)]["applied"].toInt32(), 1);
    EXPECT_EQ(one(28, R"({"banghuiId":204})", 5)["applied"].toInt32(), 0);
}

TEST_F(FixtureServerGuild, ApplicationsAreDecidedAndAnsweredWithTheList)
{
    EXPECT_EQ(one(25)["members"].length(), 4u);
    // Accepting 3002 removes it from the four applications, and the reply is the remaining list
    // under act 25. The new member then stands last in the member list with rank 0.
    Value after = one(6, who(3002), 25);
    EXPECT_EQ(after["members"].length(), 3u);
    Value members = one(4)["members"];
    EXPECT_EQ(members[members.length() - 1]["player_id"].toInt32(), 3002);
    EXPECT_EQ(members[members.length() - 1]["rank"].toInt32(), 0);
    // Act 7 takes one more off, 3 to 2, and act 24 empties what is left.
    EXPECT_EQ(one(7, who(3001), 25)["members"].length(), 2u);
    EXPECT_EQ(one(24, "{}", 25)["members"].length(), 0u);
}

TEST_F(FixtureServerGuild, PassingTheLeadAnswersTheOldLeaderFirstAndTakesTheRights)
{
    Value list = all(13, who(2001, 1));
    // Passing the lead touches two members, so it sends two messages; both are read below, hence
    // the ASSERT.
    ASSERT_EQ(list.length(), 2u);
    EXPECT_EQ(list[size_t(0)]["data"]["player_id"].toInt32(), playerId);
    EXPECT_EQ(list[size_t(0)]["data"]["rank"].toInt32(), 4);
    EXPECT_EQ(list[size_t(1)]["data"]["player_id"].toInt32(), 2001);
    EXPECT_EQ(list[size_t(1)]["data"]["rank"].toInt32(), 1);
    EXPECT_EQ(one(1)["myrank"].toInt32(), 4);
    // Commands the veteran could give as leader. With rank 4 each must come back as the permission
    // notice.
    const std::pair<int, std::string> refusals[] = {
        { 6, who(3002) }, { 7, who(3002) }, { 24, "{}" }, { 8, who(2002) }, { 13, who(2002, 3) }, { 9, "{}" },
    };
    for (const auto& [act, request] : refusals)
        EXPECT_TRUE(refused(act, request)) << act;
    // The notice is turned down differently: a normal act 11 reply with value 0, not a module 10
    // message.
    EXPECT_EQ(one(11, R"({"notice":"新公告"})")["value"].toInt32(), 0);
}

TEST_F(FixtureServerGuild, TheLeaderChangesPostsExpelsAndWritesTheNotice)
{
    // A rank other than the lead changes one member only, so a single message comes back.
    Value res = one(13, who(2005, 3));
    EXPECT_EQ(res["rank"].toInt32(), 3);
    EXPECT_EQ(all(8, who(2004)).length(), 1u);
    // Searching the whole serialised reply fails if the expelled id is left in any field.
    EXPECT_FALSE(runtime::JSON::stringify(one(4)).find("2004") != std::string::npos);
    EXPECT_TRUE(refused(8, who(playerId)));
    // The notice is counted in characters: 35 of them fit, in any script.
    std::string wide;
    // This character takes three bytes in UTF-8, so the 35 make 105 bytes. A limit counted in
    // bytes would refuse them.
    for (int i = 0; i < 35; ++i)
        wide += "字";
    const struct {
        std::string notice;
        int accepted;
    } notices[] = { { "三十五个字以内的公告", 1 }, { std::string(35, 'a'), 1 }, { wide, 1 }, { std::string(36, 'a'), 0 },
        { wide + "a", 0 } };
    // Holds the last accepted notice. After a refused one, such as the 36 letters, the hub must
    // still show the text before it.
    std::string kept;
    for (const auto& n : notices) {
        EXPECT_EQ(one(11, R"({"notice":")" + n.notice + "\"}")["value"].toInt32(), n.accepted) << n.notice;
        if (n.accepted)
            kept = n.notice;
        EXPECT_EQ(one(1)["notice"].toString(), kept) << n.notice;
    }
}

TEST_F(FixtureServerGuild, ConstructionIsOnceADay)
{
    EXPECT_EQ(one(17)["contrib"].toInt32(), 0);
    EXPECT_EQ(one(12, R"({"type":1})")["contrib"].toInt32(), 300);
    // Another type on the same day still gives 0, so the limit is for the day and not per type.
    EXPECT_EQ(one(12, R"({"type":0})")["contrib"].toInt32(), 0);
    Value status = one(17);
    EXPECT_EQ(status["contrib"].toInt32(), 300);
    EXPECT_EQ(status["events"][size_t(0)]["type"].toInt32(), 2);
    EXPECT_EQ(one(1)["exp"].toInt32(), 4500);
}

TEST_F(FixtureServerGuild, TheDuelAgainstRockThenOwnStand)
{
    Value status = one(18);
    EXPECT_EQ(status["delay"].toInt32(), 2400);
    EXPECT_EQ(status["caiquan_count"].toInt32(), 0);
    // This value is 0 before a duel is decided, 1 after the first win and 0 again once the third
    // is used up.
    EXPECT_EQ(one(19)["value"].toInt32(), 0);
    const struct {
        int throw_;
        int win;
    } throws[] = { { 1, 0 }, { 3, 1 } };
    for (auto t : throws) {
        Value result = one(21, R"({"chuquan":)" + std::to_string(t.throw_) + "}", 22);
        EXPECT_EQ(result["win"].toInt32(), t.win);
        EXPECT_EQ(result["other_chuquan"].toInt32(), 1);
        EXPECT_EQ(result["attacker"].toString(), "潮声");
    }
    // Two throws were made but one is counted: equal throws, 1 against 1, decide nothing and use
    // up no duel.
    EXPECT_EQ(one(18)["caiquan_count"].toInt32(), 1);
    EXPECT_EQ(one(19)["value"].toInt32(), 1);
    Value stand = one(20, R"({"chuquan":2})", 18);
    EXPECT_EQ(stand["defender"]["player_id"].toInt32(), playerId);
    EXPECT_GE(stand["delay"].toInt32(), 1);
    Value records = one(27, R"({"eventType":7})");
    EXPECT_EQ(records["events"][size_t(0)]["memberName"].toString(), "老船长");
    // Three duels a day: a decided second one leaves the duel open, the third closes it.
    for (int duels : { 2, 3 }) {
        EXPECT_EQ(one(21, R"({"chuquan":3})", 22)["win"].toInt32(), 1);
        EXPECT_EQ(one(18)["caiquan_count"].toInt32(), duels);
        EXPECT_EQ(one(19)["value"].toInt32(), duels < 3 ? 1 : 0) << duels;
    }
}

TEST_F(FixtureServerGuild, ADisbandedGuildLeavesTheFoundingRoad)
{
    EXPECT_TRUE(refused(10));
    EXPECT_EQ(all(9).length(), 1u);
    EXPECT_EQ(one(1)["banghui_id"].toInt32(), 0);
    // The own guild's row stays in the list as an empty object, so the first position is kept.
    EXPECT_EQ(runtime::JSON::stringify(one(3)["banghuis"][size_t(0)]), "{}");
    // Founding is answered with the hub, act 1, showing the founder as leader and sole member.
    Value founded = one(2, R"({"bangName":"新盟"})", 1);
    EXPECT_EQ(founded["name"].toString(), "新盟");
    EXPECT_EQ(founded["myrank"].toInt32(), 1);
    EXPECT_EQ(founded["memberCount"].toInt32(), 1);
}
