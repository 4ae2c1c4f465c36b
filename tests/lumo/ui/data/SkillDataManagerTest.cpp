// The skill data manager on the real hub and client: the skill, choice and material lists, the
// bag look-ups, the engraving and fragment lists and updates, skill updates applied to the bag
// and the line-up, and comprehension from its reply to the result page.

#include <gtest/gtest.h>


#include "ManagerChecks.h"
#include "WorldReplies.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/ProbData.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/rows/SkillRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/taben/TaBenSelectListRender.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/listRender/SkillListRender.h"
#include "lumo/ui/components/listRender/TaBenListRender.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using namespace lumo::net::data::player;
using manager_test::json;
using manager_test::record;
using lumo::ui::data::rows::SkillRow;
using runtime::Value;
using Strings = std::vector<std::string>;

namespace {

// The tables are small enough to work every expected value out by hand. A skill's effect is base +
// add * (level - 1), so 21010003 at level 3 gives 10 + 2 * 2 = 14. Aptitudes 1 to 4 drive sorting
// and filtering, and 21010006 has neither base nor add so that an effect of 0 is covered. Ids such
// as 21019999 or 28019999 are left undefined on purpose, and the tests use them for items without
// a record.
const char* SKILL_TABLES = R"({
  "Skill": {
    "21010001": {"name": "Alpha", "aptitude": 1, "skillType": "ATTACK_ALL", "base": 100, "add": 10},
    "21010002": {"name": "beta", "aptitude": 2, "skillType": "ATTACK_ONE", "base": 50, "add": 5},
    "21010003": {"name": "Gamma", "aptitude": 3, "skillType": "ADD_ATTR", "type": "ATK", "base": 10, "add": 2},
    "21010004": {"name": "Delta", "aptitude": 3, "skillType": "ADD_ALL", "type": "ATK", "base": 10, "add": 2},
    "21010005": {"name": "Eps", "aptitude": 4, "skillType": "ADD_ATTR", "type": "SPD", "base": 1, "add": 1},
    "21010006": {"name": "Zeta", "aptitude": 2, "skillType": "ADD_ATTR", "type": "HP"}
  },
  "TuoBen": {
    "tuoBen": {
      "28010001": {"skillId": 21010001, "name": "tb-a", "skillName": "Alpha", "desc": "a", "aptitude": "A", "type": "HP", "value": 5},
      "28010002": {"skillId": 21010001, "name": "tb-b", "skillName": "Alpha", "aptitude": "B", "type": "ATK", "value": 3},
      "28010003": {"skillId": 21010002, "name": "tb-c", "skillName": "beta", "aptitude": "C", "type": "DEF", "value": 2},
      "28010004": {"skillId": 21010002, "name": "tb-d", "skillName": "beta", "aptitude": "D", "type": "MP", "value": 1},
      "28020001": {"skillId": 21010001, "name": "piece-a", "aptitude": "A"},
      "28020002": {"skillId": 21010002, "name": "piece-b", "aptitude": "B"}
    }
  },
  "Role": {"Role": {"30010001": {"name": "Ahab", "apt": 1, "gender": 11}}}
})";

// The fixture carries the same short name as the class under test and hides it inside the tests,
// which is why the manager is written with its full namespace wherever the type itself is needed.
class SkillDataManager : public testing_support::ManagerTest {
protected:
    // Every expectation below about names, grades and effects rests on these tables, so changing a
    // row there shifts results in several tests at once.
    Value tables() const override { return json(SKILL_TABLES); }

    lumo::ui::data::SkillDataManager& skill() { return *center()->skillData; }

    Value bagOf(const std::string& json)
    {
        return Value(record<SkillBagData>(json));
    }
    // Returns the same record that goes into the store, so a test can compare later pushes with it
    // by identity. Storing this way pushes nothing to listeners, which lets the tests count only
    // the pushes that updates cause.
    Value storeBag(const std::string& json)
    {
        Value bag = bagOf(json);
        center()->saveClintData("SkillBagData", bag);
        return bag;
    }
    // A line-up of three members; the one at position 1 holds "slot0" and "slot2".
    void storeTeam()
    {
        // Member 0 has the only role, 30010001, which the Role table names "Ahab". Member 2 has no
        // skills list at all, so the first skill placed there has to start one. Slot 1 of member 1
        // stays free, which keeps list index and memberPos apart: "slot2" sits at index 1.
        center()->saveClintData("teamRes", Value(record<TeamRes>(R"({"team": {"members": [
            {"teamMember": 0, "role": {"role_id": 30010001}},
            {"teamMember": 1, "skills": [{"uid": "slot0", "memberPos": 0}, {"uid": "slot2", "memberPos": 2}]},
            {"teamMember": 2}]}})")));
    }
    // Reads the line-up from the store again on each call, so it shows what the last update left
    // there. The position is not checked; it must be 0 to 2 for the line-up made by storeTeam.
    runtime::Ref<TeamMember> member(size_t pos) const
    {
        return stored("teamRes").as<TeamRes>()->team->members[pos];
    }
    runtime::Ref<SkillBagData> storedBag() const { return stored("SkillBagData").as<SkillBagData>(); }

    // Reduces a list to one field per row, in list order, so that content and sorting are checked
    // in one comparison. Values are compared as text, so a numeric itemid appears as "14020001".
    static Strings column(const runtime::Ref<toolkit::data::ListCollection>& list, const char* key)
    {
        Strings out;
        for (int32_t i = 0; i < list->length(); ++i)
            out.push_back(lumo::ui::data::support::fieldOf(list->getItemAt(i), key).toString());
        return out;
    }
    // Counts the requests with module 6 and action 1, the pair under which the bag is asked for
    // and also arrives. Requests go out asynchronously, so the tests call settle() before they
    // count.
    size_t bagRequests() const
    {
        size_t n = 0;
        for (auto& pair : sentActions())
            n += pair == std::pair<int, int> { 6, 1 };
        return n;
    }
};

// ---- skill rows and lists

TEST_F(SkillDataManager, RowsTellTheSkillsTypeAndEffectAtItsLevel)
{
    // The row's teamMemberName is looked up through the stored line-up, so the team has to be in
    // place before any row is built.
    storeTeam();
    // Each case gives a skill and a level with the icon key, type label and effect text expected
    // for it. 21010001 at level 2 gives 100 + 10 = 110. ADD_ALL puts a prefix in front of its 14,
    // ADD_ATTR shows the bare number, and SPD has no icon key, so its skillType stays empty.
    struct Case {
        int32_t id, level;
        const char* skillType;
        const char* typeName;
        const char* attr;
    } cases[] = {
        { 21010003, 3, "attack+", "%", "14" },
        { 21010004, 3, "attack+", "%", "(全体)14" },
        { 21010001, 2, "qiang", "群体攻击", "110" },
        { 21010002, 1, "qiang", "单体攻击", "50" },
        { 21010005, 1, "", "%", "1" },
        { 21010006, 4, "hp+", "%", "0" },
    };
    for (const auto& c : cases) {
        Value bag = bagOf(R"({"skills": [{"uid": "u", "itemid": )" + std::to_string(c.id) + R"(, "level": )"
            + std::to_string(c.level) + R"(, "shenjia": 40, "teamMember": 0, "memberPos": 1}]})");
        auto rows = skill().getSkillBagListData(bag, Value(), 7);
        ASSERT_EQ(rows->length(), 1) << c.id;
        auto row = rows->getItemAt(0).as<SkillRow>();
        ASSERT_TRUE(row) << c.id;
        EXPECT_EQ(row->skillType.value_or(""), c.skillType) << c.id;
        EXPECT_EQ(row->skillTypeName.value_or(""), c.typeName) << c.id;
        EXPECT_EQ(row->attr.toString(), c.attr) << c.id;
        EXPECT_EQ(row->skill_id, c.id);
        EXPECT_EQ(row->price, 40);
        // The pool id is the caller's third argument, handed through to the row unchanged.
        EXPECT_EQ(row->poolid, 7);
        EXPECT_EQ(row->memberPos, 1);
        EXPECT_EQ(row->teamMemberName.value_or(""), "Ahab");
        // The row refers to the bag's own record, not to a copy of it.
        EXPECT_EQ(row->content, bag.as<SkillBagData>()->skills[0]);
    }
    // The loop compares effects as text and can't tell the number 14 from the string "14". This
    // entry, which also lacks a level, pins down that a single-target bonus stays numeric.
    auto plain = skill().getSkillBagListData(bagOf(R"({"skills": [{"itemid": 21010003}]})"), Value(), 0)
                     ->getItemAt(0)
                     .as<SkillRow>();
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->attr.isNumber());
}

TEST_F(SkillDataManager, TheBagListSortsEverySkillWithARecordAndSkipsTheRest)
{
    // Aptitude decides first: 1 for "gone", 2 for the two beta skills, 3 for the last two. Within
    // aptitude 2, level 5 comes before level 9. Delta and Gamma tie on aptitude and level, and
    // Delta leads although its id is higher and it comes later in the bag. "gone" is listed
    // despite its quantity of 0, since this list does not look at the count.
    Value bag = bagOf(R"({"skills": [
        {"uid": "free9", "itemid": 21010002, "level": 9, "teamMember": -1},
        {"uid": "nothing", "itemid": 21019999, "level": 1, "teamMember": -1},
        {"uid": "held5", "itemid": 21010002, "level": 5, "teamMember": 2},
        {"uid": "gone", "itemid": 21010001, "level": 1, "teamMember": -1, "quantity": 0},
        {"uid": "gamma", "itemid": 21010003, "level": 1, "teamMember": -1},
        {"uid": "delta", "itemid": 21010004, "level": 1, "teamMember": -1}
    ]})");
    // An entry that is no record ends nothing: the walk goes on past it.
    bag.as<SkillBagData>()->skills.insert(bag.as<SkillBagData>()->skills.begin() + 1, nullptr);
    EXPECT_EQ(column(skill().getSkillBagListData(bag, Value(), 0), "uid"),
        (Strings { "gone", "held5", "free9", "delta", "gamma" }));
    // A bag with only undefined skills, a bag without a skills list and no bag at all each give an
    // empty list, never a null one, so callers can read its length directly.
    EXPECT_EQ(skill().getSkillBagListData(bagOf(R"({"skills": [{"itemid": 21019999}]})"), Value(), 0)->length(), 0);
    EXPECT_EQ(skill().getSkillBagListData(bagOf("{}"), Value(), 0)->length(), 0);
    EXPECT_EQ(skill().getSkillBagListData(Value(), Value(), 0)->length(), 0);
}

TEST_F(SkillDataManager, TheChoiceListLeavesOutTheSlotsSkillAndFollowsFilterAndOrder)
{
    // "b5" will be the slot's current skill and "x" has no record, so at most "a1", "b2" and "g1"
    // can show up while a skill is selected.
    Value bag = bagOf(R"({"skills": [
        {"uid": "a1", "itemid": 21010001, "level": 3, "teamMember": -1},
        {"uid": "b5", "itemid": 21010002, "level": 5, "teamMember": -1},
        {"uid": "b2", "itemid": 21010002, "level": 2, "teamMember": 1},
        {"uid": "g1", "itemid": 21010003, "level": 1, "teamMember": -1},
        {"uid": "x", "itemid": 21019999, "level": 1, "teamMember": -1}
    ]})");
    skill().selectSkill = bag.as<SkillBagData>()->skills[1];
    // Each character of apts switches one aptitude on or off, starting with aptitude 1. "1011"
    // switches off aptitude 2, which removes "b2" from the filtered cases.
    center()->listRankConfig[4].apts = "1011";
    // Without the filter neither apts nor up_down has an effect, and only the order argument turns
    // the list round. With the filter, up_down and order each reverse it, so setting both restores
    // a1, g1.
    struct Case {
        bool useFilter, upDown, order;
        Strings uids;
    } cases[] = {
        { false, false, false, { "a1", "b2", "g1" } },
        { false, false, true, { "g1", "b2", "a1" } },
        { false, true, false, { "a1", "b2", "g1" } },
        { true, false, false, { "a1", "g1" } },
        { true, true, false, { "g1", "a1" } },
        { true, true, true, { "a1", "g1" } },
    };
    for (const auto& c : cases) {
        center()->listRankConfig[4].up_down = c.upDown;
        EXPECT_EQ(column(skill().getSkillSelectListData(bag, Value(), 0, c.useFilter, c.order), "uid"), c.uids)
            << c.useFilter << c.upDown << c.order;
    }
    // With no skill selected nothing is left out and "b5" returns. The call leaves the filter and
    // order arguments at their defaults, and "b2" still appears although apts switches aptitude 2
    // off, so the default is unfiltered.
    skill().selectSkill = nullptr;
    center()->listRankConfig[4].up_down = false;
    EXPECT_EQ(column(skill().getSkillSelectListData(bag, Value(), 0), "uid"), (Strings { "a1", "b2", "b5", "g1" }))
        << "numbers share one direction: level ascending";
}

TEST_F(SkillDataManager, TheMaterialListAlwaysFiltersAndNeverListsTheSkillItself)
{
    // "self" and "other" are copies of the same skill at the same level. Only the uid tells them
    // apart, so leaving out by itemid would wrongly lose "other" as material.
    Value bag = bagOf(R"({"skills": [
        {"uid": "free9", "itemid": 21010002, "level": 9, "teamMember": -1},
        {"uid": "held5", "itemid": 21010002, "level": 5, "teamMember": 2},
        {"uid": "self", "itemid": 21010001, "level": 1, "teamMember": -1},
        {"uid": "other", "itemid": 21010001, "level": 1, "teamMember": -1},
        {"uid": "gamma", "itemid": 21010003, "level": 1, "teamMember": -1}
    ]})");
    auto& setting = center()->listRankConfig[4];
    // There is no filter argument here: apts applies in every case, as the last one shows by
    // losing both aptitude 2 skills. When the direction flips, aptitudes 1 and 3 trade places but
    // "held5" stays ahead of "free9", so the level order does not turn with it. Setting both
    // up_down and order cancels out again.
    struct Case {
        const char* apts;
        bool upDown, order;
        Strings uids;
    } cases[] = {
        { "1111", false, false, { "other", "held5", "free9", "gamma" } },
        { "1111", false, true, { "gamma", "held5", "free9", "other" } },
        { "1111", true, true, { "other", "held5", "free9", "gamma" } },
        { "1011", false, false, { "other", "gamma" } },
    };
    for (const auto& c : cases) {
        setting.apts = c.apts;
        setting.up_down = c.upDown;
        EXPECT_EQ(column(skill().getSkillLevelUpListData("self", bag, 0, c.order), "uid"), c.uids) << c.apts << c.order;
    }
    setting.apts = "1111";
    auto rows = skill().getSkillLevelUpListData("self", bag, 0);
    auto second = rows->getItemAt(1).as<SkillRow>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->teamMember, 2) << "skills in a crew slot are material too";
    EXPECT_EQ(skill().getSkillLevelUpListData("self", bagOf(R"({"skills": []})"), 0)->length(), 0);
}

TEST_F(SkillDataManager, LookUpsCountOnlyCopiesHeldAboveZeroUpToTheLevelOnTheAskedPosition)
{
    // Before any bag is stored, the look-ups answer with null, an empty list and false.
    EXPECT_FALSE(skill().getSkillData(21010001));
    EXPECT_TRUE(skill().getSkillDataCountWidthMinLossForPlayer(21010001).empty());
    EXPECT_FALSE(skill().isSkillGot(21010001));
    // Each entry fails or passes for one reason: "none" has no quantity, "high" is above the
    // default level limit, "slot" sits with crew member 3. "free7" comes before "free4" in the bag
    // so that the first match and the cheapest match differ.
    storeBag(R"({"skills": [
        {"uid": "none", "itemid": 21010001, "level": 1, "quantity": 0, "teamMember": -1},
        {"uid": "high", "itemid": 21010001, "level": 120, "quantity": 1, "teamMember": -1},
        {"uid": "slot", "itemid": 21010001, "level": 2, "quantity": 1, "teamMember": 3},
        {"uid": "free7", "itemid": 21010001, "level": 7, "quantity": 1, "teamMember": -1},
        {"uid": "free4", "itemid": 21010001, "level": 4, "quantity": 1, "teamMember": -1},
        {"uid": "free4b", "itemid": 21010001, "level": 4, "quantity": 2, "teamMember": -1}
    ]})");
    // The first look-up returns the earliest match in bag order, the second the one with the
    // lowest level. At limit 99 on position -1 the matches are free7, free4 and free4b. Raising
    // the limit to 1000 lets in "high" at level 120 and makes it the first match. At limit 3
    // nothing matches: the free copies start at level 4, and "slot" at level 2 belongs to another
    // position.
    struct Case {
        int32_t maxLevel, teamMember;
        const char* first;
        const char* cheapest;
        size_t count;
    } cases[] = {
        { 99, -1, "free7", "free4", 3 },
        { 1000, -1, "high", "free4", 4 },
        { 99, 3, "slot", "slot", 1 },
        { 3, -1, nullptr, nullptr, 0 },
    };
    for (const auto& c : cases) {
        auto first = skill().getSkillData(21010001, c.maxLevel, c.teamMember);
        auto cheapest = skill().getSkillDataWidthMinLossForPlayer(21010001, c.maxLevel, c.teamMember);
        EXPECT_EQ(first ? *first->uid : "null", c.first ? c.first : "null") << c.maxLevel << " " << c.teamMember;
        EXPECT_EQ(cheapest ? *cheapest->uid : "null", c.cheapest ? c.cheapest : "null") << c.maxLevel;
        EXPECT_EQ(skill().getSkillDataCountWidthMinLossForPlayer(21010001, c.maxLevel, c.teamMember).size(), c.count);
    }
    // The list is sorted by level, giving free4, free4b, free7. The sort has to be stable for
    // index 1 to be "free4b".
    EXPECT_EQ(*skill().getSkillDataCountWidthMinLossForPlayer(21010001)[1]->uid, "free4b") << "equal levels keep bag order";
    EXPECT_TRUE(skill().isSkillGot(21010001, 2)) << "whichever crew member holds it";
    // The one copy at level 1 has quantity 0, so it does not count as owned.
    EXPECT_FALSE(skill().isSkillGot(21010001, 1));
}

TEST_F(SkillDataManager, OnlyAddAttrSkillsAreBuffSkills)
{
    // ADD_ALL raises an attribute too but is not treated as a buff skill, and an id without a
    // table record answers false.
    struct Case {
        int32_t id;
        bool buff;
    } cases[] = { { 21010003, true }, { 21010004, false }, { 21010001, false }, { 21019999, false } };
    for (const auto& c : cases)
        EXPECT_EQ(lumo::ui::data::SkillDataManager::isBuffSkill(c.id), c.buff) << c.id;
}

// ---- engravings and fragments

const char* ENGRAVINGS = R"({"tuobens": [
    {"uid": "d", "itemid": 28010004, "skillPos": -1, "quantity": 1},
    {"uid": "b", "itemid": 28010002, "skillPos": -1, "quantity": 1},
    {"uid": "a-fitted", "itemid": 28010001, "skillPos": 0, "quantity": 1},
    {"uid": "a-free", "itemid": 28010001, "skillPos": -1, "quantity": 1},
    {"uid": "nodef", "itemid": 28019999, "skillPos": -1, "quantity": 1},
    {"uid": "c", "itemid": 28010003, "skillPos": 1, "quantity": 0}
], "suiPians": [
    {"itemid": 14020002, "quantity": 4},
    {"itemid": 14029999, "quantity": 1},
    {"itemid": 14020001, "quantity": 9}
]})";

// The bag holds the engravings out of order, one without a record and one with quantity 0. The
// lists sort by grade letter, put a free copy before a fitted one of the same grade, and keep "c"
// although its quantity is 0.
TEST_F(SkillDataManager, EngravingListsKeepTheirGradeOrSkillAndSortLettersAToD)
{
    Value atlas = json(R"({"atlas": "skill"})");
    Value bag = bagOf(ENGRAVINGS);
    // A null entry at the end must be passed over just like "nodef", which has no table record.
    bag.as<SkillBagData>()->tuobens.push_back(nullptr);
    // -1 lists every grade, and 0, 1 and 2 pick A, B and C. 3 gives an empty list even though the
    // bag holds the D engraving "d", so that one is reachable only through -1. Other negative
    // values do not mean "all".
    struct Case {
        int32_t aptType;
        Strings uids;
    } cases[] = {
        { -1, { "a-free", "a-fitted", "b", "c", "d" } },
        { 0, { "a-free", "a-fitted" } },
        { 1, { "b" } },
        { 2, { "c" } },
        { 3, {} },
        { -2, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(column(skill().getTaBenBagListData(bag, atlas, 2, c.aptType), "uid"), c.uids) << c.aptType;

    EXPECT_EQ(column(skill().getTaBenBagListDataBySkillID(bag, atlas, 2, 21010001), "uid"),
        (Strings { "a-free", "a-fitted", "b" }));
    // Unequipped means skillPos -1, so "a-fitted" in slot 0 drops out of the previous result.
    EXPECT_EQ(column(skill().getUnequipedTaBenBagListDataBySkillID(bag, atlas, 2, 21010001), "uid"),
        (Strings { "a-free", "b" }));
    EXPECT_EQ(column(skill().getTabenBagListDataByID(bag, atlas, 2, 28010001), "uid"), (Strings { "a-free", "a-fitted" }));
    // The bag does hold an engraving with this id ("nodef"), but without a table record no row can
    // be built for it.
    EXPECT_EQ(skill().getTabenBagListDataByID(bag, atlas, 2, 28019999)->length(), 0);

    // The row joins both sources: skill_id, name, type and value come from the table record,
    // skillPos from the bag entry, and atlas and poolid straight from the arguments.
    Value row = skill().getTaBenBagListData(bag, atlas, 2, 1)->getItemAt(0);
    EXPECT_EQ(row["skill_id"].toInt32(), 21010001);
    EXPECT_EQ(row["skillName"].toString(), "Alpha");
    EXPECT_EQ(row["type"].toString(), "ATK");
    EXPECT_EQ(row["value"].toInt32(), 3);
    EXPECT_EQ(row["atlas"]["atlas"].toString(), "skill");
    EXPECT_EQ(row["poolid"].toInt32(), 2);
    EXPECT_EQ(row["skillPos"].toInt32(), -1);
}

TEST_F(SkillDataManager, FragmentRowsCarryTheirStackAndSkipUndefinedPieces)
{
    // A fragment stack numbered 1402xxxx is described by the table record 2802xxxx with the same
    // last four digits: 14020001 gets the name of 28020001, "piece-a". For 14029999 there is no
    // such record, so its stack yields no row. The bag lists grade B first, and the rows come out
    // A before B.
    Value bag = bagOf(ENGRAVINGS);
    auto rows = skill().getTaBenSuiPianBagListData(bag, Value(), 4);
    EXPECT_EQ(column(rows, "itemid"), (Strings { "14020001", "14020002" }));
    EXPECT_EQ(rows->getItemAt(0)["quantity"].toInt32(), 9);
    EXPECT_EQ(rows->getItemAt(0)["name"].toString(), "piece-a");
    // Fragments are counted stacks identified by itemid, so there is no uid on the row for callers
    // to rely on.
    EXPECT_FALSE(rows->getItemAt(0).has("uid"));
    EXPECT_EQ(column(skill().getTaBenSuiPianBagListData(bag, Value(), 4, 1), "itemid"), (Strings { "14020002" }));
}

TEST_F(SkillDataManager, EngravingsAreOwnedWithAQuantityAboveZero)
{
    EXPECT_FALSE(skill().isTaBenGot(28010001)) << "no bag stored";
    storeBag(ENGRAVINGS);
    // Two copies exist, one fitted and one free, and either is enough. 28010003 is in the bag as
    // well, but its quantity of 0 makes it not owned.
    EXPECT_TRUE(skill().isTaBenGot(28010001));
    EXPECT_FALSE(skill().isTaBenGot(28010003));
}

TEST_F(SkillDataManager, AnEngravingUpdateReplacesRemovesOrAppendsByUidAndLeavesTheEquipmentAlone)
{
    listen("SkillBagData");
    storeBag(ENGRAVINGS);
    // The armour sits at member 1, position 1, exactly the place named by the first engraving
    // update below. If the engraving were also applied to the equipment, it would show here.
    center()->saveClintData("teamRes", Value(record<TeamRes>(R"({"team": {"members": [{},
        {"equips": [{"uid": "sword", "memberPos": 0}, {"uid": "armour", "memberPos": 1}]}]}})")));
    // Three updates, three outcomes: "b" is known and replaced where it stands, "d" is known and
    // removed by quantity 0, and "new" is unknown and appended even though its quantity is 0. With
    // "d" gone from the front, "b" moves from index 1 to 0.
    serverPush(6, 18, R"({"uid": "b", "itemid": 28010002, "quantity": 1, "skillPos": 2, "teamMember": 1, "memberPos": 1})");
    serverPush(6, 18, R"({"uid": "d", "itemid": 28010004, "quantity": 0})");
    serverPush(6, 18, R"({"uid": "new", "itemid": 28010003, "quantity": 0})");
    auto& engravings = storedBag()->tuobens;
    Strings uids;
    for (auto& e : engravings)
        uids.push_back(*e->uid);
    EXPECT_EQ(uids, (Strings { "b", "a-fitted", "a-free", "nodef", "c", "new" }));
    EXPECT_EQ(engravings[0]->skillPos, 2);
    // One push for each update, whichever of the three outcomes it had.
    EXPECT_EQ(pushes("SkillBagData").size(), 3u);
    auto equips = stored("teamRes").as<TeamRes>()->team->members[1]->equips;
    ASSERT_EQ(equips.size(), 2u);
    EXPECT_EQ(*equips[1]->uid, "armour") << "an engraving never takes an equipment slot";
}

TEST_F(SkillDataManager, AFragmentUpdateChangesTheStackInPlaceAndAlwaysHidesTheIndicator)
{
    listen("SkillBagData");
    // Raises the loading indicator by hand, so the check below proves that the update itself takes
    // it down. No bag is stored at this point, so there is no stack to change.
    lumo::ui::common::Loading::showLoading(10, "");
    skill().updateSuiPianData(Value(record<SimpleItemData>(R"({"itemid": 14020001, "quantity": 7})")));
    EXPECT_FALSE(lumo::ui::common::Loading::isLoading()) << "also without a bag";

    storeBag(ENGRAVINGS);
    // Keeps hold of the stack object itself. Anything else that refers to it sees the new count
    // only if the update writes into this object and does not swap it.
    auto held = storedBag()->suiPians[2];
    serverPush(6, 19, R"({"itemid": 14020001, "quantity": 7})");
    EXPECT_EQ(storedBag()->suiPians[2], held) << "the stored stack stays the same object";
    EXPECT_EQ(held->quantity, 7);
    // A count of 0 removes a known stack, a positive count for an unknown item appends one, and a
    // negative count is ignored: the stack of 14020003 stays at 2.
    serverPush(6, 19, R"({"itemid": 14020002, "quantity": 0})");
    serverPush(6, 19, R"({"itemid": 14020003, "quantity": 2})");
    serverPush(6, 19, R"({"itemid": 14020003, "quantity": -4})");
    Strings ids;
    for (auto& s : storedBag()->suiPians)
        ids.push_back(std::to_string(s->itemid) + ":" + std::to_string(s->quantity));
    EXPECT_EQ(ids, (Strings { "14029999:1", "14020001:7", "14020003:2" })) << "a count below 0 is left out";
    // Four updates arrived after the bag was stored, but the one with the negative count pushes
    // nothing.
    EXPECT_EQ(pushes("SkillBagData").size(), 3u);
}

// ---- skill updates

TEST_F(SkillDataManager, ASkillUpdateReachesTheBagAndTheHoldersSlotList)
{
    listen("SkillBagData");
    listen("teamRes");
    storeTeam();
    storeBag(R"({"skills": [{"uid": "s1", "itemid": 21010001, "quantity": 1}, {"uid": "slot0", "itemid": 21010002}]})");
    // With teamMember -1 nobody holds the skill, so only the bag entry is replaced, found by its
    // uid.
    serverPush(6, 8, R"({"uid": "s1", "itemid": 21010001, "quantity": 3, "level": 4, "teamMember": -1})");
    EXPECT_EQ(storedBag()->skills[0]->quantity, 3);
    EXPECT_EQ(pushes("SkillBagData").size(), 1u);

    // The uid is new, so the skill is appended to the bag. In the crew's list the match goes by
    // memberPos instead: "slot2" occupied position 2 and gives way, so the list keeps its length
    // of 2.
    serverPush(6, 8, R"({"uid": "n", "itemid": 21010003, "quantity": 1, "teamMember": 1, "memberPos": 2})");
    EXPECT_EQ(*storedBag()->skills.back()->uid, "n");
    ASSERT_EQ(member(1)->skills.size(), 2u);
    EXPECT_EQ(*member(1)->skills[1]->uid, "n") << "slot 2 replaced";

    // A negative quantity removes the skill from both places: the bag goes from three entries back
    // to two, and member 1 keeps only "n".
    serverPush(6, 8, R"({"uid": "slot0", "itemid": 21010002, "quantity": -1, "teamMember": 1, "memberPos": 0})");
    EXPECT_EQ(storedBag()->skills.size(), 2u);
    ASSERT_EQ(member(1)->skills.size(), 1u);
    EXPECT_EQ(*member(1)->skills[0]->uid, "n");

    serverPush(6, 8, R"({"uid": "ghost", "quantity": -1, "teamMember": -1})");
    EXPECT_EQ(storedBag()->skills.size(), 2u);
    EXPECT_EQ(pushes("SkillBagData").size(), 4u) << "an unknown removal still pushes the bag";
    EXPECT_TRUE(pushes("teamRes").empty()) << "the line-up is stored, not pushed";
}

TEST_F(SkillDataManager, AnUpdateForAPositionPastTheMembersSkipsOnlyTheCrewPart)
{
    storeTeam();
    storeBag(R"({"skills": []})");
    // The line-up has members 0 to 2, so 3 is the first position past the end, 9 is well past it,
    // and -2 is below the -1 that stands for no holder. Each skill still reaches the bag, and no
    // member is added or changed.
    for (int32_t position : { 3, 9, -2 }) {
        skill().onSkillInfo(Value(record<SkillData>(R"({"uid": "p)" + std::to_string(position)
            + R"(", "quantity": 1, "memberPos": 0, "teamMember": )" + std::to_string(position) + "}")));
    }
    EXPECT_EQ(storedBag()->skills.size(), 3u);
    EXPECT_EQ(stored("teamRes").as<TeamRes>()->team->members.size(), 3u);
    EXPECT_EQ(member(1)->skills.size(), 2u);

    // Without a bag the line-up is still kept up to date.
    center()->saveClintData("SkillBagData", Value());
    skill().onSkillInfo(Value(record<SkillData>(R"({"uid": "q", "quantity": 1, "teamMember": 2, "memberPos": 0})")));
    EXPECT_EQ(member(2)->skills.size(), 1u);
    // An update without a record must return quietly; the test only needs this call to come back.
    skill().onSkillInfo(Value());
}

TEST_F(SkillDataManager, AnOpenSkillPanelRedrawsItsEngravingsFromTheUpdatedBag)
{
    // The panel gets its own record with the same uid as the one in the bag. The engraving can
    // reach it only when the update handler carries it over to the open panel.
    auto shown = record<SkillData>(R"({"uid": "s1", "itemid": 21010001})");
    auto panel = runtime::make<lumo::ui::displays::skill::SkillInfoPanel>(shown, 1);
    // This is how the manager finds the open panel. It is static state shared by all tests, so it
    // has to be set back to null at the end, or the panel would stay registered for whatever runs
    // next.
    lumo::common::Constants::currentSkillInfoPanel = panel;
    // Engraving slots show from fleet level 20.
    center()->player = runtime::make<lumo::net::data::player::PlayerData>();
    center()->player->level = 20;
    storeBag(R"({"skills": [{"uid": "s1", "itemid": 21010001, "quantity": 1}]})");
    skill().onSkillInfo(Value(record<SkillData>(
        R"({"uid": "s1", "itemid": 21010001, "quantity": 1, "teamMember": -1, "tuoBen": [{"pos": 0, "id": 28010001}]})")));
    ASSERT_EQ(shown->tuoBen->size(), 1u);
    EXPECT_EQ((*shown->tuoBen)[0]["id"].toInt32(), 28010001);
    lumo::common::Constants::currentSkillInfoPanel = nullptr;
}

// ---- comprehension

TEST_F(SkillDataManager, AComprehensionResultPlaysOnceThenOpensTheResultPage)
{
    listen("SkillData");
    listen("SkillBagData");
    Value bag = storeBag(R"({"skills": [{"uid": "s1", "itemid": 21010003, "quantity": 1, "level": 1}]})");
    // The row the player chose for comprehension, still at level 1; the reply then brings the same
    // uid at level 2.
    skill().selectThinkSkill = json(R"({"uid": "s1", "skill_id": 21010003, "level": 1})");
    serverPush(6, 2, R"({"uid": "s1", "itemid": 21010003, "quantity": 1, "level": 2, "teamMember": -1})");
    EXPECT_EQ(pushes("SkillData").size(), 1u);
    // Finishing a comprehension also asks for the bag again, and its arrival may push a different
    // object at any moment. Counting only pushes of the object stored above keeps the check
    // independent of that timing.
    size_t bagPushes = 0;
    for (auto& entry : pushes("SkillBagData"))
        bagPushes += entry.data.as<SkillBagData>() == bag.as<SkillBagData>();
    EXPECT_EQ(bagPushes, 1u) << "the stored bag, with the result; the bag asked again comes on its own";
    EXPECT_EQ(skill().thinkResultSkill->level, 2);
    // One effect entry is queued, carrying the skill id as its data. The page index is checked
    // before the event loop runs on, because the result page may open only once the effect has
    // finished.
    auto set = skill()._effectSet.effectSet();
    ASSERT_TRUE(set);
    ASSERT_EQ(set->entries().size(), 1u);
    EXPECT_EQ(set->entries()[0]["effectKey"].toInt32(), 3);
    EXPECT_EQ(set->entries()[0]["data"].toInt32(), 21010003);
    EXPECT_NE(ui()->nowPageIndex(), "02010303") << "the page waits for the effect";

    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02010303"; }));
    EXPECT_EQ(set->startCount(), 1);
    // The result page reads its skill from this store key, so it must hold the very record that
    // arrived with the reply.
    EXPECT_EQ(stored("SkillLevelUpData").as<SkillData>(), skill().thinkResultSkill);
    EXPECT_EQ(skill()._effectSet.effectSet(), set) << "the cleared set stays";
    EXPECT_TRUE(set->isSpent());
    settle();
    // The bag is requested once for the whole sequence, counted after everything pending has gone
    // out.
    EXPECT_EQ(bagRequests(), 1u);
}

TEST_F(SkillDataManager, AResultWithoutARecordShowsNothingAndAsksForTheBag)
{
    listen("SkillData");
    listen("SkillBagData");
    // An empty result has nothing to show or store, yet the materials may have been used up, so
    // the bag request is the one step that still happens.
    skill().onLevelUp(Value());
    settle();
    EXPECT_FALSE(skill()._effectSet.effectSet());
    EXPECT_TRUE(pushes("SkillData").empty());
    EXPECT_TRUE(pushes("SkillBagData").empty());
    EXPECT_EQ(bagRequests(), 1u);
}

TEST_F(SkillDataManager, OneBagRequestIsInFlightUntilTheBagArrives)
{
    auto result = [](int level) {
        return Value(record<SkillData>(R"({"uid": "s1", "quantity": 1, "teamMember": -1, "level": )" + std::to_string(level) + "}"));
    };
    // Two results and one direct call each want the bag, but while the first request is unanswered
    // the others are dropped.
    skill().onLevelUp(result(2));
    skill().onLevelUp(result(3));
    skill().requestOpenBag();
    settle();
    EXPECT_EQ(bagRequests(), 1u);

    // A comprehension sent since: its result asks again.
    server.replyJson("[]", "/cmd.php");
    // The server answers this with an empty list, so no bag arrives. Sending a comprehension is
    // itself enough to lift the block, since a bag already on its way could predate its effects.
    skill().requestLevelUp(-1, -1, "s1", json(R"(["m"])"));
    settle();
    skill().onLevelUp(result(4));
    settle();
    EXPECT_EQ(bagRequests(), 2u);

    // The bag arrived: the next request goes.
    serverPush(6, 1, R"({"skills": []})");
    skill().requestOpenBag();
    settle();
    EXPECT_EQ(bagRequests(), 3u);
}

TEST_F(SkillDataManager, TheResultPageWritesTheResultIntoTheBagAndTheChosenRow)
{
    listen("SkillBagData");
    // Both entries are the same group skill, so only the uid can decide which one is replaced.
    storeBag(R"({"skills": [{"uid": "s1", "itemid": 21010004, "level": 1}, {"uid": "s2", "itemid": 21010004}]})");
    // The chosen row starts with its effect as prefixed text, the form the bag list gives an
    // ADD_ALL skill. At level 3 it is rewritten as 10 + 2 * 2 = 14, and price takes over the
    // result's shenjia of 90.
    skill().selectThinkSkill = json(R"({"uid": "s1", "level": 1, "price": 5, "attr": "(全体)10"})");
    auto result = record<SkillData>(R"({"uid": "s1", "itemid": 21010004, "level": 3, "shenjia": 90})");
    skill().updateLevelUpSkill(Value(result));
    EXPECT_EQ(storedBag()->skills[0], result);
    EXPECT_EQ(skill().selectThinkSkill["level"].toInt32(), 3);
    EXPECT_EQ(skill().selectThinkSkill["price"].toInt32(), 90);
    EXPECT_TRUE(skill().selectThinkSkill["attr"].isNumber()) << "a plain number, also for a group skill";
    EXPECT_EQ(skill().selectThinkSkill["attr"].toNumber(), 14);

    // A uid that is neither in the bag nor the chosen one changes nothing: it is not appended, and
    // the row keeps level 3. The bag is pushed all the same, while the empty call after it pushes
    // nothing, which makes two pushes in total.
    skill().updateLevelUpSkill(Value(record<SkillData>(R"({"uid": "other", "itemid": 21010004, "level": 9})")));
    EXPECT_EQ(skill().selectThinkSkill["level"].toInt32(), 3);
    EXPECT_EQ(storedBag()->skills.size(), 2u);
    skill().updateLevelUpSkill(Value());
    EXPECT_EQ(pushes("SkillBagData").size(), 2u);
}

TEST_F(SkillDataManager, RequestsCarryTheirKeysAndCountsAndChancesArePushed)
{
    listen("Skill_ProbData");
    listen("CanjuanNum");
    // Settling after each call makes the requests go out one by one, so the indexes 0 to 2 below
    // follow the order of the calls.
    skill().requestChangeSkill(1, 2, "s1");
    settle();
    skill().requestLevelUpProb(0, 1, "s1", json(R"(["m1", "m2"])"));
    settle();
    skill().requestLevelUp(0, 1, "s1", json(R"(["m1"])"));
    settle();
    auto requests = sent();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(std::make_pair(requests[0].mod, requests[0].act), std::make_pair(9, 3));
    EXPECT_EQ(requests[0].data["skillPos"].toInt32(), 2);
    EXPECT_EQ(requests[0].data["uid"].toString(), "s1");
    EXPECT_EQ(std::make_pair(requests[1].mod, requests[1].act), std::make_pair(6, 9));
    EXPECT_EQ(requests[1].data["consumes"].length(), 2u);
    EXPECT_EQ(std::make_pair(requests[2].mod, requests[2].act), std::make_pair(6, 2));
    EXPECT_EQ(requests[2].data["memberPos"].toInt32(), 1);

    // The chance reply comes back under the same module and action as the request and reaches
    // listeners as a ProbData record.
    serverPush(6, 9, R"({"prob": 60, "yinbi": 1200})");
    ASSERT_FALSE(pushes("Skill_ProbData").empty());
    EXPECT_EQ(pushes("Skill_ProbData").back().data.as<ProbData>()->yinbi, 1200);

    // The count is 0 until the server sends one. A later 0 has to overwrite the 4 and be pushed
    // like any other value, not be taken for a missing number.
    EXPECT_EQ(skill().getCanjuanNum(), 0);
    serverPush(6, 11, R"({"num": 4})");
    EXPECT_EQ(skill().getCanjuanNum(), 4);
    serverPush(6, 11, R"({"num": 0})");
    EXPECT_EQ(skill().getCanjuanNum(), 0);
    ASSERT_EQ(pushes("CanjuanNum").size(), 2u);
    EXPECT_EQ(pushes("CanjuanNum")[1].data.toInt32(), 0);
}

}

TEST_F(SkillDataManager, RowCellsHandTheirRowToTheManager)
{
    // Both cells show a row with the same uid, so if the chooser touched the exchange list, "t1"
    // would appear twice or vanish.
    Value row = json(R"({"uid": "t1", "skill_id": 21010001})");
    lumo::ui::components::listRender::TaBenListRender engraving;
    lumo::ui::displays::taben::TaBenSelectListRender choice;
    engraving.setData(row);
    choice.setData(row);
    engraving.setIsselected(true);
    engraving.setIsselected(true);
    EXPECT_EQ(skill().tanbenToBeSoldIds, (Strings { "t1" })) << "marked once";
    // The chooser's row keeps its own selection: only engraving rows fill the exchange.
    choice.setIsSelected(false);
    EXPECT_EQ(skill().tanbenToBeSoldIds, (Strings { "t1" }));
    engraving.setIsselected(false);
    EXPECT_TRUE(skill().tanbenToBeSoldIds.empty());

    // Uses a real SkillRow here, the row type the bag list produces. Starting comprehension from
    // the cell stores the row as the manager's choice and opens the comprehension page.
    auto skillRow = lumo::net::data::makeRecord<SkillRow>();
    skillRow->uid = "t1";
    skillRow->skill_id = 21010001;
    auto cell = runtime::make<lumo::ui::components::listRender::SkillListRender>();
    cell->setData(Value(skillRow));
    cell->onThink();
    EXPECT_EQ(skill().selectThinkSkill["uid"].toString(), "t1");
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02010301"; }));
}

// ---- the fixture world's replies, on the pack's own tables

namespace {

// Does not override tables(), unlike the fixture above, so the small hand-made tables play no part
// in this test.
class SkillDataManagerWorld : public testing_support::ManagerTest {
protected:
    lumo::ui::data::SkillDataManager& skill() { return *center()->skillData; }
};

TEST_F(SkillDataManagerWorld, TheWorldsBagAndComprehensionFitThePacksTables)
{
    listen("SkillBagData");
    // The reply has to be scripted before the request is sent, because settle() then runs the
    // request and the handling of its answer to the end.
    manager_test::scriptWorldReply(server, 6, 1);
    skill().requestOpenBag();
    settle();
    ASSERT_EQ(pushes("SkillBagData").size(), 1u);
    // Taken once and kept: the later checks on engravings and fragments read this same value,
    // which works because updates change the stored bag object in place.
    Value bag = stored("SkillBagData");
    EXPECT_EQ(skill().getSkillBagListData(bag, Value(), 0)->length(), 4);
    EXPECT_EQ(skill().getTaBenBagListData(bag, Value(), 0)->length(), 3);
    EXPECT_EQ(skill().getUnequipedTaBenBagListDataBySkillID(bag, Value(), 0, 21010002)->length(), 1);
    EXPECT_EQ(skill().getTaBenSuiPianBagListData(bag, Value(), 0)->length(), 2);
    EXPECT_TRUE(skill().isSkillGot(21010002));

    // Turns the list row into a plain object, the form the manager keeps for the chosen skill and
    // later writes level, price and effect into.
    skill().selectThinkSkill = lumo::ui::data::support::rowObject(skill().getSkillBagListData(bag, Value(), 0)->getItemAt(1));
    manager_test::scriptWorldReply(server, 6, 2);
    // "sk-2" is the skill to improve and "sk-4" the material. The scripted answer brings more than
    // the result: the checks below also see an engraving gone, a fragment count changed and the
    // canjuan number set.
    skill().requestLevelUp(-1, 0, "sk-2", json(R"(["sk-4"])"));
    settle();
    EXPECT_EQ(skill().getSkillData(21010002)->level, 2);
    EXPECT_FALSE(skill().isSkillGot(21010004)) << "the consumed skill left the bag";
    EXPECT_EQ(bag.as<SkillBagData>()->tuobens.size(), 2u);
    EXPECT_EQ(bag.as<SkillBagData>()->suiPians[0]->quantity, 4);
    EXPECT_EQ(skill().getCanjuanNum(), 2);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02010303"; }));
}

}
