// The crew manager on the real hub and client: the role bag kept up to date, the crew, prayer,
// soul and head-strip lists, recruiting from souls, training, transfer and break-through.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ManagerChecks.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/player/RoleAttr.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using namespace lumo::net::data::player;
using manager_test::json;
using manager_test::record;
using runtime::Ref;
using runtime::Value;

namespace {

// The pack's crew (ids, names, grades) with the fields the crew manager reads, and the soul
// prices: recruiting by grade letter, break-through by layer and grade letter.
const char* TABLES = R"({
  "Role": {
    "Role": {
      "10010001": {"name": "林风", "apt": 1, "skill_id": 21010001, "biguan": 7, "atk": 100, "def": 80, "hp": 1000, "mp": 10},
      "10010002": {"name": "苏雨", "apt": 1, "skill_id": 21010002, "atk": 101, "def": 80, "hp": 1000, "mp": 10},
      "10010003": {"name": "萧白", "apt": 2, "skill_id": 21010003, "atk": 202, "def": 160, "hp": 2000, "mp": 20},
      "10010004": {"name": "叶青", "apt": 2, "atk": 203, "def": 160, "hp": 2000, "mp": 20},
      "10010005": {"name": "楚云", "apt": 3, "atk": 303, "def": 240, "hp": 3000, "mp": 30},
      "10010006": {"name": "韩月", "apt": 3, "atk": 304, "def": 240, "hp": 3000, "mp": 30},
      "10010007": {"name": "秦川", "apt": 4, "atk": 404, "def": 320, "hp": 4000, "mp": 40},
      "10010008": {"name": "沈星", "apt": 4, "atk": 405, "def": 320, "hp": 4000, "mp": 40}
    },
    "RoleRecruit": {"A": 80, "B": 50, "C": 30, "D": 10},
    "RoleBreak": {
      "0": {"A_break_count": 20, "B_break_count": 15, "C_break_count": 10, "D_break_count": 5},
      "2": {"A_break_count": 40, "B_break_count": 35, "C_break_count": 25, "D_break_count": 15}
    }
  },
  "XuYuan": {"soul": [{"source": 10010002, "gain": 0}, {"source": 10010001, "gain": 10010003}, {"source": 10010002, "gain": 9}]}
})";

// Levels and grades chosen so every list's order and filter shows.
const char* BAG = R"({"roles": [
  {"role_id": 10010005, "level": 40, "shenjia": 50, "potential": 3, "exp": 7},
  {"role_id": 10010003, "level": 40, "shenjia": 30, "cengci": 2},
  {"role_id": 10010001, "level": 1, "exp": 4},
  {"role_id": 10010004, "level": 39},
  {"role_id": 10010007, "level": 60},
  {"role_id": 10010002, "level": 20, "skill_level": 3, "biguan_level": 2}
], "souls": []})";

class RoleDataManger : public testing_support::ManagerTest {
protected:
    Value tables() const override { return json(TABLES); }
    lumo::ui::data::RoleDataManger& crew() { return *center()->roleData; }

    Ref<RoleBagData> storeBag(const std::string& text = BAG)
    {
        auto bag = record<RoleBagData>(text);
        center()->saveClintData("RoleBagData", Value(bag));
        return bag;
    }
    Ref<TeamRes> storeTeam(const std::string& text)
    {
        auto team = record<TeamRes>(text);
        center()->saveClintData("teamRes", Value(team));
        return team;
    }
    static std::vector<int32_t> roleIds(const RoleBagData& bag)
    {
        std::vector<int32_t> ids;
        for (auto& r : bag.roles)
            ids.push_back(r->role_id);
        return ids;
    }
    // One field of every row, as text.
    static std::string column(const runtime::Ref<toolkit::data::ListCollection>& list, const char* field)
    {
        std::string text;
        for (int32_t i = 0; i < list->length(); ++i)
            text += (i ? "," : "") + list->getItemAt(i)[field].toString();
        return text;
    }
    static std::string worldFile(const std::string& path)
    {
        std::ifstream in(testing_support::sourcePath("fixtures/server/world/" + path));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Runs the loop until the crew's celebration has played and gone.
    void celebrationEnds()
    {
        ASSERT_TRUE(waitFor([&] { return !crew()._effectSet.effectSet(); }));
    }
};

// ---- role bag

TEST_F(RoleDataManger, BagUpdatesReplaceAppendAndRemoveByRoleId)
{
    auto replaced = record<RoleData>(R"({"role_id": 10010001, "level": 9})");
    crew().updateRoleInfoInBag(replaced);
    crew().deleteRoleInBag(10010001);
    EXPECT_TRUE(stored("RoleBagData").isUndefined()) << "no stored bag: nothing is made";

    auto bag = storeBag();
    crew().updateRoleInfoInBag(replaced);
    crew().updateRoleInfoInBag(record<RoleData>(R"({"role_id": 10010008, "level": 2})"));
    crew().deleteRoleInBag(10010004);
    crew().deleteRoleInBag(99);
    EXPECT_EQ(roleIds(*bag), (std::vector<int32_t> { 10010005, 10010003, 10010001, 10010007, 10010002, 10010008 }));
    EXPECT_EQ(bag->roles[2], replaced);

    EXPECT_EQ(crew().getRoleInBag(Value("10010003"), Value(bag)), bag->roles[1]) << "an id as text is compared by value";
    EXPECT_EQ(crew().getRoleInBag(Value(10010003), Value(bag)), bag->roles[1]);
    EXPECT_FALSE(crew().getRoleInBag(Value("x"), Value(bag)));
    EXPECT_FALSE(crew().getRoleInBag(Value(10010003), Value::null()));
}

TEST_F(RoleDataManger, ARoleReplyRedrawsTheTrainingPageOnlyForTheSelectedMember)
{
    listen("RoleData");
    listen("TeamMemberData");
    auto bag = storeBag();
    auto team = storeTeam(R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10010002, "level": 20}}]}})");

    crew().selectRole = json(R"({"role_id": 10010002, "qianli": 1, "potential": 1})");
    serverPush(8, 4, R"({"role_id": 10010002, "level": 21, "potential": 6, "total_attr": {"atk": 99}})");
    ASSERT_EQ(pushes("RoleData").size(), 1u);
    EXPECT_EQ(crew().selectRole["qianli"].toInt32(), 6) << "a list row takes the potential as qianli";
    EXPECT_EQ(crew().selectRole["potential"].toInt32(), 1);
    EXPECT_EQ(crew().selectRole["total_attr"].as<RoleAttr>()->atk, 99);
    EXPECT_EQ(bag->roles[5]->level, 21);
    EXPECT_EQ(team->team->members[0]->role->level, 21);
    EXPECT_EQ(pushes("TeamMemberData").size(), 1u);

    auto selected = record<RoleData>(R"({"role_id": 10010003, "potential": 1})");
    crew().selectRole = Value(selected);
    serverPush(8, 4, R"({"role_id": 10010003, "potential": 8, "total_attr": {"hp": 5}})");
    EXPECT_EQ(selected->potential, 8) << "a record takes it as potential";
    EXPECT_EQ(selected->total_attr->hp, 5);
    EXPECT_EQ(pushes("RoleData").size(), 2u);

    serverPush(8, 4, R"({"role_id": 10010007, "level": 61})");
    EXPECT_EQ(pushes("RoleData").size(), 2u) << "another member pushes nothing";
    EXPECT_EQ(bag->roles[4]->level, 61);
    EXPECT_EQ(pushes("TeamMemberData").size(), 1u) << "a member outside the line-up";
}

// ---- crew lists

TEST_F(RoleDataManger, CrewListsByLevelThenGradeAndTrainingKeepsHighLevelTopGrades)
{
    auto bag = storeBag();
    storeTeam(R"({"team": {"members": [{"role": {"role_id": 10010003}}]}})");
    struct Case {
        bool training;
        const char* ids;
    } cases[] = {
        { false, "10010007,10010003,10010005,10010004,10010002,10010001" },
        { true, "10010003" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(column(crew().getRolesInBag(Value(bag), Value("atlas"), 4, false, c.training), "role_id"), c.ids)
            << c.training;

    auto list = crew().getRolesInBag(Value(bag), Value("atlas"), 4, true);
    Value row = list->getItemAt(2);
    EXPECT_EQ(row["name"].toString(), "楚云");
    EXPECT_EQ(row["quality"].toInt32(), 3);
    EXPECT_EQ(row["price"].toInt32(), 50);
    EXPECT_EQ(row["qianli"].toInt32(), 3);
    EXPECT_EQ(row["totalPotentialOfTea"].toInt32(), 80);
    EXPECT_EQ(row["poolid"].toInt32(), 4);
    EXPECT_EQ(row["atlas"].toString(), "atlas");
    EXPECT_TRUE(row["iskaorou"].toBoolean());
    EXPECT_FALSE(row["isxiulian"].toBoolean());
    EXPECT_EQ(row["content"].as<RoleData>(), bag->roles[0]) << "rows hold the bag's own records";
    EXPECT_TRUE(list->getItemAt(1)["inTeam"].toBoolean());
    EXPECT_FALSE(row["inTeam"].toBoolean());
    EXPECT_EQ(crew().getRolesInBag(Value::null(), Value(), 0)->length(), 0);
}

TEST_F(RoleDataManger, ChoiceListsLeaveOutTheLineUpAndWhatTheirFlagsSay)
{
    auto bag = storeBag();
    storeTeam(R"({"team": {"members": [{"role": {"role_id": 10010007}}]}, "formation": {"formStates": [10010004, 0]}})");
    center()->listRankConfig = { { 0, "1011", false } };
    crew().selectRole = json(R"({"role_id": 10010002})");
    struct Case {
        const char* name;
        bool filter, flip;
        int32_t minLevel;
        bool skipSelected, withSubTeam;
        bool upDown;
        const char* ids;
    } cases[] = {
        { "substitutes left out", false, false, 0, false, false, false, "10010001,10010002,10010003,10010005" },
        { "substitutes kept", false, false, 0, false, true, false, "10010001,10010002,10010004,10010003,10010005" },
        { "minimum level 1", false, false, 1, false, true, false, "10010002,10010004,10010003,10010005" },
        { "grade 2 filtered", true, false, 0, false, true, false, "10010001,10010002,10010005" },
        { "selected skipped", false, false, 0, true, false, false, "10010001,10010003,10010005" },
        { "flipped", false, true, 0, false, true, false, "10010005,10010003,10010004,10010002,10010001" },
        { "filter reverses", true, false, 0, false, true, true, "10010005,10010002,10010001" },
        { "both reverse", true, true, 0, false, true, true, "10010001,10010002,10010005" },
    };
    for (const auto& c : cases) {
        center()->listRankConfig[0].up_down = c.upDown;
        auto list = crew().getRoleNotInTeamData(Value(bag), Value(), 2, c.filter, c.flip, c.minLevel, c.skipSelected,
            c.withSubTeam);
        EXPECT_EQ(column(list, "role_id"), c.ids) << c.name;
    }
    center()->listRankConfig = { { 0, "1", false } };
    EXPECT_EQ(column(crew().getRoleNotInTeamData(Value(bag), Value(), 2, true, false, 0, false, true), "quality"),
        "1,1,2,2,3") << "a grade past the end of apts stays";
    Value row = crew().getRoleNotInTeamData(Value(bag), Value(), 2)->getItemAt(3);
    EXPECT_EQ(row["name"].toString(), "楚云");
    EXPECT_EQ(row["price"].toInt32(), 50);
    EXPECT_FALSE(row["isSoul"].toBoolean());
}

TEST_F(RoleDataManger, PrayerTargetsAreTheTopGradeInBagOrder)
{
    auto bag = storeBag();
    center()->saveClintData("xuYuan", Value(record<lumo::net::data::huodong::XuyuanData>(R"({"soulId": 10010002})")));
    auto list = crew().getXuYuanRoleData(Value(bag), Value(), 1);
    EXPECT_EQ(column(list, "role_id"), "10010001,10010002");
    EXPECT_FALSE(list->getItemAt(0).has("selected"));
    EXPECT_TRUE(list->getItemAt(1)["selected"].toBoolean());
    EXPECT_TRUE(list->getItemAt(0)["enableXuYuan"].toBoolean());
    EXPECT_FALSE(list->getItemAt(1).has("enableXuYuan")) << "the first entry of its source gains nothing";
}

TEST_F(RoleDataManger, HeadStripRowsFollowTheLineUpSizeAndKind)
{
    auto members = [](int n) {
        std::string text = R"({"team": {"members": [)";
        for (int i = 0; i < n; ++i)
            text += std::string(i ? "," : "") + R"({"role": {"role_id": )" + std::to_string(10010001 + i) + "}}";
        return text + "]}}";
    };
    struct Case {
        int32_t limit, members;
        const char* kind;
        bool subTeamOpen;
        const char* types;
    } cases[] = {
        { 5, 3, "team", false, "full,full,full,open,open,chenghao,lock" },
        { 5, 3, "team", true, "full,full,full,open,open,chenghao,subTeam,lock" },
        { 8, 8, "team", false, "full,full,full,full,full,full,full,full,chenghao" },
        { 3, 0, "normal", false, "open,open,open,lock" },
        { 3, 0, "normal", true, "open,open,open,subTeam,lock" },
    };
    for (const auto& c : cases) {
        center()->playerDat = json(R"({"team_limit": )" + std::to_string(c.limit) + "}");
        storeTeam(std::string(R"({"formation": {"open": )") + (c.subTeamOpen ? "1" : "0") + "}}");
        auto list = crew().getRoleHeadListData(Value(record<TeamRes>(members(c.members))), 6, c.kind);
        EXPECT_EQ(column(list, "type"), c.types) << c.limit << " " << c.members << " " << c.kind;
        EXPECT_EQ(list->getItemAt(0)["pos"].toString(), c.kind);
    }
    auto list = crew().getRoleHeadListData(Value(record<TeamRes>(members(1))), 6);
    EXPECT_EQ(list->getItemAt(0)["role_id"].toInt32(), 10010001);
    EXPECT_EQ(list->getItemAt(0)["poolid"].toInt32(), 6);
    EXPECT_TRUE(list->getItemAt(1)["bgImage"].isInstance()) << "the shared icon atlas's texture";
}

TEST_F(RoleDataManger, AHeadStripWithoutLineUpFormationOrLevelRecordIsClosed)
{
    center()->playerDat = Value::null();
    auto team = record<TeamRes>("{}");
    team->team = nullptr;
    team->formation = nullptr;
    center()->saveClintData("teamRes", Value(team));
    EXPECT_EQ(column(crew().getRoleHeadListData(Value(team), 0, "team"), "type"), "chenghao,lock");
    EXPECT_EQ(column(crew().getRoleHeadListData(Value::null(), 0), "type"), "lock");
}

TEST_F(RoleDataManger, TalentAndSeclusionValuesComeFromTheTableAndTheBag)
{
    EXPECT_EQ(crew().getTianFuSkillIdByRoleid(10010003), 21010003);
    EXPECT_EQ(crew().getTianFuSkillIdByRoleid(42), 0);
    Value info = crew().getXiuLianInfoByRoleId(10010001);
    EXPECT_EQ(info["skillId"].toInt32(), 21010001);
    EXPECT_EQ(info["skillLevel"].toInt32(), 1);
    EXPECT_EQ(info["biguan"].toInt32(), 7);
    EXPECT_FALSE(info.has("biguan_level")) << "no stored bag";

    storeBag();
    info = crew().getXiuLianInfoByRoleId(10010002);
    EXPECT_EQ(info["skillLevel"].toInt32(), 3);
    EXPECT_EQ(info["biguan_level"].toInt32(), 2);
    EXPECT_EQ(crew().getXiuLianInfoByRoleId(10010001)["skillLevel"].toInt32(), 1) << "skill level 0 counts as 1";
    EXPECT_FALSE(crew().getXiuLianInfoByRoleId(42).has("skillId"));
}

// ---- souls

TEST_F(RoleDataManger, SoulRowsCountWhatTheNextRecruitOrBreakThroughStillNeeds)
{
    auto bag = storeBag(R"({"roles": [{"role_id": 10010005, "cengci": 2}, {"role_id": 10010003, "cengci": 0}],
      "souls": [{"id": 11010002, "count": 30}, {"id": 11010005, "count": 5}, {"id": 11010008, "count": 12},
                {"id": 11010003, "count": 15}, {"id": 11000042, "count": 1}, {"id": 11010007, "count": 3}]})");
    struct Case {
        int32_t soul, has, left;
    } cases[] = {
        { 11010002, 0, 50 }, // recruit grade A: 80 - 30
        { 11010003, 1, 0 },  // owned, layer 0, grade B: 15 reached
        { 11010005, 1, 20 }, // owned, layer 2, grade C: 25 - 5
        { 11010008, 0, 0 },  // recruit grade D: 10 passed
        { 11010007, 0, 7 },
    };
    auto list = crew().getSoulListData(Value(bag), Value(), 3);
    ASSERT_EQ(list->length(), 5) << "the soul without a Role record is left out";
    EXPECT_EQ(column(list, "quality"), "1,2,3,4,4");
    for (const auto& c : cases) {
        for (int32_t i = 0; i < list->length(); ++i) {
            Value row = list->getItemAt(i);
            if (row["soul_id"].toInt32() != c.soul)
                continue;
            EXPECT_EQ(row["role_id"].toInt32(), c.soul - 1000000);
            EXPECT_EQ(row["has"].toInt32(), c.has) << c.soul;
            EXPECT_EQ(row["leftCount"].toInt32(), c.left) << c.soul;
            EXPECT_EQ(row["role"].isNull(), c.has == 0);
            EXPECT_TRUE(row["isSoul"].toBoolean());
        }
    }
    EXPECT_EQ(column(crew().getSoulListData(Value(bag), Value(), 3, true), "quality"), "4,4,3,2,1");
    EXPECT_EQ(column(crew().getHighSoulListData(list), "soul_id"), "11010002,11010003");
    EXPECT_EQ(crew().getHighSoulListData(crew().getSoulListData(Value::null(), Value(), 0))->length(), 0);
}

TEST_F(RoleDataManger, ASoulStackReplacesRemovesOrJoinsTheStoredSouls)
{
    serverPush(8, 7, R"({"id": 11010001, "count": 3})");
    EXPECT_TRUE(stored("RoleBagData").isUndefined());

    auto bag = storeBag(R"({"souls": [{"id": 11010001, "count": 3}, {"id": 11010002, "count": 9}]})");
    serverPush(8, 7, R"({"id": 11010002, "count": 4})");
    serverPush(8, 7, R"({"id": 11010001, "count": 0})");
    serverPush(8, 7, R"({"id": 11010006, "count": 0})");
    ASSERT_EQ(bag->souls.size(), 2u);
    EXPECT_EQ(bag->souls[0]->id, 11010002);
    EXPECT_EQ(bag->souls[0]->count, 4);
    EXPECT_EQ(bag->souls[1]->id, 11010006) << "an unknown stack joins as it came";
}

TEST_F(RoleDataManger, ARecruitFromSoulsCelebratesThenShowsTheResultPage)
{
    auto bag = storeBag(R"({"roles": [{"role_id": 10010001}], "souls": [{"id": 11010002, "count": 80}, {"id": 11010003, "count": 9}]})");
    reply(8, 5, worldFile("8/5.json"));
    crew().requestSoulRecruit(11010002);
    settle();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].mod, 8);
    EXPECT_EQ(sent()[0].act, 5);
    EXPECT_EQ(sent()[0].data["soul_id"].toInt32(), 11010002);

    ASSERT_TRUE(crew().newRole);
    EXPECT_EQ(crew().newRole->role_id, 10010002);
    EXPECT_EQ(roleIds(*bag), (std::vector<int32_t> { 10010001, 10010002 }));
    ASSERT_EQ(bag->souls.size(), 1u) << "the spent stack is gone";
    EXPECT_EQ(bag->souls[0]->id, 11010003);
    ASSERT_TRUE(crew()._effectSet.effectSet());
    EXPECT_EQ(crew()._effectSet.effectSet()->effectKeyAt(0), 6);
    EXPECT_EQ(ui()->nowPageIndex(), "06010105");

    auto page = hub()->getUiFromStage<lumo::ui::displays::team::RoleGetView>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->visible());
    EXPECT_EQ(page->fromPage, "0101");
    auto res = page->res().as<lumo::net::data::cashshop::RecruitRes>();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->item_id, 10010002);
    EXPECT_EQ(res->is_soul, 0);
    EXPECT_EQ(res->item_count, 1);
    celebrationEnds();
    EXPECT_TRUE(page->visible());
}

// ---- training, transfer, break-through

TEST_F(RoleDataManger, RequestsCarryTheirKeys)
{
    crew().requestOpenBag();
    crew().requestChangeRole(1, 10010003);
    crew().requestRoleTrain(10010001, 1, 10);
    crew().requestRoleTrainConfirm(10010001);
    crew().requestRoleTransExp(10010005, 10010001);
    crew().requestRoleTransExp(10010005, 10010001, 25050002);
    crew().requestSoulBreakThrough(10010003);
    settle();
    struct Case {
        int mod, act;
        const char* data;
    } cases[] = {
        { 8, 1, "{}" },
        { 9, 2, R"({"teamMember":1,"role":10010003})" },
        { 8, 2, R"({"role_id":10010001,"type":1,"cnt":10})" },
        { 8, 3, R"({"role_id":10010001})" },
        { 8, 6, R"({"from_id":10010005,"to_id":10010001,"item":25050001})" },
        { 8, 6, R"({"from_id":10010005,"to_id":10010001,"item":25050002})" },
        { 8, 8, R"({"role_id":10010003})" },
    };
    auto list = sent();
    ASSERT_EQ(list.size(), std::size(cases));
    for (const auto& c : cases) {
        bool found = false;
        for (const auto& s : list)
            found = found || (s.mod == c.mod && s.act == c.act && runtime::JSON::stringify(s.data) == c.data);
        EXPECT_TRUE(found) << c.mod << "/" << c.act << " " << c.data;
    }
}

TEST_F(RoleDataManger, TrainingShowsItsProposalAndTheConfirmationChangesNothing)
{
    listen("RoleTrainRes");
    auto bag = storeBag();
    reply(8, 2, worldFile("8/2.json"));
    crew().requestRoleTrain(10010001, 0);
    settle();
    EXPECT_EQ(ui()->nowPageIndex(), "01010102");
    ASSERT_EQ(pushes("RoleTrainRes").size(), 1u);
    EXPECT_EQ(pushes("RoleTrainRes")[0].data.instance()->getProperty("potential").toInt32(), 9);

    serverPush(8, 3, "{}");
    EXPECT_EQ(roleIds(*bag), (std::vector<int32_t> { 10010005, 10010003, 10010001, 10010004, 10010007, 10010002 }));
    EXPECT_EQ(ui()->nowPageIndex(), "01010102");
}

TEST_F(RoleDataManger, ATransferMovesTheExperienceCelebratesAndReturns)
{
    listen("TeamMemberData");
    auto bag = storeBag(R"({"roles": [{"role_id": 10010001, "level": 12}, {"role_id": 10010005, "level": 5}]})");
    auto team = storeTeam(R"({"team": {"members": [{"role": {"role_id": 10010001, "level": 12}}]}})");
    crew().selectRole = json(R"({"role_id": 10010001, "level": 12, "exp": 340})");
    crew().roleTransFrom = json(R"({"role_id": 10010005})");
    crew().roleOperiateFromPage = "0101";
    Loading::showLoading();
    reply(8, 6, worldFile("8/6.json"));
    crew().requestRoleTransExp(10010005, 10010001);
    settle();

    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(crew().selectRole["level"].toInt32(), 14);
    EXPECT_EQ(crew().selectRole["exp"].toInt32(), 25);
    EXPECT_EQ(roleIds(*bag), (std::vector<int32_t> { 10010001 }));
    EXPECT_EQ(bag->roles[0]->level, 14);
    EXPECT_EQ(team->team->members[0]->role->level, 14);
    ASSERT_TRUE(crew()._effectSet.effectSet());
    EXPECT_EQ(crew()._effectSet.effectSet()->effectKeyAt(0), 4);
    EXPECT_FALSE(crew().roleTransFrom.isNull());
    celebrationEnds();
    EXPECT_TRUE(crew().roleTransFrom.isNull());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0101"; }));
}

TEST_F(RoleDataManger, ABreakThroughIsPushedAndLeavesTheBag)
{
    listen("SoulBreakData");
    auto bag = storeBag(R"({"roles": [{"role_id": 10010003, "cengci": 0}], "souls": [{"id": 11010003, "count": 4}]})");
    reply(8, 8, worldFile("8/8.json"));
    crew().requestSoulBreakThrough(10010003);
    settle();
    ASSERT_EQ(pushes("SoulBreakData").size(), 1u);
    EXPECT_EQ(pushes("SoulBreakData")[0].data.instance()->getProperty("cengci").toInt32(), 1);
    EXPECT_EQ(bag->roles[0]->cengci, 0);
    EXPECT_EQ(bag->souls[0]->count, 4);
}

TEST_F(RoleDataManger, TheWorldsBagListsTheCrewAndItsSouls)
{
    listen("RoleBagData");
    reply(8, 1, worldFile("8/1.json"));
    crew().requestOpenBag();
    settle();
    ASSERT_EQ(pushes("RoleBagData").size(), 1u);
    Value bag = stored("RoleBagData");
    EXPECT_EQ(column(crew().getRolesInBag(bag, Value(), 0), "name"), "林风,萧白,楚云");
    auto souls = crew().getSoulListData(bag, Value(), 0);
    EXPECT_EQ(column(souls, "name"), "苏雨,萧白,韩月");
    EXPECT_EQ(column(souls, "leftCount"), "0,11,28");
}

}
