// The campaign manager on the real hub and client: fights, chapter and mission rows, mission
// updates and the chapter story, random finds, sweeps, and the collection handbook.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/net/data/player/HistoryRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow.h"
#include "lumo/ui/displays/pop/RandomResPopWindow.h"
#include "lumo/ui/displays/pop/TiLiAddPopWindow.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/suzhan/SuZhanPopWindow.h"
#include "lumo/ui/displays/suzhan/SuZhanResultInfo.h"
#include "lumo/ui/displays/war/JuQingView.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using namespace lumo::net::data::player;
using manager_test::json;
using manager_test::openPopUps;
using manager_test::queuedPopUps;
using manager_test::record;
using runtime::Value;

namespace {

// The Quest_title counts of 5 and 2 match the missions of chapters 1 and 2, while chapter 3 has
// missions but no title row. Boss levels -1 and 7 lie outside 0 to 2, so rows built from them show
// the clamping. The two Role ids feed handbook tab 0.
const char* WAR_TABLES = R"({
  "Quest": {
    "1": {"desc": "First", "talkId": 11, "missions": {
      "0": {"missionName": "m0", "bossLevel": -1, "challenge": 5, "tili": 2},
      "1": {"missionName": "m1", "bossLevel": 1},
      "2": {"missionName": "m2", "bossLevel": 2},
      "3": {"missionName": "m3", "bossLevel": 7},
      "4": {"missionName": "m4", "bossLevel": 0}}},
    "2": {"desc": "Second", "talkId": 22, "missions": {"0": {"missionName": "n0"}, "1": {"missionName": "n1"}}},
    "3": {"desc": "Third", "talkId": 33, "missions": {"0": {"missionName": "o0"}, "1": {"missionName": "o1"}}}
  },
  "Etc": {"Quest_title": {"1": {"title": "One", "count": 5}, "2": {"title": "Two", "count": 2}}},
  "Role": {"Role": {"10000001": {"name": "r1"}, "10000002": {"name": "r2"}}}
})";

// A mission's number is its position in the list, so stars {3, 2} give mission 0 with 3 stars and
// mission 1 with 2, both with challenge 2. The chapter argument has to match the chapter entry the
// text is placed in; it defaults to 1.
std::string missions(const std::vector<int>& stars, int chapter = 1)
{
    std::string text = "[";
    for (size_t i = 0; i < stars.size(); ++i)
        text += (i ? "," : "") + std::string(R"({"chapter": )") + std::to_string(chapter) + R"(, "mission": )"
            + std::to_string(i) + R"(, "star": )" + std::to_string(stars[i]) + R"(, "challenge": 2})";
    return text + "]";
}

class WarDataManager : public testing_support::ManagerTest {
protected:
    Value tables() const override { return json(WAR_TABLES); }
    lumo::ui::data::WarDataManager& war() { return *center()->warData; }

    // The returned record is the one the hub holds, so a test can read the manager's changes
    // through it after a server push, or edit it and have the manager see the edit on its next
    // call.
    runtime::Ref<QuestData> storeQuest(const std::string& chapters, int cd = 0)
    {
        auto quest = record<QuestData>(R"({"cd": )" + std::to_string(cd) + R"(, "chapters": )" + chapters + "}");
        center()->saveClintData("ChapterData", Value(quest));
        return quest;
    }
    // The player is made on first use and then kept, so a stamina value set through one call is
    // still there when the manager reads the hub.
    PlayerData& player()
    {
        if (!center()->player)
            center()->player = runtime::make<PlayerData>();
        return *center()->player;
    }
};

TEST_F(WarDataManager, AFightWithoutStaminaOpensTheStaminaWindowInstead)
{
    // The table gives mission 0 a tili of 2, which a player with 0 cannot meet.
    player().tili = 0;
    war().requestFight(1, 0, 3);
    ASSERT_EQ(openPopUps<lumo::ui::displays::pop::TiLiAddPopWindow>().size(), 1u);
    EXPECT_FALSE(war().tiliPop.expired());
    EXPECT_TRUE(center()->tili);
    // Requests show up in the sent list after the loop has run, so without this the check below
    // would pass even if a fight had been asked for.
    settle();
    for (auto& [mod, act] : sentActions())
        EXPECT_FALSE(mod == 4 && act == 4) << "no fight is asked for";
    // A fight with 3 stars that does go out sets jumpRound to 0, as the next test shows. Finding 4
    // here means the refused request ended before that step.
    EXPECT_EQ(war().jumpRound, 4);
}

TEST_F(WarDataManager, AFightOfAClearedMissionMayBeSkippedSooner)
{
    player().tili = 10;
    struct Case {
        // Three stars bring the skip round down to 0 and one star to 2. With 0 stars it ends at
        // the 4 it had, and -1 leaves even a 1 alone, so an uncleared mission never raises it. The
        // field outlives a call, which is why the loop sets it again for each case.
        int star, before, after;
    } cases[] = { { 3, 4, 0 }, { 1, 4, 2 }, { 0, 4, 4 }, { -1, 1, 1 } };
    for (const auto& c : cases) {
        war().jumpRound = c.before;
        war().requestFight(1, 2, c.star);
        EXPECT_EQ(war().jumpRound, c.after) << c.star;
    }
    settle();
    ASSERT_EQ(sent().size(), 4u);
    EXPECT_EQ(sent()[0].act, 4);
    EXPECT_EQ(sent()[0].data["mission"].toInt32(), 2);
}

TEST_F(WarDataManager, TheRecentChapterFollowsTheLastChaptersFinalMission)
{
    struct Case {
        std::string chapters;
        // Chapter 1 counts five missions. Four stored ones keep the answer at 1, a fifth with a
        // star moves it to 2, and a fifth with 0 stars does not, so the last mission must be
        // cleared and not just present. An empty list starts at 1.
        int recent;
    } cases[] = {
        { "[]", 1 },
        { R"([{"chapter": 1, "missions": )" + missions({ 3, 1, 2, 1 }) + "}]", 1 },
        { R"([{"chapter": 1, "missions": )" + missions({ 3, 1, 2, 1, 1 }) + "}]", 2 },
        { R"([{"chapter": 1, "missions": )" + missions({ 3, 1, 2, 1, 0 }) + "}]", 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(war().getRecentChapterIndex(Value(record<QuestData>(R"({"chapters": )" + c.chapters + "}"))), c.recent)
            << c.chapters;
    std::string many = "[";
    for (int i = 1; i <= 27; ++i)
        many += (i > 1 ? "," : "") + std::string(R"({"chapter": )") + std::to_string(i) + "}";
    // These entries carry no missions, so the last chapter does not count as cleared and the
    // answer stays at 27.
    EXPECT_EQ(war().getRecentChapterIndex(Value(record<QuestData>(R"({"chapters": )" + many + "]}"))), 27);
    EXPECT_EQ(war().getBgId(3).toString(), "3");
    EXPECT_TRUE(war().getBgId(28).isNull());
    EXPECT_TRUE(war().getBgId(0).isNull());
}

TEST_F(WarDataManager, MissionRowsShowTheOpenedMissionsAndTheNextLocked)
{
    storeQuest(R"([{"chapter": 1, "missions": )" + missions({ 3, 2 }) + "}]");
    // The title takes row 0, so mission i sits at rows[i + 1]. Missions 0 and 1 come from the
    // stored record, m2 and m3 follow from the table, and m4 gets no row yet: 1 + 2 + 2 = 5.
    auto rows = war().getMissionListData(1, Value(), 8);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]["title"].toString(), "First");
    EXPECT_EQ(rows[0]["state"].toInt32(), 1);
    EXPECT_EQ(rows[1]["star"].toInt32(), 3);
    EXPECT_EQ(rows[1]["challengeTimes"].toInt32(), 2);
    EXPECT_EQ(rows[1]["bg"].toString(), "list_1") << "boss level below 0 counts as 0";
    // rows[4] is m3, which has no stored entry; -1 tells that apart from an opened mission with 0
    // stars.
    EXPECT_EQ(rows[4]["star"].toInt32(), -1);
    EXPECT_EQ(rows[4]["bossLevel"].toInt32(), 2) << "boss level above 2 counts as 2";
    // The pool id is the third argument, handed through to the row.
    EXPECT_EQ(rows[4]["poolid"].toInt32(), 8);
    // Asked with 2, the list ends at chapter 2. That last chapter has state 1, like the title row
    // above, and the one before it has state 2.
    auto chapters = war().getChapterListData(2, Value());
    ASSERT_EQ(chapters->length(), 2);
    EXPECT_EQ(chapters->getItemAt(0)["state"].toInt32(), 2);
    EXPECT_EQ(chapters->getItemAt(1)["state"].toInt32(), 1);
}

TEST_F(WarDataManager, AClearedChapterOffersItsMealStoryAndGoOn)
{
    auto quest = storeQuest(R"([{"chapter": 1, "eated": false, "missions": )" + missions({ 3, 3, 3, 3, 1 }) + "}]");
    auto rows = war().getMissionListData(1, Value());
    // One title and five missions fill rows 0 to 5, and the extras follow in a fixed order: meal
    // at 6, story at 7, go on at 8. The story's talkId comes from the chapter's own table row.
    ASSERT_EQ(rows.size(), 1u + 5 + 3);
    EXPECT_EQ(rows[6]["flag"].toString(), "eat");
    EXPECT_FALSE(rows[6]["caneat"].toBoolean());
    EXPECT_EQ(rows[6]["title"].toString(), "大火腿肉，肥而不腻\r美味可口，吃了会恢\r复10点体力");
    EXPECT_EQ(rows[7]["talkId"].toInt32(), 11);
    EXPECT_EQ(rows[8]["flag"].toString(), "goon");
    // Rows are built from the stored record at each call, so marking the meal as eaten is enough
    // to drop its row; nothing has to be saved again.
    quest->chapters[0]->eated = true;
    rows = war().getMissionListData(1, Value());
    EXPECT_EQ(rows.size(), 1u + 5 + 2);
}

// Chapter 3 has no title row: its two missions count, so it is neither cleared untouched nor
// left behind once both are cleared.
TEST_F(WarDataManager, AChapterWithoutATitleRowCountsItsOwnMissions)
{
    // Chapters 1 and 2 are stored as fully cleared with their meals eaten, which leaves chapter 3
    // alone to decide both results.
    std::string first = R"({"chapter": 1, "eated": true, "missions": )" + missions({ 3, 3, 3, 3, 3 }) + "}";
    std::string second = R"({"chapter": 2, "eated": true, "missions": )" + missions({ 3, 3 }, 2) + "}";
    struct Case {
        std::vector<int> stars;
        size_t rows;
        // One stored mission out of two, cleared or not, gives a title and two mission rows and
        // keeps chapter 3 as the recent one. With both cleared the three extra rows appear, the
        // meal among them since eated is false, and the recent chapter becomes 4 although the
        // table ends at 3.
        int recent;
    } cases[] = {
        { { 0 }, 1 + 2, 3 },
        { { 2 }, 1 + 2, 3 },
        { { 2, 1 }, 1 + 2 + 3, 4 },
    };
    for (const auto& c : cases) {
        std::string chapters = "[" + first + "," + second + R"(,{"chapter": 3, "eated": false, "missions": )" + missions(c.stars, 3) + "}]";
        auto quest = storeQuest(chapters);
        auto rows = war().getMissionListData(3, Value());
        EXPECT_EQ(rows.size(), c.rows) << chapters;
        EXPECT_EQ(war().getRecentChapterIndex(Value(quest)), c.recent) << chapters;
    }
}

TEST_F(WarDataManager, MissionUpdatesKeepClearedStarsShowTheStoryOnceAndSkipPositionsOutsideTheCampaign)
{
    listen("ChapterData");
    auto quest = storeQuest(R"([{"chapter": 1, "missions": )" + missions({ 3, 2, 1, 1 }) + "}]");
    // A lost replay arrives with star 0; the stored 2 must survive it.
    serverPush(4, 3, R"({"chapter": 1, "mission": 1, "star": 0})");
    EXPECT_EQ(quest->chapters[0]->missions[1]->star, 2);
    // Mission 4 has no entry yet, so the update adds one. It is also the chapter's last mission,
    // and its first star clears the chapter, which queues the story with talkId 11.
    serverPush(4, 3, R"({"chapter": 1, "mission": 4, "star": 1})");
    EXPECT_EQ(quest->chapters[0]->missions.size(), 5u);
    EXPECT_EQ(queuedPopUps<lumo::ui::displays::war::JuQingView>().size(), 1u);
    EXPECT_EQ(war().lastTalkId, 11);
    serverPush(4, 3, R"({"chapter": 1, "mission": 4, "star": 2})");
    EXPECT_EQ(queuedPopUps<lumo::ui::displays::war::JuQingView>().size(), 1u) << "a story shows once";

    // Chapter 1 ends at mission 4 and the table has no chapter 4, so neither update may add an
    // entry.
    serverPush(4, 3, R"({"chapter": 1, "mission": 9, "star": 2})");
    serverPush(4, 3, R"({"chapter": 4, "mission": 0, "star": 2})");
    ASSERT_EQ(quest->chapters.size(), 1u);
    EXPECT_EQ(quest->chapters[0]->missions.size(), 5u);
    // Chapter 2 is in the table but not in the record, so here a new chapter entry is made with
    // its first mission.
    serverPush(4, 3, R"({"chapter": 2, "mission": 0, "star": 1})");
    ASSERT_EQ(quest->chapters.size(), 2u);
    EXPECT_EQ(quest->chapters[1]->missions.size(), 1u);
    // Pushes may lag behind the changes to the record, hence the wait. Six updates came in, and at
    // least five pushes are asked for.
    EXPECT_TRUE(waitFor([&] { return pushes("ChapterData").size() >= 5u; }));
}

TEST_F(WarDataManager, RandomFindsOpenTheWindowOfTheirKind)
{
    // The window's title names the number of items when there are several and leaves it out for
    // one.
    serverPush(4, 6, R"({"type": 2, "id": 24010001, "num": 3})");
    serverPush(4, 6, R"({"type": 2, "id": 24010001, "num": 1})");
    auto finds = queuedPopUps<lumo::ui::displays::bag::ItemInfoWindow>();
    ASSERT_EQ(finds.size(), 2u);
    EXPECT_EQ(finds[0]->title(), "哈哈！捡到3个宝啦！");
    EXPECT_EQ(finds[1]->title(), "哈哈！捡到宝啦！");
    // A type 1 find and a type 2 find whose id is 11000001 lead to the same window.
    serverPush(4, 6, R"({"type": 1, "id": 5})");
    serverPush(4, 6, R"({"type": 2, "id": 11000001})");
    EXPECT_EQ(queuedPopUps<lumo::ui::displays::pop::RandomResPopWindow>().size(), 2u);
    serverPush(4, 6, R"({"type": 2, "id": 21010001})");
    ASSERT_EQ(queuedPopUps<lumo::ui::displays::skill::SkillInfoPanel>().size(), 1u);
    EXPECT_EQ(queuedPopUps<lumo::ui::displays::skill::SkillInfoPanel>()[0]->mode(), 100);
    serverPush(4, 6, R"({"type": 2, "id": 12201234})");
    EXPECT_EQ(queuedPopUps<lumo::ui::displays::pop::CanJuanSuccessPopWindow>().size(), 1u);
    // Neither an unknown type nor an id of no known kind may queue a window. The total below is 2
    // + 2 + 1 + 1 = 6, taken over the whole shared queue, so a leftover from elsewhere would show
    // up in it.
    serverPush(4, 6, R"({"type": 3, "id": 24010001})");
    serverPush(4, 6, R"({"type": 2, "id": 99})");
    EXPECT_EQ(lumo::ui::common::VQPopUpManager::delayPopWindow.size(), 6u);
}

TEST_F(WarDataManager, ASweepShowsItsFightsAndSetsTheMissionsFightsAndTheCooldown)
{
    auto quest = storeQuest(R"([{"chapter": 1, "missions": )" + missions({ 3, 2 }) + "}]", 10);
    // The message overwrites what was stored: cd goes from 10 to 300 and mission 1's challenge
    // from 2 to 4. Its two gains become one result each.
    serverPush(4, 10, R"({"chapter": 1, "mission": 1, "cd": 300, "challenge": 4,
        "gains": [{"weiwang": 7, "yinbi": 100, "itemid": 24010001, "quantity": 1, "expGains": [{"role": 1, "exp": 5}]},
                  {"weiwang": 8, "yinbi": 90}]})");
    EXPECT_EQ(quest->cd, 300);
    EXPECT_EQ(quest->chapters[0]->missions[1]->challenge, 4);
    EXPECT_EQ(war().suZhanCD, 300);
    auto windows = openPopUps<lumo::ui::displays::suzhan::SuZhanPopWindow>();
    ASSERT_EQ(windows.size(), 1u);
    // The window fills in its name some time after it opens, so the test waits for the table's
    // mission name.
    EXPECT_TRUE(waitFor([&] { return windows[0]->chapterName() == "m1"; }));
    auto info = war().getSuZhanResultInfo();
    ASSERT_EQ(info->length(), 2);
    auto first = info->getItemAt(0).as<lumo::ui::displays::suzhan::SuZhanResultInfo>();
    // This exp is the gain's weiwang, 7; the role's 5 from expGains goes to duiYuanExp instead.
    EXPECT_EQ(first->exp, 7);
    EXPECT_EQ(first->duiYuanExp.length(), 1u);
    EXPECT_EQ(info->getItemAt(1).as<lumo::ui::displays::suzhan::SuZhanResultInfo>()->index, 1);
    // A cooldown message has to reach both the manager's own field and the stored record, or the
    // two would disagree.
    serverPush(4, 11, R"({"cd": 0})");
    EXPECT_EQ(war().suZhanCD, 0);
    EXPECT_EQ(quest->cd, 0);
}

TEST_F(WarDataManager, HandbookTabsAskOnceThenMarkOwnedAndSeenIds)
{
    listen("HistoryRes0");
    // With nothing stored the first call returns no rows and asks the server, sending the tab
    // number as the action.
    EXPECT_TRUE(war().getWarBookData(0).empty());
    settle();
    ASSERT_EQ(sentActions(), (std::vector<std::pair<int, int>> { { 3, 8 } }));
    EXPECT_EQ(sent()[0].data["action"].toInt32(), 0);
    serverPush(3, 8, R"({"id": 0, "self": [10000001], "others": [10000002]})");
    EXPECT_TRUE(waitFor([&] { return pushes("HistoryRes0").size() == 1u; }));
    auto rows = war().getWarBookData(0);
    ASSERT_EQ(rows.size(), 2u);
    // An id in the self list shows as 2 and one in the others list as 1.
    EXPECT_EQ(rows[0]["show"].toInt32(), 2);
    EXPECT_EQ(rows[1]["show"].toInt32(), 1);

    // The id moves from others to self, which then holds two ids. The repeated message must not
    // add it a second time.
    serverPush(3, 9, R"({"itemid": 10000002, "from": 1})");
    serverPush(3, 9, R"({"itemid": 10000002, "from": 1})");
    serverPush(3, 9, R"({"itemid": 22010001, "from": 1})");
    auto history = stored("HistoryRes0").as<HistoryRes>();
    EXPECT_EQ(history->self->size(), 2u);
    EXPECT_TRUE(history->others->empty());
    EXPECT_EQ(war().getWarBookData(0)[1]["show"].toInt32(), 2);
    EXPECT_TRUE(stored("HistoryRes1").isUndefined()) << "a change before its kind's lists changes nothing";
}

}
