/*
 * Compares the two views of a player that the fixture server gives: the live values on the
 * /fixture/state route and the messages sent in answer to commands. A case reads the state, sends
 * a command that buys, gains, smelts or trains, then checks that the update message and the state
 * read afterwards agree. Messages are looked up by module and act rather than by position, and a
 * missing one comes back undefined, which lets a case check that nothing was sent.
 */
#include <gtest/gtest.h>

#include "WorldClient.h"
#include "fixture_server/VeteranWorld.h"

using runtime::Value;

namespace {

// The player as the world holds it: what /fixture/state reports and what the commands' replies
// tell the client of it.
class PlayerState : public fixture_test::VeteranWorld {
protected:
    Value state(const std::string& openId = "own-veteran") { return http.get("/fixture/state?open_id=" + openId).json(); }
    Value all(int mod, int act, const std::string& data = "{}") { return http.command(mod, act, data, token, "own-veteran").json(); }
    // Returns the data of the first match only. A reply with several messages of the same kind,
    // such as two bag updates, has to be searched by hand for the others.
    static Value message(const Value& list, int mod, int act)
    {
        for (size_t i = 0; i < list.length(); ++i) {
            if (list[i]["mod"].toInt32() == mod && list[i]["act"].toInt32() == act)
                return list[i]["data"];
        }
        return Value();
    }
    // Looks the slot up by its `pos` field, so the order of the line-up array does not matter.
    static Value slotAt(const Value& lineup, int pos)
    {
        for (size_t i = 0; i < lineup.length(); ++i) {
            if (lineup[i]["pos"].toInt32() == pos)
                return lineup[i];
        }
        return Value();
    }
};

}

TEST_F(PlayerState, TheStateRouteReportsThePlayersLiveValuesAndRefusesAnUnknownPlayer)
{
    Value now = state();
    EXPECT_EQ(now["id"].toInt32(), playerId) << "the number the login gave, not the open id";
    // toInt32 would also convert a numeric string, so the type is checked by itself.
    EXPECT_TRUE(now["id"].isNumber());
    EXPECT_EQ(now["name"].toString(), "老船长");
    EXPECT_EQ(now["level"].toInt32(), 20);
    EXPECT_EQ(now["gold"].toInt32(), 3000);
    EXPECT_EQ(now["silver"].toInt32(), 200000);
    EXPECT_EQ(now["stamina"].toInt32(), 100);
    EXPECT_TRUE(now["exp"].isNumber());
    ASSERT_EQ(now["lineup"].length(), 5u);
    Value first = slotAt(now["lineup"], 0);
    EXPECT_EQ(first["roleId"].toInt32(), 10010001);
    EXPECT_EQ(first["id"].toInt32(), 10010001);
    EXPECT_EQ(first["level"].toInt32(), 66);
    // The bag is an object from item id to count, with the ids as string keys.
    EXPECT_EQ(now["bag"]["25080003"].toInt32(), 5);
    EXPECT_FALSE(now["bag"].has("25080001")) << "a stack of none is not held";

    // An unknown id, an empty one, and a player this case does not log in all get 404.
    for (const char* nobody : { "own-nobody", "", "own-tester" }) {
        auto answer = http.get(std::string("/fixture/state?open_id=") + nobody);
        EXPECT_EQ(answer.status, 404) << nobody;
    }
}

TEST_F(PlayerState, APurchaseShowsInTheStateAndInTheUpdateItSends)
{
    // Goods 11: item 25010004 at 10 gold.
    int held = state()["bag"]["25010004"].toInt32();
    Value bought = all(17, 3, R"({"sn": 11, "count": 3})");
    // Three at 10 gold from 3000 leave 2970. Key "4" of the 3/4 update carries the gold, and the
    // state and the player record must show the same.
    EXPECT_EQ(message(bought, 3, 4)["4"].toInt32(), 2970);
    Value now = state();
    EXPECT_EQ(now["gold"].toInt32(), 2970);
    EXPECT_EQ(now["bag"]["25010004"].toInt32(), held + 3);
    EXPECT_EQ(message(all(3, 1), 3, 1)["yuanbao"].toInt32(), 2970) << "the record the client asks for again";
}

TEST_F(PlayerState, AnArenaPrizeJoinsTheBagAndThePrizeListRemembersIt)
{
    int held = state()["bag"]["25070001"].toInt32();
    Value gained = all(13, 5, R"({"prizeId": 1})");
    EXPECT_EQ(message(gained, 7, 3)["itemid"].toInt32(), 25070001);
    EXPECT_EQ(message(gained, 7, 3)["quantity"].toInt32(), held + 1) << "the count the result window shows";
    EXPECT_EQ(state()["bag"]["25070001"].toInt32(), held + 1);
    Value listed = message(all(13, 4), 13, 4)["gainedPrize"];
    ASSERT_EQ(listed.length(), 2u);
    // Prize 2 was there before and prize 1 is added behind it, so the list keeps the order of
    // gaining.
    EXPECT_EQ(listed[size_t(0)].toInt32(), 2);
    EXPECT_EQ(listed[1].toInt32(), 1);
}

TEST_F(PlayerState, ATrialBonusBoughtStaysBoughtForTheTowersLaterAnswers)
{
    EXPECT_EQ(message(all(24, 1), 24, 4)["starsRemain"].toInt32(), 16);
    Value bought = message(all(24, 4, R"({"select": 0})"), 24, 2);
    // The bonus costs 3 of the 16. The later lines compare with this reply, so a wrong value stops
    // the case here.
    ASSERT_EQ(bought["starsRemain"].toInt32(), 13);
    // A fight in between must not bring the spent stars back or drop the attack bonus.
    all(24, 5, R"({"mobIndex": 0})");
    Value index = message(all(24, 1), 24, 4);
    EXPECT_EQ(index["starsRemain"].toInt32(), 13) << "the anchors spent stay spent after the fight";
    EXPECT_EQ(index["atk"].toInt32(), bought["atk"].toInt32());
    EXPECT_EQ(message(all(24, 2), 24, 2)["starsRemain"].toInt32(), 13);
}

TEST_F(PlayerState, SmeltedGainsAreToldAsBagCountsAndSilverAndTheStateAgrees)
{
    // The veteran's smelt file gives 6 of item 24000071 (20 held) and 2400 silver.
    Value smelted = all(5, 15, R"({"equips": ["v-blade"]})");
    EXPECT_EQ(message(smelted, 7, 3)["itemid"].toInt32(), 25080003);
    // The first bag update is for another item, so the one for 24000071 is searched for among all
    // messages: 20 held and 6 gained make 26.
    bool told = false;
    for (size_t i = 0; i < smelted.length(); ++i) {
        const Value& m = smelted[i];
        if (m["mod"].toInt32() == 7 && m["act"].toInt32() == 3 && m["data"]["itemid"].toInt32() == 24000071) {
            EXPECT_EQ(m["data"]["quantity"].toInt32(), 26);
            told = true;
        }
    }
    EXPECT_TRUE(told) << "the client's bag learns each gain";
    // Key "5" carries the silver: 200000 and 2400 gained.
    EXPECT_EQ(message(smelted, 3, 4)["5"].toInt32(), 202400);
    Value now = state();
    EXPECT_EQ(now["bag"]["24000071"].toInt32(), 26);
    EXPECT_EQ(now["silver"].toInt32(), 202400);

    // A piece that is gone (or worn) smelts nothing and gives nothing.
    Value again = all(5, 15, R"({"equips": ["v-blade", "v-sword"]})");
    // Undefined means that no such message was sent, not one with a gain of zero.
    EXPECT_TRUE(message(again, 7, 3).isUndefined());
    EXPECT_TRUE(message(again, 3, 4).isUndefined());
    EXPECT_EQ(state()["silver"].toInt32(), 202400);
}

TEST_F(PlayerState, AKeptTrainingLeavesTheMembersLevel)
{
    Value kept = all(8, 3, R"({"role_id": 10010001})");
    // The 8/4 message has to describe the veteran's own member; the line-up read last confirms
    // that its level did not move.
    Value member = message(kept, 8, 4);
    EXPECT_EQ(member["role_id"].toInt32(), 10010001);
    EXPECT_EQ(member["level"].toInt32(), 66) << "the member as the world holds it, not a shared file's";
    EXPECT_EQ(member["exp"].toInt32(), 1200);
    EXPECT_EQ(member["train_attr"]["hp"].toInt32(), 52) << "the training is kept";
    EXPECT_EQ(slotAt(state()["lineup"], 0)["level"].toInt32(), 66);
}
