// The crew manager on the real hub and client: the role bag kept up to date, the crew, prayer,
// soul and head-strip lists, recruiting from souls, training, transfer and break-through.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ManagerChecks.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/RoleAttr.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/skill/SkillPage.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "lumo/ui/displays/team/RonghePopWindow.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using namespace lumo::net::data::player;
using lumo::ui::data::rows::CrewRow;
using manager_test::json;
using manager_test::record;
using runtime::Ref;
using runtime::Value;

namespace {

// The pack's crew (ids, names, grades, and the gender a head names its frame by) with the
// fields the crew manager reads, and the soul prices: recruiting by grade letter,
// break-through by layer and grade letter.
const char* ROLE_TABLES = R"({
  "Role": {
    "Role": {
      "10010001": {"name": "林风", "apt": 1, "gender": 21, "skill_id": 21010001, "biguan": 7, "atk": 100, "def": 80, "hp": 1000, "mp": 10},
      "10010002": {"name": "苏雨", "apt": 1, "gender": 11, "skill_id": 21010002, "atk": 101, "def": 80, "hp": 1000, "mp": 10},
      "10010003": {"name": "萧白", "apt": 2, "gender": 11, "skill_id": 21010003, "atk": 202, "def": 160, "hp": 2000, "mp": 20},
      "10010004": {"name": "叶青", "apt": 2, "gender": 21, "atk": 203, "def": 160, "hp": 2000, "mp": 20},
      "10010005": {"name": "楚云", "apt": 3, "gender": 11, "atk": 303, "def": 240, "hp": 3000, "mp": 30},
      "10010006": {"name": "韩月", "apt": 3, "gender": 21, "atk": 304, "def": 240, "hp": 3000, "mp": 30},
      "10010007": {"name": "秦川", "apt": 4, "gender": 11, "atk": 404, "def": 320, "hp": 4000, "mp": 40},
      "10010008": {"name": "沈星", "apt": 4, "gender": 21, "atk": 405, "def": 320, "hp": 4000, "mp": 40}
    },
    "RoleRecruit": {"A": 80, "B": 50, "C": 30, "D": 10},
    "RoleBreak": {
      "0": {"A_break_count": 20, "B_break_count": 15, "C_break_count": 10, "D_break_count": 5},
      "2": {"A_break_count": 40, "B_break_count": 35, "C_break_count": 25, "D_break_count": 15}
    }
  },
  "XuYuan": {"soul": [{"source": 10010002, "gain": 0}, {"source": 10010001, "gain": 10010003}, {"source": 10010002, "gain": 9}]},
  "Skill": {"21010001": {"name": "破浪斩", "aptitude": 1}, "21010002": {"name": "怒涛击", "aptitude": 2}},
  "ZhuangBei": {"22010001": {"name": "寒铁刀", "aptitude": 1}},
  "TuoBen": {"tuoBen": {"28010001": {"name": "破浪拓本", "level": 2, "skillId": 21010001, "aptitude": "A"}}},
  "TeShu": {"25080001": {"name": "灵木", "info": {"name": "灵木"}}}
})";

// What the player owns of the fusion materials: two free copies of skill 21010001 and one held
// by a crew member of 21010002, one piece of equipment, one item, one engraving.
const char* SKILL_BAG = R"({"skills": [
  {"uid": "s1", "itemid": 21010001, "level": 3, "quantity": 1, "teamMember": -1},
  {"uid": "s2", "itemid": 21010001, "level": 1, "quantity": 1, "teamMember": -1},
  {"uid": "s3", "itemid": 21010002, "level": 2, "quantity": 1, "teamMember": 0}],
  "tuobens": [{"uid": "t1", "itemid": 28010001, "quantity": 1, "skillPos": -1}]})";
// The confirm list shows the strength 4 as the level of this piece.
const char* EQUIP_BAG = R"({"equips": [{"uid": "e1", "itemid": 22010001, "strength": 4, "teamMember": -1}]})";
// Only 25080001 is owned, so recipes that name 25080002 or 25080003 test an item the player lacks.
const char* ITEM_BAG = R"({"items": [{"uid": "i1", "itemid": 25080001, "quantity": 2}]})";

// Levels and grades chosen so every list's order and filter shows.
const char* BAG = R"({"roles": [
  {"role_id": 10010005, "level": 40, "shenjia": 50, "potential": 3, "exp": 7},
  {"role_id": 10010003, "level": 40, "shenjia": 30, "cengci": 2},
  {"role_id": 10010001, "level": 1, "exp": 4},
  {"role_id": 10010004, "level": 39},
  {"role_id": 10010007, "level": 60},
  {"role_id": 10010002, "level": 20, "skill_level": 3, "biguan_level": 2}
], "souls": []})";

// The fixture takes the short name of the manager it tests; crew() is the way to the real one held
// by the hub.
class RoleDataManger : public testing_support::ManagerTest {
protected:
    Value tables() const override { return json(ROLE_TABLES); }
    lumo::ui::data::RoleDataManger& crew() { return *center()->roleData; }

    // The returned record is the one in the store, so a test sees the manager's later changes
    // through it without fetching it again. Tests that need souls pass their own text, as the
    // default bag has none.
    Ref<RoleBagData> storeBag(const std::string& text = BAG)
    {
        auto bag = record<RoleBagData>(text);
        center()->saveClintData("RoleBagData", Value(bag));
        return bag;
    }
    // Like storeBag, this hands back the stored record itself, so line-up changes show through the
    // returned reference.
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
        // The field is read through fieldOf because some lists hold plain objects and others
        // CrewRow records; one helper then serves both. The comma goes before every entry except
        // the first.
        for (int32_t i = 0; i < list->length(); ++i)
            text += (i ? "," : "") + lumo::ui::data::support::fieldOf(list->getItemAt(i), field).toString();
        return text;
    }
    static std::string worldFile(const std::string& path)
    {
        // A file that can't be opened gives empty text here and no error, so a wrong path shows up
        // only later, in the reply that uses it.
        std::ifstream in(testing_support::sourcePath("fixtures/server/world/" + path));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void storeMaterials()
    {
        // The crew bag is not stored here. Fusion tests that need it call storeBag themselves and
        // often pass that record on as an argument.
        center()->saveClintData("SkillBagData", Value(record<SkillBagData>(SKILL_BAG)));
        center()->saveClintData("EquipBagData", Value(record<EquipBagData>(EQUIP_BAG)));
        center()->saveClintData("BagData", Value(record<ItemBagData>(ITEM_BAG)));
    }
    runtime::ValueArray layers(const std::string& recipes, const Value& bag)
    {
        // Besides building the layers, the call hands the skill and equipment managers to the crew
        // manager, which remembers them. One test calls it with an empty recipe list just for
        // that.
        return crew().getRongHeLayerData(json(recipes), bag, center()->skillData, center()->equipData);
    }
    static std::string types(const Value& layer)
    {
        std::string text;
        for (const auto& cell : layer["cailiaoDataArr"].asArray())
            text += (text.empty() ? "" : ",") + cell["type"].toString();
        return text;
    }
    // Runs the loop until the crew's celebration has played and gone.
    void celebrationEnds()
    {
        // A failed ASSERT in a helper leaves only the helper, so the calling test runs on after a
        // celebration that never ended.
        ASSERT_TRUE(waitFor([&] { return !crew()._effectSet.effectSet(); }));
    }
};

// ---- role bag

TEST_F(RoleDataManger, BagUpdatesReplaceAppendAndRemoveByRoleId)
{
    // This record is used before and after a bag exists; without one, both the update and the
    // removal must do nothing.
    auto replaced = record<RoleData>(R"({"role_id": 10010001, "level": 9})");
    crew().updateRoleInfoInBag(replaced);
    crew().deleteRoleInBag(10010001);
    EXPECT_TRUE(stored("RoleBagData").isUndefined()) << "no stored bag: nothing is made";

    auto bag = storeBag();
    // A known id is replaced where it stands, an unknown one goes to the end, and removing id 99
    // changes nothing. From 5, 3, 1, 4, 7, 2 (last digits) the bag becomes 5, 3, 1, 7, 2, 8.
    crew().updateRoleInfoInBag(replaced);
    crew().updateRoleInfoInBag(record<RoleData>(R"({"role_id": 10010008, "level": 2})"));
    crew().deleteRoleInBag(10010004);
    crew().deleteRoleInBag(99);
    EXPECT_EQ(roleIds(*bag), (std::vector<int32_t> { 10010005, 10010003, 10010001, 10010007, 10010002, 10010008 }));
    // The bag holds the very record that was passed in, so later changes to that record reach the
    // bag as well.
    EXPECT_EQ(bag->roles[2], replaced);

    EXPECT_EQ(crew().getRoleInBag(Value("10010003"), Value(bag)), bag->roles[1]) << "an id as text is compared by value";
    EXPECT_EQ(crew().getRoleInBag(Value(10010003), Value(bag)), bag->roles[1]);
    // Text that is no number matches nobody, and a null bag gives an empty result instead of
    // failing.
    EXPECT_FALSE(crew().getRoleInBag(Value("x"), Value(bag)));
    EXPECT_FALSE(crew().getRoleInBag(Value(10010003), Value::null()));
}

// A role reply updates up to three places: the bag, the line-up member with the same id, and the
// selected member. RoleData is pushed only when the reply is for the selected one, TeamMemberData
// only when it is in the line-up.
TEST_F(RoleDataManger, ARoleReplyRedrawsTheTrainingPageOnlyForTheSelectedMember)
{
    listen("RoleData");
    listen("TeamMemberData");
    auto bag = storeBag();
    auto team = storeTeam(R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10010002, "level": 20}}]}})");

    // A list row keeps its potential under qianli. The row here has both fields, so the test can
    // show that only qianli moves from 1 to 6.
    crew().selectRole = json(R"({"role_id": 10010002, "qianli": 1, "potential": 1})");
    serverPush(8, 4, R"({"role_id": 10010002, "level": 21, "potential": 6, "total_attr": {"atk": 99}})");
    ASSERT_EQ(pushes("RoleData").size(), 1u);
    EXPECT_EQ(crew().selectRole["qianli"].toInt32(), 6) << "a list row takes the potential as qianli";
    EXPECT_EQ(crew().selectRole["potential"].toInt32(), 1);
    EXPECT_EQ(crew().selectRole["total_attr"].as<RoleAttr>()->atk, 99);
    // Member 10010002 stands last in the default bag and also in the line-up; both copies go from
    // level 20 to 21.
    EXPECT_EQ(bag->roles[5]->level, 21);
    EXPECT_EQ(team->team->members[0]->role->level, 21);
    EXPECT_EQ(pushes("TeamMemberData").size(), 1u);

    // Now the selected member is a typed record instead of a list row, and the same reply has to
    // write its potential field directly.
    auto selected = record<RoleData>(R"({"role_id": 10010003, "potential": 1})");
    crew().selectRole = Value(selected);
    serverPush(8, 4, R"({"role_id": 10010003, "potential": 8, "total_attr": {"hp": 5}})");
    EXPECT_EQ(selected->potential, 8) << "a record takes it as potential";
    EXPECT_EQ(selected->total_attr->hp, 5);
    EXPECT_EQ(pushes("RoleData").size(), 2u);

    // The unselected member still gets its new level in the bag, so the store stays current even
    // when no page is redrawn.
    serverPush(8, 4, R"({"role_id": 10010007, "level": 61})");
    EXPECT_EQ(pushes("RoleData").size(), 2u) << "another member pushes nothing";
    EXPECT_EQ(bag->roles[4]->level, 61);
    EXPECT_EQ(pushes("TeamMemberData").size(), 1u) << "a member outside the line-up";
}

// ---- crew lists

TEST_F(RoleDataManger, CrewListsByLevelThenGradeAndTrainingKeepsHighLevelTopGrades)
{
    auto bag = storeBag();
    // The only line-up member is 10010003, which the inTeam checks further down rely on.
    storeTeam(R"({"team": {"members": [{"role": {"role_id": 10010003}}]}})");
    struct Case {
        bool training;
        const char* ids;
    } cases[] = {
        { false, "10010007,10010003,10010005,10010004,10010002,10010001" },
        { true, "10010003" },
    };
    // Higher levels come first, and equal levels go by the better, lower grade number: 10010003
    // and 10010005 are both level 40, and grade 2 comes before grade 3. Training keeps level 40
    // but not 39, and grade 2 but not 3, so 10010004 fails on level, 10010005 on grade, and only
    // 10010003 is left.
    for (const auto& c : cases)
        EXPECT_EQ(column(crew().getRolesInBag(Value(bag), Value("atlas"), 4, false, c.training), "role_id"), c.ids)
            << c.training;

    auto list = crew().getRolesInBag(Value(bag), Value("atlas"), 4, true);
    // Position 2 is 10010005. Its price comes from the stored shenjia and its qianli from
    // potential, while poolid, atlas and iskaorou repeat the call's arguments.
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
    // A null bag gives an empty list and not null, so a page can show it without a check.
    EXPECT_EQ(crew().getRolesInBag(Value::null(), Value(), 0)->length(), 0);
}

TEST_F(RoleDataManger, ChoiceListsLeaveOutTheLineUpAndWhatTheirFlagsSay)
{
    auto bag = storeBag();
    // 10010007 is in the line-up and left out in each case. 10010004 is a substitute, which only
    // withSubTeam lets back in; the 0 beside it names nobody.
    storeTeam(R"({"team": {"members": [{"role": {"role_id": 10010007}}]}, "formation": {"formStates": [10010004, 0]}})");
    // The digits of the text say which grades stay, read by position from grade 1: "1011" drops
    // grade 2 and keeps 1, 3 and 4.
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
    // Unflipped, lower grade numbers come first and, within a grade, lower levels: 10010001 at
    // level 1 before 10010002 at 20, then 10010004 at 39 before 10010003 at 40. A member must be
    // above the minimum level, so a minimum of 1 drops the level 1 member. The flip argument and
    // the filter's up_down each reverse the list, and together they cancel out.
    for (const auto& c : cases) {
        // The manager reads this setting from the hub when called, so it is set before each case,
        // including the cases without the filter.
        center()->listRankConfig[0].up_down = c.upDown;
        auto list = crew().getRoleNotInTeamData(Value(bag), Value(), 2, c.filter, c.flip, c.minLevel, c.skipSelected,
            c.withSubTeam);
        EXPECT_EQ(column(list, "role_id"), c.ids) << c.name;
    }
    center()->listRankConfig = { { 0, "1", false } };
    EXPECT_EQ(column(crew().getRoleNotInTeamData(Value(bag), Value(), 2, true, false, 0, false, true), "quality"),
        "1,1,2,2,3") << "a grade past the end of apts stays";
    // The short call leaves out substitutes, which puts 10010005 at position 3.
    auto row = crew().getRoleNotInTeamData(Value(bag), Value(), 2)->getItemAt(3).as<CrewRow>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name.toString(), "楚云");
    EXPECT_EQ(row->price, 50);
    EXPECT_FALSE(row->isSoul);
}

TEST_F(RoleDataManger, PrayerTargetsAreTheTopGradeInBagOrder)
{
    // Only the two grade 1 members qualify. They stay in bag order, although 10010002 has the
    // higher level.
    auto bag = storeBag();
    center()->saveClintData("xuYuan", Value(record<lumo::net::data::huodong::XuyuanData>(R"({"soulId": 10010002})")));
    auto list = crew().getXuYuanRoleData(Value(bag), Value(), 1);
    EXPECT_EQ(column(list, "role_id"), "10010001,10010002");
    auto first = list->getItemAt(0).as<CrewRow>();
    auto second = list->getItemAt(1).as<CrewRow>();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->selected);
    // The stored soulId is compared with the member's role id, so 10010002 is marked as the
    // current choice.
    EXPECT_TRUE(second->selected);
    // 10010001 has a source entry with a real gain. For 10010002 the first entry has gain 0 and
    // settles it; the later one with gain 9 is not consulted.
    EXPECT_TRUE(first->enableXuYuan.toBoolean());
    EXPECT_TRUE(second->enableXuYuan.isUndefined()) << "the first entry of its source gains nothing";
}

// Members fill the first positions and open ones follow up to the limit: limit 5 with 3 members
// gives three full and two open. After them come chenghao for the "team" kind, subTeam if the
// formation is open, and the lock while the limit is below eight.
TEST_F(RoleDataManger, HeadStripRowsFollowTheLineUpSizeAndKind)
{
    // Ids count up from 10010001, and the Role table has eight of them, which is just enough for
    // the largest case.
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
        // Seven positions is the largest line-up that still shows the lock; eight has none.
        { 7, 7, "team", false, "full,full,full,full,full,full,full,chenghao,lock" },
        { 7, 5, "normal", false, "full,full,full,full,full,open,open,lock" },
        { 8, 8, "team", false, "full,full,full,full,full,full,full,full,chenghao" },
        { 8, 6, "normal", false, "full,full,full,full,full,full,open,open" },
        { 3, 0, "normal", false, "open,open,open,lock" },
        { 3, 0, "normal", true, "open,open,open,subTeam,lock" },
    };
    for (const auto& c : cases) {
        center()->playerDat = json(R"({"team_limit": )" + std::to_string(c.limit) + "}");
        // The sub-team flag is read from the stored line-up, whereas the members come from the
        // record passed to the call; the two are separate here.
        storeTeam(std::string(R"({"formation": {"open": )") + (c.subTeamOpen ? "1" : "0") + "}}");
        auto list = crew().getRoleHeadListData(Value(record<TeamRes>(members(c.members))), 6, c.kind);
        EXPECT_EQ(column(list, "type"), c.types) << c.limit << " " << c.members << " " << c.kind;
        EXPECT_EQ(list->getItemAt(0)["pos"].toString(), c.kind);
    }
    // The limit of 3 from the last case still holds, so one member leaves position 1 open, and
    // that cell carries the picture.
    auto list = crew().getRoleHeadListData(Value(record<TeamRes>(members(1))), 6);
    EXPECT_EQ(list->getItemAt(0)["role_id"].toInt32(), 10010001);
    EXPECT_EQ(list->getItemAt(0)["poolid"].toInt32(), 6);
    EXPECT_TRUE(list->getItemAt(1)["bgImage"].isInstance()) << "the shared icon atlas's texture";
}

TEST_F(RoleDataManger, AHeadStripWithoutLineUpFormationOrLevelRecordIsClosed)
{
    center()->playerDat = Value::null();
    auto team = record<TeamRes>("{}");
    // Both parts are nulled by hand so that the test does not depend on what parsing an empty
    // object leaves in them.
    team->team = nullptr;
    team->formation = nullptr;
    center()->saveClintData("teamRes", Value(team));
    // With no player record there are no positions at all, but the closing cells remain. The
    // second call shows that the default kind has no chenghao.
    EXPECT_EQ(column(crew().getRoleHeadListData(Value(team), 0, "team"), "type"), "chenghao,lock");
    EXPECT_EQ(column(crew().getRoleHeadListData(Value::null(), 0), "type"), "lock");
}

// The skill id and biguan come from the Role table, while skillLevel and biguan_level come from
// the stored bag. Without a bag the skill level falls back to 1 and biguan_level is left out, so
// readers have to check that it is there.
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
    // An id without a Role record gets a result without skillId, where the talent lookup above
    // returns 0.
    EXPECT_FALSE(crew().getXiuLianInfoByRoleId(42).has("skillId"));
}

// ---- souls

TEST_F(RoleDataManger, SoulRowsCountWhatTheNextRecruitOrBreakThroughStillNeeds)
{
    // Owned members differ in layer on purpose: 10010005 at layer 2 and 10010003 at layer 0 read
    // different rows of the RoleBreak table. Members not in the bag go by the RoleRecruit price.
    auto bag = storeBag(R"({"roles": [{"role_id": 10010005, "cengci": 2}, {"role_id": 10010003, "cengci": 0}],
      "souls": [{"id": 11010002, "count": 30}, {"id": 11010005, "count": 5}, {"id": 11010008, "count": 12},
                {"id": 11010003, "count": 15}, {"id": 11000042, "count": 1}, {"id": 11010007, "count": 3}]})");
    // What is left is the price minus the count, never below zero: 11010007 is grade D, so 10 - 3
    // = 7, and 11010008 has 12 of 10 and shows 0.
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
    // Better grades come first; the extra argument used further down turns the order round.
    EXPECT_EQ(column(list, "quality"), "1,2,3,4,4");
    for (const auto& c : cases) {
        // Rows are looked up by soul id because two of them share grade 4, and the test does not
        // fix which comes first.
        for (int32_t i = 0; i < list->length(); ++i) {
            auto row = list->getItemAt(i).as<CrewRow>();
            ASSERT_TRUE(row) << i;
            if (row->soul_id != c.soul)
                continue;
            // A soul's id is its member's id plus 1000000, so 11010005 belongs to 10010005.
            EXPECT_EQ(row->role_id, c.soul - 1000000);
            EXPECT_EQ(row->has, c.has) << c.soul;
            EXPECT_EQ(row->leftCount, c.left) << c.soul;
            // The member's record is attached only when the bag has that member; code that reads
            // it must check has or null first.
            EXPECT_EQ(row->role == nullptr, c.has == 0);
            EXPECT_TRUE(row->isSoul);
        }
    }
    EXPECT_EQ(column(crew().getSoulListData(Value(bag), Value(), 3, true), "quality"), "4,4,3,2,1");
    // Grades 1 and 2 count as high, which leaves two of the five rows. A list built from a null
    // bag is accepted too and gives no rows.
    EXPECT_EQ(column(crew().getHighSoulListData(list), "soul_id"), "11010002,11010003");
    EXPECT_EQ(crew().getHighSoulListData(crew().getSoulListData(Value::null(), Value(), 0))->length(), 0);
}

TEST_F(RoleDataManger, ASoulStackReplacesRemovesOrJoinsTheStoredSouls)
{
    // With no bag stored, a soul reply must not create one.
    serverPush(8, 7, R"({"id": 11010001, "count": 3})");
    EXPECT_TRUE(stored("RoleBagData").isUndefined());

    auto bag = storeBag(R"({"souls": [{"id": 11010001, "count": 3}, {"id": 11010002, "count": 9}]})");
    // A known id takes the new count in place, and a known id with count 0 is removed. An unknown
    // id is added even at 0, so the two souls become 11010002 with 4 and 11010006 with 0.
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
    // The server's answer is set before the request is sent; settle then lets the request and its
    // reply run through.
    reply(8, 5, worldFile("8/5.json"));
    crew().requestSoulRecruit(11010002);
    settle();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].mod, 8);
    EXPECT_EQ(sent()[0].act, 5);
    EXPECT_EQ(sent()[0].data["soul_id"].toInt32(), 11010002);

    // The reply's member is kept in newRole and added to the end of the bag, and the soul it was
    // made from is removed, leaving only 11010003.
    ASSERT_TRUE(crew().newRole);
    EXPECT_EQ(crew().newRole->role_id, 10010002);
    EXPECT_EQ(roleIds(*bag), (std::vector<int32_t> { 10010001, 10010002 }));
    ASSERT_EQ(bag->souls.size(), 1u) << "the spent stack is gone";
    EXPECT_EQ(bag->souls[0]->id, 11010003);
    ASSERT_TRUE(crew()._effectSet.effectSet());
    EXPECT_EQ(crew()._effectSet.effectSet()->effectKeyAt(0), 6);
    EXPECT_EQ(ui()->nowPageIndex(), "06010105");

    // The result page is already on the stage while the celebration plays. It must be visible once
    // the celebration has ended.
    auto page = hub()->getUiFromStage<lumo::ui::displays::team::RoleGetView>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->fromPage, "0101");
    auto res = page->res().as<lumo::net::data::cashshop::RecruitRes>();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->item_id, 10010002);
    // A new member is shown as one item that is not a soul; the fusion test below gets 5 in both
    // fields when souls are given instead.
    EXPECT_EQ(res->is_soul, 0);
    EXPECT_EQ(res->item_count, 1);
    celebrationEnds();
    EXPECT_TRUE(page->visible());
}

// The reply names the soul spent and the member recruited: the client takes them from it, not
// from the row that asked, so its lists show what the server did.
TEST_F(RoleDataManger, ARecruitReplyRemovesTheSoulItNamesAndAddsTheMemberItCarries)
{
    // Both stacks hold 80, so nothing but the id in the reply can decide which one goes. The
    // request names 11010002 and the reply 11010003.
    auto bag = storeBag(R"({"roles": [{"role_id": 10010001}], "souls": [{"id": 11010002, "count": 80}, {"id": 11010003, "count": 80}]})");
    reply(8, 5, R"({"soul_id": 11010003, "soul_count": 0, "role": {"role_id": 10010003, "level": 1}})");
    crew().requestSoulRecruit(11010002);
    settle();
    EXPECT_EQ(roleIds(*bag), (std::vector<int32_t> { 10010001, 10010003 }));
    ASSERT_EQ(bag->souls.size(), 1u);
    EXPECT_EQ(bag->souls[0]->id, 11010002) << "the soul the reply did not name keeps its row";
    EXPECT_EQ(bag->souls[0]->count, 80);
}

// ---- training, transfer, break-through

TEST_F(RoleDataManger, RequestsCarryTheirKeys)
{
    crew().requestOpenBag();
    crew().requestChangeRole(1, 10010003);
    crew().requestRoleTrain(10010001, 1, 10);
    crew().requestRoleTrainConfirm(10010001);
    // Without a third argument the transfer uses item 25050001; the next call names 25050002, and
    // both forms appear in the table below.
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
    // The seven expected requests all differ, so equal counts plus finding each one prove that
    // nothing else was sent. The order of sending is left open.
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
    // The training reply opens page 01010102 and is pushed for it.
    EXPECT_EQ(ui()->nowPageIndex(), "01010102");
    ASSERT_EQ(pushes("RoleTrainRes").size(), 1u);
    EXPECT_EQ(pushes("RoleTrainRes")[0].data.instance()->getProperty("potential").toInt32(), 9);

    // Neither the bag's order nor the page may change on the confirmation.
    serverPush(8, 3, "{}");
    EXPECT_EQ(roleIds(*bag), (std::vector<int32_t> { 10010005, 10010003, 10010001, 10010004, 10010007, 10010002 }));
    EXPECT_EQ(ui()->nowPageIndex(), "01010102");
}

TEST_F(RoleDataManger, ATransferMovesTheExperienceCelebratesAndReturns)
{
    listen("TeamMemberData");
    auto bag = storeBag(R"({"roles": [{"role_id": 10010001, "level": 12}, {"role_id": 10010005, "level": 5}]})");
    auto team = storeTeam(R"({"team": {"members": [{"role": {"role_id": 10010001, "level": 12}}]}})");
    // The old values, level 12 and exp 340, differ from the replied 14 and 25, so the checks show
    // that the selected row was really rewritten.
    crew().selectRole = json(R"({"role_id": 10010001, "level": 12, "exp": 340})");
    crew().roleTransFrom = json(R"({"role_id": 10010005})");
    // The page to go back to when the transfer's celebration is over.
    crew().roleOperiateFromPage = "0101";
    // Loading is switched on by hand so that the check below can see the reply switch it off.
    Loading::showLoading();
    reply(8, 6, worldFile("8/6.json"));
    crew().requestRoleTransExp(10010005, 10010001);
    settle();

    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(crew().selectRole["level"].toInt32(), 14);
    EXPECT_EQ(crew().selectRole["exp"].toInt32(), 25);
    // The member who gave the experience, 10010005, leaves the bag. The one who received it is
    // updated both in the bag and in the line-up.
    EXPECT_EQ(roleIds(*bag), (std::vector<int32_t> { 10010001 }));
    EXPECT_EQ(bag->roles[0]->level, 14);
    EXPECT_EQ(team->team->members[0]->role->level, 14);
    ASSERT_TRUE(crew()._effectSet.effectSet());
    EXPECT_EQ(crew()._effectSet.effectSet()->effectKeyAt(0), 4);
    // The source of the transfer is kept while the celebration plays. It is cleared, and the page
    // changed back, only when that ends.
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
    // The reply goes out as a push with layer 1, while the stored layer stays 0 and the soul count
    // 4. Whoever needs the new state in the bag can't rely on this reply to write it.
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
    // Rows come in grade order. 苏雨 has reached the recruit price of 80 and needs none; 韩月 is grade
    // C, not owned, and needs 28 of 30.
    auto souls = crew().getSoulListData(bag, Value(), 0);
    EXPECT_EQ(column(souls, "name"), "苏雨,萧白,韩月");
    EXPECT_EQ(column(souls, "leftCount"), "0,11,28");
}

// ---- fusion

TEST_F(RoleDataManger, LayerCellsListTheMaterialsInKindOrderAndFillUpWithLocks)
{
    // Kinds are laid out as role, skill, equip, item, TuoBen, whatever order the recipe names them
    // in. Locks fill a layer up to eight cells; nine materials give nine cells and no lock. An
    // empty list, false, or the id "x" adds nothing, and a count that is no number does not drop
    // its material.
    storeMaterials();
    struct Case {
        const char* recipe;
        const char* types;
    } cases[] = {
        { R"({"targetId": 10010004, "roles": "10010001,10010002", "items": "25080001"})",
            "role,role,item,lock,lock,lock,lock,lock" },
        { R"({"targetId": 10010004, "tuobens": "28010001", "equips": "22010001/2", "skills": "21010001/3", "roles": "10010003", "items": false})",
            "role,skill,equip,TuoBen,lock,lock,lock,lock" },
        { R"({"targetId": 10010004, "roles": "10010001,10010002,10010003", "skills": "21010001,21010002", "equips": "22010001",
              "items": "25080001,25080002", "tuobens": "28010001"})",
            "role,role,role,skill,skill,equip,item,item,TuoBen" },
        { R"({"targetId": 10010004, "roles": ""})", "lock,lock,lock,lock,lock,lock,lock,lock" },
        { R"({"targetId": 10010004, "roles": "x,10010001/y"})", "role,lock,lock,lock,lock,lock,lock,lock" },
    };
    for (const auto& c : cases) {
        // Each recipe is wrapped in a list of its own, so exactly one layer must come back.
        auto list = layers(std::string("[") + c.recipe + "]", Value(storeBag()));
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(types(list[0]), c.types) << c.recipe;
    }
    EXPECT_EQ(layers(R"([7, {"targetId": 10010004}])", Value(storeBag())).size(), 1u) << "a recipe that is no record";
    EXPECT_TRUE(layers("null", Value(storeBag())).empty());
    // Recipes may also come as a ListCollection and give one layer each, as a plain list does.
    auto collection = runtime::make<toolkit::data::ListCollection>(json(R"([{"targetId": 10010004}, {"targetId": 10010003}])"));
    EXPECT_EQ(crew().getRongHeLayerData(Value(collection), Value(storeBag()), center()->skillData, center()->equipData).size(), 2u);
}

// A number after the slash is the amount asked for, and without one it is "1". Two free copies of
// 21010001 satisfy /2 but not /3, and 21010002 is not owned because a crew member holds its only
// copy.
TEST_F(RoleDataManger, EachMaterialKindDecidesOwnershipAndFillsTheConfirmLists)
{
    storeMaterials();
    auto bag = storeBag();
    auto list = layers(R"([{"targetId": 10010008, "roles": "10010001,10010006", "skills": "21010001/2,21010001/3,21010002",
        "equips": "22010001/2", "items": "25080001,25080003", "tuobens": "28010001"},
        {"targetId": 21010001}, {"targetId": 21010005}])", Value(bag));
    ASSERT_EQ(list.size(), 3u);
    const runtime::ValueArray& cells = list[0]["cailiaoDataArr"].asArray();
    struct Case {
        const char* type;
        int32_t id;
        const char* count;
        bool has;
    } cases[] = {
        { "role", 10010001, "1", true }, { "role", 10010006, "1", false }, { "skill", 21010001, "2", true },
        { "skill", 21010001, "3", false }, { "skill", 21010002, "1", false }, { "equip", 22010001, "2", true },
        { "item", 25080001, "1", true }, { "item", 25080003, "1", false }, { "TuoBen", 28010001, "1", true },
    };
    // The sizes are compared with ASSERT first, since the loop below reads a cell for each case.
    ASSERT_EQ(cells.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cells[i]["type"].toString(), cases[i].type) << i;
        EXPECT_EQ(cells[i]["id"].toInt32(), cases[i].id) << i;
        EXPECT_EQ(cells[i]["count"].toString(), cases[i].count) << i;
        EXPECT_EQ(cells[i]["has"].toBoolean(), cases[i].has) << i;
    }
    // An owned member's cell holds the bag's own record. For one not owned, a level 1 record is
    // made with the attack and life from the Role table.
    EXPECT_EQ(cells[0]["content"].as<RoleData>(), bag->roles[2]);
    auto placeholder = cells[1]["content"].as<RoleData>();
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->level, 1);
    EXPECT_EQ(placeholder->total_attr->atk, 304);
    EXPECT_EQ(placeholder->total_attr->hp, 3000);
    // Copy s2 is level 1 and s1 level 3, so the lower one is picked as the material.
    EXPECT_EQ(cells[2]["content"].as<SkillData>()->uid, "s2") << "the copy cheapest to lose";
    EXPECT_EQ(cells[3]["content"].as<SkillData>()->level, 1) << "too few copies: a placeholder";
    EXPECT_FALSE(cells[3]["content"].as<SkillData>()->uid);
    EXPECT_EQ(cells[5]["content"].as<EquipData>()->uid, "e1") << "equipment ignores the count";
    EXPECT_EQ(cells[7]["content"].as<ItemData>()->itemid, 25080003);
    EXPECT_EQ(cells[8]["content"]["name"].toString(), "破浪拓本");

    Value pop = list[0]["popData"];
    // The confirm data lists both roles, owned or not, but for the other kinds only what the
    // player has: of the three skill entries just the satisfied one remains, and of the two items
    // just 25080001.
    EXPECT_EQ(runtime::JSON::stringify(pop["roles"]), "[10010001,10010006]");
    EXPECT_EQ(runtime::JSON::stringify(pop["rolesInfo"]),
        R"([{"name":"林风","level":1,"count":1},{"name":"韩月","level":1,"count":1}])");
    EXPECT_EQ(runtime::JSON::stringify(pop["skills"]), R"([{"id":21010001,"uid":"s2"}])");
    // Two copies appear as one entry with the amount in count. It is text here, taken from the
    // recipe, while roles and items show the number 1.
    EXPECT_EQ(runtime::JSON::stringify(pop["skillsInfo"]), R"([{"name":"破浪斩","level":1,"count":"2"}])");
    ASSERT_EQ(pop["equips"].length(), 1u);
    EXPECT_EQ(runtime::JSON::stringify(pop["equipsInfo"]), R"([{"name":"寒铁刀","level":4,"count":"2"}])");
    ASSERT_EQ(pop["items"].length(), 1u);
    EXPECT_EQ(runtime::JSON::stringify(pop["itemsInfo"]), R"([{"name":"灵木","count":1}])");
    EXPECT_EQ(runtime::JSON::stringify(pop["tabens"]), R"([{"id":28010001,"uid":"t1"}])");
    EXPECT_EQ(runtime::JSON::stringify(pop["tabensInfo"]), R"([{"name":"破浪拓本","level":2,"count":1}])");

    // The target id decides which field is filled: a crew id gives targetRoleData, a skill id
    // targetSkillData. An owned skill shows its own copy, while 21010005, which the player lacks,
    // gets a level 1 record.
    auto target = list[0]["targetRoleData"].as<RoleData>();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->role_id, 10010008);
    EXPECT_EQ(target->level, 1);
    EXPECT_EQ(target->total_attr->def, 320);
    EXPECT_EQ(list[1]["targetSkillData"].as<SkillData>()->uid, "s2");
    EXPECT_EQ(list[2]["targetSkillData"].as<SkillData>()->level, 1);
    // Both managers are held by weak references, so they must be locked before use and may be gone
    // by then.
    EXPECT_EQ(crew()._skillHandler.lock(), center()->skillData);
    EXPECT_EQ(crew()._equipHandler.lock(), center()->equipData);
}

TEST_F(RoleDataManger, TheConfirmSendsUidsAndEngravingsOnlyWhileTheirTrainingIsOn)
{
    storeMaterials();
    Value pop = layers(R"([{"targetId": 10010004, "roles": "10010006", "skills": "21010001/2", "equips": "22010001",
        "tuobens": "28010001"}])", Value(storeBag()))[0]["popData"];
    // The layer data has no target of its own in popData here, so it is added before the window is
    // built from it.
    pop.set("targetId", 10010004);
    auto window = runtime::make<lumo::ui::displays::team::RonghePopWindow>(pop);
    // The same window confirms twice, with the engraving training switched on in between; only the
    // second request may carry consumedTuoBens.
    window->confirm("10010001");
    lumo::game::GlobalVars::setting->openSkillXL = true;
    window->confirm("10010001");
    settle();
    std::vector<std::string> fusions;
    for (const auto& s : sent()) {
        if (s.mod == 3 && s.act == 18)
            fusions.push_back(runtime::JSON::stringify(s.data));
    }
    ASSERT_EQ(fusions.size(), 2u);
    // Requests are sorted by length so that the checks don't depend on the order of sending; the
    // one with engravings is the longer.
    std::sort(fusions.begin(), fusions.end(), [](auto& a, auto& b) { return a.size() < b.size(); });
    EXPECT_EQ(fusions[0], R"({"targetId":10010004,"chuanchengId":"10010001","consumedSkills":["s2"],"consumedEquips":["e1"]})");
    EXPECT_EQ(fusions[1],
        R"({"targetId":10010004,"chuanchengId":"10010001","consumedSkills":["s2"],"consumedEquips":["e1"],"consumedTuoBens":["t1"]})");
    // Confirming also leaves the chosen materials with the crew manager, because the later fusion
    // reply does not name them.
    EXPECT_EQ(runtime::JSON::stringify(crew().rongheRoles), "[10010006]");
    EXPECT_EQ(crew().rongheEquips.length(), 1u);
    EXPECT_EQ(crew().rongheSkills.length(), 1u);
}

TEST_F(RoleDataManger, ARoleFusionRecruitsTheRepliedRoleAndSpendsTheMaterials)
{
    storeMaterials();
    auto bag = storeBag(R"({"roles": [{"role_id": 10010001}, {"role_id": 10010002, "level": 20}]})");
    // An empty recipe list builds nothing but gives the crew manager the skill and equipment
    // managers, through which the reply can ask for both bags again.
    layers("[]", Value(bag));
    // These three fields are what a confirm would have left behind; the reply removes the roles
    // listed here from the bag.
    crew().rongheRoles = json("[10010001]");
    crew().rongheEquips = json(R"([{"uid": "e1"}])");
    crew().rongheSkills = json(R"([{"id": 21010001, "uid": "s2"}])");
    // A confirm window is opened first so that the reply has one to close.
    lumo::ui::common::VQPopUpManager::addPopUp(runtime::make<lumo::ui::displays::team::RonghePopWindow>(Value::newObject()), true);
    serverPush(3, 18, worldFile("3/18.json"));

    EXPECT_TRUE(manager_test::openPopUps<lumo::ui::displays::team::RonghePopWindow>().empty());
    // 10010001 was spent and is gone, and the replied 10010004 joins at the end.
    EXPECT_EQ(roleIds(*bag), (std::vector<int32_t> { 10010002, 10010004 }));
    EXPECT_EQ(bag->roles[1]->total_attr->atk, 203) << "the replied role, not a placeholder";
    EXPECT_EQ(bag->roles[1]->shenjia, 800);
    auto asked = sentActions();
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::make_pair(5, 1)), asked.end()) << "equipment bag asked again";
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::make_pair(6, 1)), asked.end()) << "skill bag asked again";
    EXPECT_EQ(crew()._effectSet.effectSet()->effectKeyAt(0), 6);
    auto page = hub()->getUiFromStage<lumo::ui::displays::team::RoleGetView>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->fromPage, "0101");
    EXPECT_EQ(page->res().as<lumo::net::data::cashshop::RecruitRes>()->item_id, 10010004);
    celebrationEnds();
    EXPECT_TRUE(page->visible());

    // With no roles noted, this second reply removes nobody. The player already owns the target,
    // so it comes as 5 souls, and the level 1 in the reply must not overwrite the stored level 20.
    crew().rongheRoles = Value::null();
    serverPush(3, 18, R"({"targetId": 10010002, "soulCount": 5, "role": {"role_id": 10010002, "level": 1}})");
    auto res = page->res().as<lumo::net::data::cashshop::RecruitRes>();
    EXPECT_EQ(res->is_soul, 5);
    EXPECT_EQ(res->item_count, 5);
    EXPECT_EQ(bag->roles[0]->level, 20) << "an owned target leaves the bag as it was";
    celebrationEnds();
}

TEST_F(RoleDataManger, ARoleFusionReplyWithoutItsRoleAddsAPlaceholder)
{
    auto bag = storeBag(R"({"roles": []})");
    // No role comes with this reply, so the new member is made from the target id: level 1, with
    // the attack 405 of its Role record.
    serverPush(3, 18, R"({"targetId": 10010008, "soulCount": 0})");
    ASSERT_EQ(bag->roles.size(), 1u);
    EXPECT_EQ(bag->roles[0]->role_id, 10010008);
    EXPECT_EQ(bag->roles[0]->level, 1);
    EXPECT_EQ(bag->roles[0]->total_attr->atk, 405);
    celebrationEnds();
}

TEST_F(RoleDataManger, SkillAndEngravingFusionsAnnounceTheirResultAndRefreshTheSkillPage)
{
    storeMaterials();
    // The skill page has to be on the stage, since its refresh counter is what shows when the
    // manager calls it.
    ui()->swapPage("0103");
    auto page = hub()->getUiFromStage<lumo::ui::displays::skill::SkillPage>();
    ASSERT_TRUE(page);
    serverPush(3, 18, R"({"targetId": 21010002, "skillInfo": {"itemid": 21010002}})");
    auto texts = manager_test::notices(*engine);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "恭喜您获得，怒涛击");
    EXPECT_EQ(crew()._effectSet.effectSet()->effectKeyAt(0), 3);
    // A skill fusion plays a celebration, and the page is refreshed only after that has ended.
    EXPECT_EQ(page->rongHeRefreshCount(), 0);
    celebrationEnds();
    EXPECT_EQ(page->rongHeRefreshCount(), 1);

    // An engraving fusion has no celebration, so the notice and the refresh both happen at once.
    serverPush(3, 18, R"({"targetId": 28010001})");
    texts = manager_test::notices(*engine);
    EXPECT_EQ(texts.back(), "恭喜您获得破浪拓本");
    EXPECT_EQ(page->rongHeRefreshCount(), 2);
    EXPECT_FALSE(crew()._effectSet.effectSet());

    // The target id decides what a fusion reply does; an item id such as 25080001 must add neither
    // a notice nor a refresh.
    size_t before = manager_test::notices(*engine).size();
    serverPush(3, 18, R"({"targetId": 25080001})");
    EXPECT_EQ(manager_test::notices(*engine).size(), before) << "another kind changes nothing";
    EXPECT_EQ(page->rongHeRefreshCount(), 2);
}

}
