// The mind-method data manager on the real hub and client: the page's rows from the list and
// the "Jue" table, the stored list after an upgrade, the requests and the role bag asked again.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "WorldReplies.h"
#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"
#include "lumo/ui/data/XinFaDataManager.h"
#include "lumo/ui/components/listRender/XinFaListRender.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using namespace lumo::net::data::player;
using manager_test::json;
using manager_test::record;
using runtime::Value;

namespace {

// Rows exist for levels 1 and 2 alone, so an entry with a higher level finds no need and no bonus.
const char* XIN_FA_TABLES = R"({
  "Jue": {
    "Jue": {
      "1": {"req_vig": 100, "hp": 50, "mp": 20, "atk": 10, "def": 8},
      "2": {"req_vig": 250, "hp": 90, "mp": 35, "atk": 18, "def": 15}
    }
  }
})";

// Besides three ordinary entries the list has atk at level 9, which the table lacks, and luck,
// which is no column of the table. The order matters: tests refer to entries by position, such as
// def at 3.
const char* LIST = R"({"juelist": [
    {"attr": "hp", "level": 1, "vigour": 30},
    {"attr": "mp", "level": 2, "vigour": 0},
    {"attr": "atk", "level": 9, "vigour": 5},
    {"attr": "def", "level": 1, "vigour": 99},
    {"attr": "luck", "level": 1, "vigour": 1}
]})";

class XinFaDataManager : public testing_support::ManagerTest {
protected:
    Value tables() const override { return json(XIN_FA_TABLES); }

    lumo::ui::data::XinFaDataManager& xinFa() { return *center()->xinFaData; }

    // Picks the requests for module 8, action 1 out of all that were sent, so upgrade requests and
    // whatever a page asks for do not disturb the count. The list is never cleared within a test,
    // so counts add up over its steps.
    std::vector<std::pair<int, int>> roleBagRequests() const
    {
        std::vector<std::pair<int, int>> list;
        for (auto& pair : sentActions()) {
            if (pair == std::pair<int, int> { 8, 1 })
                list.push_back(pair);
        }
        return list;
    }
};

TEST_F(XinFaDataManager, RowsTakeTheLevelsBonusAndNeedFromTheTable)
{
    auto rows = xinFa().getJueList(Value(record<JueListData>(LIST)));
    struct Case {
        const char* attr;
        int32_t type;
        int32_t level;
        int32_t soul;
        const char* soulMax;
        // The entry's vigour becomes soul, req_vig of its level becomes soulMax, and the column
        // named by attr becomes value: mp at level 2 gives 250 and 35. atk finds no row for level
        // 9, so both are null. luck finds the level 1 row and its need of 100 but no column, and
        // its type is -1.
        const char* value;
    } cases[] = {
        { "hp", 0, 1, 30, "100", "50" },
        { "mp", 1, 2, 0, "250", "35" },
        { "atk", 2, 9, 5, "null", "null" },
        { "def", 3, 1, 99, "100", "8" },
        { "luck", -1, 1, 1, "100", "null" },
    };
    ASSERT_EQ(rows->length(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        const auto& c = cases[i];
        Value row = rows->getItemAt(i);
        EXPECT_EQ(row["attr"].toString(), c.attr);
        EXPECT_EQ(row["type"].toInt32(), c.type) << c.attr;
        EXPECT_EQ(row["level"].toInt32(), c.level) << c.attr;
        EXPECT_EQ(row["soul"].toInt32(), c.soul) << c.attr;
        EXPECT_EQ(row["soulMax"].toString(), c.soulMax) << c.attr;
        EXPECT_EQ(row["value"].toString(), c.value) << c.attr;
    }
    EXPECT_EQ(xinFa().getJueList(Value(record<JueListData>(R"({"juelist": []})")))->length(), 0);
    // A missing list must give an empty collection, as a page may ask before the server has
    // answered.
    EXPECT_EQ(xinFa().getJueList(Value())->length(), 0);
}

TEST_F(XinFaDataManager, GivenUpCrewAndSoulsYieldVigourByGrade)
{
    using M = lumo::ui::data::XinFaDataManager;
    struct Case {
        int32_t grade, role, soul;
    } cases[] = { { 1, 72, 4 }, { 2, 27, 3 }, { 3, 6, 2 }, { 4, 1, 1 }, { 0, 0, 0 }, { 5, 0, 0 }, { -1, 0, 0 } };
    for (const auto& c : cases) {
        EXPECT_EQ(M::vigourOf(M::RoleToVigArr, c.grade), c.role) << c.grade;
        EXPECT_EQ(M::vigourOf(M::SoulToVigArr, c.grade), c.soul) << c.grade;
    }
}

TEST_F(XinFaDataManager, TheListReplyIsPushedAndTheRequestsCarryTheirKeys)
{
    listen("XinFaListData");
    serverPush(14, 1, LIST);
    ASSERT_EQ(pushes("XinFaListData").size(), 1u);
    EXPECT_EQ(pushes("XinFaListData")[0].data.as<JueListData>()->juelist.size(), 5u);

    xinFa().requestQueryJueInfo();
    settle();
    // The roles object goes out as it was passed, with ids as text keys and amounts as values.
    xinFa().requestUpgradeJue("atk", json(R"({"30010001": 1, "1030010002": 3})"));
    settle();
    std::vector<Sent> requests;
    // Other modules may send requests of their own, so the test keeps those of module 14 before it
    // counts and indexes.
    for (auto& s : sent()) {
        if (s.mod == 14)
            requests.push_back(s);
    }
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].act, 1);
    EXPECT_EQ(requests[1].act, 2);
    EXPECT_EQ(requests[1].data["jue"].toString(), "atk");
    EXPECT_EQ(requests[1].data["roles"]["1030010002"].toInt32(), 3);
}

TEST_F(XinFaDataManager, AnUpgradeReplacesOnlyItsAttributeStoresWithoutAPushAndOpensThePage)
{
    listen("XinFaListData");
    Value list(record<JueListData>(LIST));
    center()->saveClintData("XinFaListData", list);
    // Taken before the reply, so the entries held afterwards can be compared with it one by one:
    // entry 3 may change, the other four must be the same objects.
    auto before = list.as<JueListData>()->juelist;
    serverPush(14, 2, R"({"attr": "def", "level": 2, "vigour": 0})");
    auto held = stored("XinFaListData").as<JueListData>();
    ASSERT_EQ(held->juelist.size(), 5u);
    EXPECT_EQ(held->juelist[3]->level, 2);
    for (size_t i : { 0u, 1u, 2u, 4u })
        EXPECT_EQ(held->juelist[i], before[i]) << i;
    // No push of the list has been seen by now, so a page that needs the new level has to read the
    // stored list itself.
    EXPECT_TRUE(pushes("XinFaListData").empty());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0104"; }));
    settle();
    EXPECT_EQ(roleBagRequests().size(), 1u);

    // An attribute the list lacks leaves it as it was.
    serverPush(14, 2, R"({"attr": "speed", "level": 7})");
    EXPECT_EQ(stored("XinFaListData").as<JueListData>()->juelist.size(), 5u);
}

TEST_F(XinFaDataManager, WithoutAStoredListOrARecordThePageStillOpensAndTheBagIsAsked)
{
    // Calling the handler directly with no record and nothing stored shows that opening the page
    // and asking for the bag depend on neither, and that no list is made up.
    xinFa().onUpgradeJue(Value());
    EXPECT_TRUE(stored("XinFaListData").isNullish());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0104"; }));
    settle();
    EXPECT_EQ(roleBagRequests().size(), 1u);
}

TEST_F(XinFaDataManager, OneRoleBagRequestIsInFlightUntilTheBagArrives)
{
    // Both upgrades come before the loop runs; the second finds a bag request under way and adds
    // none.
    xinFa().onUpgradeJue(Value(record<JueData>(R"({"attr": "hp", "level": 2})")));
    xinFa().onUpgradeJue(Value(record<JueData>(R"({"attr": "hp", "level": 3})")));
    settle();
    EXPECT_EQ(roleBagRequests().size(), 1u) << "the answer on its way brings the bag";

    // An upgrade sent since makes the next refetch go out.
    server.replyJson("[]", "/cmd.php");
    // The scripted answer is an empty message list, so it triggers no upgrade handling itself and
    // the next bag request can come only from the direct call below.
    xinFa().requestUpgradeJue("hp", json("{}"));
    settle();
    xinFa().onUpgradeJue(Value(record<JueData>(R"({"attr": "hp", "level": 4})")));
    settle();
    // The second request goes out although no bag has arrived since the first, because sending an
    // upgrade makes the awaited bag out of date.
    EXPECT_EQ(roleBagRequests().size(), 2u);

    // A bag that arrived ends the request in flight.
    center()->saveClintData("RoleBagData", json("{}"));
    xinFa().onUpgradeJue(Value(record<JueData>(R"({"attr": "hp", "level": 5})")));
    settle();
    EXPECT_EQ(roleBagRequests().size(), 3u);
}

TEST_F(XinFaDataManager, ATappedRowIsChosenForTheUpgradeWindow)
{
    auto rows = xinFa().getJueList(Value(record<JueListData>(LIST)));
    auto cell = runtime::make<lumo::ui::components::listRender::XinFaListRender>();
    // The cell needs its row before choose, which hands that row to the manager; row 2 is atk. The
    // page index follows later, hence the wait.
    cell->setData(rows->getItemAt(2));
    cell->choose();
    EXPECT_EQ(xinFa().selectXinFa["attr"].toString(), "atk");
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "01010401"; }));
}

// Unlike the fixture above, this one does not replace tables(), so the rows are built from the
// tables the base fixture provides.
class XinFaDataManagerWorld : public testing_support::ManagerTest {
protected:
    lumo::ui::data::XinFaDataManager& xinFa() { return *center()->xinFaData; }
};

TEST_F(XinFaDataManagerWorld, TheWorldsListAndUpgradeFitThePacksTable)
{
    listen("XinFaListData");
    // The reply is scripted before the request because it answers the next one sent.
    manager_test::scriptWorldReply(server, 14, 1);
    xinFa().requestQueryJueInfo();
    settle();
    ASSERT_EQ(pushes("XinFaListData").size(), 1u);
    auto rows = xinFa().getJueList(stored("XinFaListData"));
    ASSERT_EQ(rows->length(), 4);
    // Types 0 to 3 in list order put def at index 3, which the check after the upgrade relies on.
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(rows->getItemAt(i)["type"].toInt32(), i);

    manager_test::scriptWorldReply(server, 14, 2);
    xinFa().requestUpgradeJue("def", json(R"({"10010002": 1})"));
    settle();
    EXPECT_EQ(stored("XinFaListData").as<JueListData>()->juelist[3]->level, 2);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0104"; }));
}

}
