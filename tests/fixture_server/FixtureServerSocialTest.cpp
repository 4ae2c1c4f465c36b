/*
 * Plays chat, mail and friend commands against a fixture server on which the veteran is signed in,
 * and checks that what one command changes shows in later answers. One helper sends the command
 * and returns the whole reply list, a second narrows that to the first message's data, and a third
 * flattens a friend list to text so that its order is compared too. The server belongs to the
 * fixture object, so tests share no state, but the steps inside a test build on one another.
 */
#include <gtest/gtest.h>

#include "World.h"
#include "WorldClient.h"
#include "fixture_server/VeteranWorld.h"
#include "support/GameServerFixture.h"
#include "support/ManualLoop.h"

using fixture::FixtureServer;
using fixture_test::WorldClient;
using runtime::Value;

namespace {

// The veteran's chat, mailbox and friend lists as the world keeps them, signed in on server 1.
class FixtureServerSocial : public fixture_test::VeteranWorld {
protected:
    Value all(int mod, int act, const std::string& request = "{}")
    {
        return http.command(mod, act, request, token, "own-veteran").json();
    }
    Value data(int mod, int act, const std::string& request = "{}") { return all(mod, act, request)[size_t(0)]["data"]; }
    // The players of a friend list as "sid:pid", in order.
    std::string players(int act)
    {
        std::string text;
        Value list = data(21, act)["result"];
        for (size_t i = 0; i < list.length(); ++i)
            text += (text.empty() ? "" : " ") + std::to_string(list[i]["server_id"].toInt32()) + ":" + std::to_string(list[i]["player_id"].toInt32());
        return text;
    }

};

}

TEST_F(FixtureServerSocial, TheChatHistoryComesOnceAndLinesComeBackAsRecords)
{
    // This has to be the first 10/1 of the test: it brings 17 messages beside its own reply, and
    // the next 10/1 brings none of them.
    Value first = all(10, 1);
    EXPECT_EQ(first[size_t(0)]["data"]["quantity"].toInt32(), 2);
    EXPECT_EQ(first.length(), 18u);
    EXPECT_EQ(all(10, 1).length(), 1u);

    Value line = all(10, 0, R"({"message":"  hi <b>"})");
    ASSERT_EQ(line.length(), 3u);
    EXPECT_EQ(line[size_t(0)]["data"]["message"].toString(), "  hi <b>");
    EXPECT_EQ(line[size_t(0)]["data"]["position"].toInt32(), 2);
    EXPECT_EQ(line[size_t(2)]["mod"].toInt32(), 15);
    // The same command answered 3 messages a moment ago; the two extra ones came with the first
    // line only.
    EXPECT_EQ(all(10, 0, R"({"message":"x"})").length(), 1u);
    Value guild = all(34, 14, R"({"message":"g"})");
    ASSERT_EQ(guild.length(), 1u);
    EXPECT_EQ(guild[size_t(0)]["mod"].toInt32(), 10);
    EXPECT_EQ(guild[size_t(0)]["data"]["position"].toInt32(), 3);
    // The mail that came with the first line is at the front of the mailbox.
    EXPECT_EQ(data(15, 1)["mails"][size_t(0)]["content"].toString(), "上线了吗？");
}

TEST_F(FixtureServerSocial, ClaimsAndAnswersChangeTheKeptMailbox)
{
    size_t count = data(15, 1)["mails"].length();
    data(15, 5, R"({"serverid":0,"playerid":1})");
    data(21, 7, R"({"sid":2,"pid":301})");
    data(21, 8, R"({"sid":1,"pid":302})");
    Value mails = data(15, 1)["mails"];
    // Claims and answers alter mails in place, so the number of mails must not move.
    ASSERT_EQ(mails.length(), count);
    int claimed = 0;
    for (size_t i = 0; i < mails.length(); ++i) {
        claimed += mails[i]["type"].toInt32() == 4 && mails[i]["status"].toInt32() == 2;
        if (mails[i]["playerid"].toInt32() == 301) {
            EXPECT_EQ(mails[i]["status"].toInt32(), 1);
        }
    }
    EXPECT_EQ(claimed, 1);
    // Sent through all() because the answer is an empty list, which has no first message for
    // data() to read.
    EXPECT_EQ(all(15, 2, R"({"serverid":1,"playerid":101,"content":"x"})").length(), 0u);
}

TEST_F(FixtureServerSocial, FriendListsGainAndLosePlayersByServerAndId)
{
    EXPECT_EQ(players(1), "1:101 2:101 1:102 1:103");
    EXPECT_EQ(data(21, 5, R"({"sid":1,"pid":501})")["name"].toString(), "海神号");
    // A player is named by server and id together: this takes out 2:101 and leaves 1:101, while
    // 1:501 from the step above stands last.
    data(21, 10, R"({"sid":2,"pid":101})");
    EXPECT_EQ(players(1), "1:101 1:102 1:103 1:501");
    data(21, 6, R"({"sid":1,"pid":203})");
    data(21, 12, R"({"sid":1,"pid":301})");
    EXPECT_EQ(players(3), "2:302 1:203");
    Value gone = data(21, 11, R"({"sid":1,"pid":201})");
    EXPECT_EQ(gone["pid"].toInt32(), 201);
    EXPECT_EQ(players(2), "1:202 1:203");
    Value found = data(21, 4, R"({"s":"海"})")["result"];
    EXPECT_EQ(found.length(), 3u);
    // An empty search text finds nobody, not everybody.
    EXPECT_EQ(data(21, 4, R"({"s":""})")["result"].length(), 0u);
    EXPECT_EQ(data(21, 9)["result"].length(), 0u);
}
