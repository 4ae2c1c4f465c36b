/*
 * Checks the dungeon module from its requests to the rows its pages list. Tests that talk to the
 * server call connect() first and queue a reply under module 99 before the request it answers. The
 * row and push tests skip the network and assign fbSubData directly; that kept record is the
 * shared state, read when rows are built and patched by the fight push. The last two tests check
 * the reset price and the fight limit as plain functions of their arguments.
 */
#include <gtest/gtest.h>

#include <map>

#include "FBTestSupport.h"
#include "lumo/game/GameClient.h"
#include "lumo/idea/fb/FBProcessor.h"
#include "lumo/idea/fb/FBPage.h"
#include "lumo/idea/fb/FBSubPage.h"
#include "lumo/idea/fb/ModFB.h"
#include "lumo/idea/fb/protocol/FBTimesRes.h"
#include "lumo/idea/fb/protocol/GainEventRes.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/pop/TiLiAddPopWindow.h"
#include "runtime/JSON.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::idea::fb::FBDataManager;
using lumo::idea::fb::protocol::FBData;
using lumo::idea::fb::protocol::FBSubData;
using lumo::idea::fb::protocol::FBSubMission;
using runtime::Value;

namespace {

class FBDataManagerTest : public fb_test::FBTest {
protected:
    // Reduces the list to its row states in order: 1 is the heading row, 2 a mission and 4 the
    // return row. The 7 is a pool id that the states do not depend on.
    std::vector<int> states(int fbId)
    {
        std::vector<int> found;
        for (const auto& row : fb().getFBSubListData(fbId, nullptr, 7))
            found.push_back(row["state"].toInt32());
        return found;
    }
};

// The requests of the module, each with the keys the server reads; the module's own processor
// sends them whatever page is open.
TEST_F(FBDataManagerTest, RequestsCarryTheirKeys)
{
    connect();
    fb().requestOpenFB();
    fb().requestSubFB(4);
    fb().resetSubFB(2);
    fb().requestFight(3, 0, 0);
    ASSERT_TRUE(waitFor([&] { return fbRequests().size() == 4 && !Loading::isLoading(); }));
    // Requests sent together may reach the server in any order.
    std::map<int, std::string> sent;
    // Keying by action number removes the arrival order. Two requests with the same action would
    // collapse into one entry, but four arrivals and four expected keys rule that out.
    for (const auto& [act, data] : fbRequests())
        sent[act] = runtime::JSON::stringify(data);
    // The fight's third argument, the stars, is not sent; it only affects the skip on the client.
    // Actions 2 and 5 name the dungeon as id, while action 3 calls it chapter.
    EXPECT_EQ(sent, (std::map<int, std::string> { { 1, "{}" }, { 2, R"({"id":4})" }, { 3, R"({"chapter":3,"mission":0})" },
                        { 5, R"({"id":2})" } }))
        << "open sends an empty object, not no data";
}

// The list opens "9901", the missions "9902" on their dungeon; a reset's reply, an action
// without a handler and the two silent listener calls change nothing.
TEST_F(FBDataManagerTest, RepliesOpenTheirPagesAndTheRestAreIgnored)
{
    connect();
    // Queued ahead of the request, which would otherwise be answered without this list.
    server.replyAction(99, 1, list({ true, false, false, false, false, false }));
    fb().requestOpenFB();
    ASSERT_TRUE(waitFor([&] { return page<lumo::idea::fb::FBPage>() && !Loading::isLoading(); }));
    ASSERT_TRUE(fb().fbData);
    EXPECT_EQ(fb().fbData->fbs.size(), 6u);

    server.replyAction(99, 2, missions(3, { { 1, 1 } }));
    fb().requestSubFB(3);
    ASSERT_TRUE(waitFor([&] { return page<lumo::idea::fb::FBSubPage>() && !Loading::isLoading(); }));
    EXPECT_EQ(lumo::idea::fb::FBSubPage::fbId, 3);
    // Kept to compare with later: a reply that replaced the missions would leave a different
    // record in fbSubData.
    auto kept = fb().fbSubData;

    server.replyAction(99, 5, R"({"anything": 1})");
    fb().resetSubFB(3);
    server.replyAction(99, 3, R"({"id": 9})");
    fb().requestFight(3, 0, 1);
    // The four are the list, the missions, the reset and the fight. The frames after it leave time
    // for a late reply to change the page or the record.
    ASSERT_TRUE(waitFor([&] { return fbRequests().size() == 4 && !Loading::isLoading(); }));
    frames(5);
    EXPECT_EQ(fb().fbSubData, kept);
    EXPECT_EQ(hub()->ui()->nowPageIndex(), "9902");

    auto listener = runtime::make<lumo::idea::fb::ModFB>();
    listener->onRandomEvent(lumo::idea::fb::protocol::GainEventRes {});
    listener->onBuyTimes(runtime::make<lumo::idea::fb::protocol::FBTimesRes>());
    EXPECT_EQ(fb().fbSubData, kept);
}

// Shown missions: every starred one and the next; progress matched to the table by position.
TEST_F(FBDataManagerTest, MissionRowsFollowProgressByPosition)
{
    struct Case {
        // Each pair is the stars earned and the fights spent on one mission.
        std::vector<std::pair<int, int>> progress;
        std::vector<int> states;
    };
    // With no progress the first mission still shows. In the second case two entries have stars,
    // so three missions show and the fourth stays hidden. In the last, five starred entries meet a
    // table of four missions, giving four mission rows between the heading and the return row.
    const Case cases[] = {
        { {}, { 1, 2, 4 } },
        { { { 3, 0 }, { 1, 0 }, { 0, 0 }, { 0, 0 } }, { 1, 2, 2, 2, 4 } },
        { { { 0, 0 }, { 2, 0 } }, { 1, 2, 2, 4 } },
        // More stars than the table has missions: the missing ones are skipped.
        { { { 1, 0 }, { 1, 0 }, { 1, 0 }, { 1, 0 }, { 1, 0 } }, { 1, 2, 2, 2, 2, 4 } },
    };
    for (const auto& c : cases) {
        fb().fbSubData = record<FBSubData>(missions(1, c.progress));
        EXPECT_EQ(states(1), c.states) << c.progress.size() << " progress entries";
    }

    fb().fbSubData = record<FBSubData>(missions(1, { { 3, 2 }, { 1, 0 }, { 0, 0 }, { 0, 0 } }));
    const auto rows = fb().getFBSubListData(1, nullptr, 7);
    // Asserted because the checks below index up to row 4.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]["title"].toString(), "珊瑚礁：击败守卫，夺取宝藏。");
    EXPECT_EQ(rows[1]["title"].toString(), "珊瑚礁第1关");
    EXPECT_EQ(rows[1]["star"].toInt32(), 3);
    // The 2 spent fights come from the progress pair, whereas the 3 on the next line is the
    // mission's limit and does not appear in the progress.
    EXPECT_EQ(rows[1]["challengeTimes"].toInt32(), 2);
    EXPECT_EQ(rows[1]["challenge"].toInt32(), 3);
    EXPECT_EQ(rows[1]["chapter"].toInt32(), 1);
    // The third argument is passed through to the mission row unchanged.
    EXPECT_EQ(rows[1]["poolid"].toInt32(), 7);
    // Mission ids start at 0 and row 0 is the heading, so row 3 holds mission 2.
    EXPECT_EQ(rows[3]["id"].toInt32(), 2);
    EXPECT_EQ(rows[4]["flag"].toString(), "return");
    EXPECT_EQ(rows[4]["bg"].toString(), "txt_return");
    // Advice levels -1, 0, 2 clamp to the three backgrounds.
    EXPECT_EQ(rows[1]["bg"].toString(), "list_1");
    // The background number is the level plus one, held between 1 and 3: level -1 would give 0 and
    // is raised to 1, level 0 gives 1 and level 2 gives 3.
    EXPECT_EQ(rows[2]["bg"].toString(), "list_1");
    EXPECT_EQ(rows[3]["bg"].toString(), "list_3");
    // Three starred entries bring up the fourth mission, so row 4 is now a mission and the return
    // row moves to 5.
    fb().fbSubData = record<FBSubData>(missions(1, { { 1, 0 }, { 1, 0 }, { 1, 0 } }));
    EXPECT_EQ(fb().getFBSubListData(1, nullptr)[4]["bg"].toString(), "list_3") << "advice level 5";
}

// Without kept missions, with no chapter, or for a dungeon the table lacks, the list is the
// return row alone: the player can leave, nothing is read that is not there.
TEST_F(FBDataManagerTest, MissingMissionsOrRecordLeaveOnlyTheReturnRow)
{
    // Nothing has been assigned to fbSubData yet, so this is the case without kept missions.
    EXPECT_EQ(states(1), std::vector<int> { 4 });
    fb().fbSubData = record<FBSubData>(R"({"id": 1, "chapters": []})");
    EXPECT_EQ(states(1), std::vector<int> { 4 });
    // A string in place of the chapter array has to be treated like an empty one.
    fb().fbSubData = record<FBSubData>(R"({"id": 1, "chapters": "none"})");
    EXPECT_EQ(states(1), std::vector<int> { 4 });
    // Progress exists for dungeon 77 here, but without a table record there is nothing to match it
    // to.
    fb().fbSubData = record<FBSubData>(missions(77, { { 1, 0 } }));
    EXPECT_EQ(states(77), std::vector<int> { 4 });
    EXPECT_EQ(fb().getFBSubListData(0, nullptr)[0]["id"].toInt32(), 1) << "the return row names a dungeon of at least 1";
}

// The push patches the entry whose `mission` matches, wherever it is, and always reaches the
// pages; without kept missions it is dropped.
TEST_F(FBDataManagerTest, TheFightPushPatchesByMissionAndAlwaysPushes)
{
    fb().onUpdateMission(record<FBSubMission>(R"({"mission": 0, "star": 3})"));
    EXPECT_FALSE(lumo::ui::data::support::stored(ClientDataType::FBSUB_DATA));

    // The entries are deliberately out of order: mission 2 sits at index 0, so using the mission
    // number as an index would miss it.
    fb().fbSubData = record<FBSubData>(R"({"id": 1, "chapters": [{"missions": [
        {"mission": 2, "star": 0, "challenge": 0}, {"mission": 0, "star": 1, "challenge": 1}]}]})");
    fb().onUpdateMission(record<FBSubMission>(R"({"mission": 2, "star": 2, "challenge": 1, "refreshCount": 4})"));
    const auto& patched = fb().fbSubData->chapters[0]->missions;
    EXPECT_EQ(patched[0]->star, 2);
    EXPECT_EQ(patched[0]->challenge, 1);
    EXPECT_EQ(patched[0]->refreshCount, 4);
    EXPECT_EQ(patched[1]->star, 1) << "only the entry of that mission";
    // The pages are handed the kept record itself, already patched.
    EXPECT_EQ(lumo::ui::data::support::stored(ClientDataType::FBSUB_DATA), fb().fbSubData);

    // A marker replaces the stored value, so a skipped push would leave "before" in place and be
    // noticed.
    hub()->data()->saveClintData(std::string(ClientDataType::FBSUB_DATA.name), Value("before"));
    fb().onUpdateMission(record<FBSubMission>(R"({"mission": 9, "star": 3})"));
    EXPECT_EQ(lumo::ui::data::support::stored(ClientDataType::FBSUB_DATA), fb().fbSubData) << "pushed though nothing matched";
}

// A fight goes out only with stamina, telling the fight page how soon it may be skipped.
TEST_F(FBDataManagerTest, FightsNeedStaminaAndSetTheSkip)
{
    connect();
    auto& war = *hub()->data()->warData;
    // A starting value that none of the star rules produce, so an untouched field can be told from
    // a written one.
    war.jumpRound = 4;
    fb().requestFight(1, 0, 0);
    EXPECT_EQ(war.jumpRound, 4) << "no stars leave it";
    // The third argument is the stars already earned: three allow a skip from round 0, one from
    // round 2, and none leaves the previous value.
    fb().requestFight(1, 1, 3);
    EXPECT_EQ(war.jumpRound, 0);
    fb().requestFight(1, 2, 1);
    EXPECT_EQ(war.jumpRound, 2);
    ASSERT_TRUE(waitFor([&] { return fbRequests().size() == 3 && !Loading::isLoading(); }));

    player(0);
    // Cleared so that the check below can show the refused fight filling it in again.
    hub()->data()->tili = nullptr;
    // Three stars would set the skip to 0 if the fight went through, so the 2 that remains shows
    // the stamina check comes before that write.
    fb().requestFight(1, 0, 3);
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::pop::TiLiAddPopWindow>());
    expectPicture("stamina_popup");
    // The manager holds the pop-up weakly, so it must be locked to see whether it is still alive.
    EXPECT_TRUE(fb().tiliPop.lock());
    EXPECT_TRUE(hub()->data()->tili);
    EXPECT_EQ(war.jumpRound, 2) << "a refused fight changes nothing";
    frames(5);
    EXPECT_EQ(fbRequests().size(), 3u);
}

TEST(FBResetPrice, BaseAndTheResetsExtra)
{
    const Value record = runtime::JSON::parse(R"({"reBaseCost": 20, "reTimesCost": {"1": 10, "10": 100}})");
    // The argument counts resets already made, and the extra is looked up under the next one: 0
    // reads key "1" for 20 + 10 = 30, 9 reads "10" for 20 + 100 = 120, and 4 looks for "5", which
    // is absent.
    EXPECT_EQ(lumo::idea::fb::fbResetPrice(record, 0), 30);
    EXPECT_EQ(lumo::idea::fb::fbResetPrice(record, 9), 120);
    EXPECT_EQ(lumo::idea::fb::fbResetPrice(record, 4), 20) << "a reset without its extra costs the base";
    EXPECT_EQ(lumo::idea::fb::fbResetPrice(runtime::JSON::parse(R"({"reBaseCost": 20})"), 0), 20);
    // An extra table that is a number, not an object, counts as no extra; an empty record, next,
    // costs 0.
    EXPECT_EQ(lumo::idea::fb::fbResetPrice(runtime::JSON::parse(R"({"reBaseCost": 20, "reTimesCost": 5})"), 0), 20);
    EXPECT_EQ(lumo::idea::fb::fbResetPrice(Value(), 0), 0);
}

TEST(FBMissionUsedUp, SpentFightsAgainstTheLimit)
{
    struct Case {
        int used, limit;
        bool usedUp;
    };
    // Spent means used has reached or passed a limit above zero. 4/3 is still used up, while 0/0
    // is not, although the two numbers are equal.
    for (const Case& c : { Case { 3, 3, true }, Case { 1, 1, true }, Case { 2, 3, false }, Case { 0, 0, false }, Case { 4, 3, true } })
        EXPECT_EQ(lumo::idea::fb::fbMissionUsedUp(c.used, c.limit), c.usedUp) << c.used << "/" << c.limit;
}

}
