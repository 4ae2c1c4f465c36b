// The spirit-shell manager on the real hub: records from owned shells and table rows, the
// practice, owned, exchange and level-up lists, the bag count, and changed shells applied to
// the stored panel reply and the crew record.

#include <gtest/gtest.h>

#include "../../data/ManagerChecks.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using namespace lumo::net::data::player;
using lumo::ui::displays::rendao::RenDaoItem;
using manager_test::json;
using manager_test::record;
using runtime::Value;
using Ints = std::vector<int32_t>;
using Strings = std::vector<std::string>;

namespace {

// The rows cover the cases the tests need: a growth that is no number, values in pairs, an
// attribute without an icon, an empty grade, a grade without a sell price, a hidden row, a row
// priced 0, and two rows with the same name. Changing one shifts the expected lists further down.
const char* SHELL_TABLES = R"({
  "Spirit": {
    "items": {
      "26000001": {"name": "dd", "aptitude": "D", "attrType": "ATK", "add": "2", "base": "10", "souleCount": 5},
      "26000002": {"name": "cc", "aptitude": "C", "attrType": "DEF", "add": "x", "base": "8", "souleCount": 0},
      "26000003": {"name": "Bb", "aptitude": "B", "attrType": "ATK;DEF", "add": "5;7", "base": "10;20", "souleCount": 9},
      "26000004": {"name": "aa", "aptitude": "A", "attrType": "HP", "add": "3", "base": "30", "souleCount": 9, "invisible": 1},
      "26000005": {"name": "ee", "aptitude": "E", "attrType": "BSK", "add": "1", "base": "1", "souleCount": 2},
      "26000006": {"name": "ff", "aptitude": "", "attrType": "", "add": "1", "base": "1", "souleCount": 2},
      "26000007": {"name": "gg", "aptitude": "D", "attrType": "ODD", "add": "1;2", "base": "3;4", "souleCount": 2},
      "26000008": {"name": "hh", "aptitude": "C", "attrType": "MP", "add": "1", "base": "1", "souleCount": 3},
      "26000042": {"name": "sky", "aptitude": "A", "attrType": "ATK;HP", "add": "1;1", "base": "1;1", "souleCount": 7},
      "26000043": {"name": "sea", "aptitude": "A", "attrType": "HP", "add": "1", "base": "1", "souleCount": 7},
      "26000031": {"name": "Special", "aptitude": "A", "attrType": "HP", "add": "1", "base": "1", "souleCount": 7},
      "26000035": {"name": "Special", "aptitude": "A", "attrType": "ATK", "add": "1", "base": "1", "souleCount": 7}
    },
    "common": {"sell": {"A": 800, "B": 400, "C": 200, "D": 100}}
  },
  "Role": {"Role": {"30010001": {"name": "Ahab"}}}
})";

// The fixture has the manager's own name and hides it inside this namespace, so the manager's type
// has to be written out in full.
class RenDaoManager : public testing_support::ManagerTest {
protected:
    Value tables() const override { return json(SHELL_TABLES); }

    lumo::ui::displays::rendao::RenDaoManager& shells() { return *center()->rendaoData; }

    // Takes a JSON array as text and replaces the stored panel reply, from which the manager
    // builds its lists.
    void storePanel(const std::string& spirits)
    {
        center()->saveClintData("openRenDaoPage", Value(record<SpiritPanelData>(R"({"spirits": )" + spirits + "}")));
    }
    runtime::Ref<SpiritPanelData> panel() const { return stored("openRenDaoPage").as<SpiritPanelData>(); }
    // Member 0 has a role and wears w0 in slot 0. Member 1 is an empty place in the line-up,
    // without a role or shells.
    void storeTeam()
    {
        center()->saveClintData("teamRes", Value(record<TeamRes>(R"({"team": {"members": [
            {"teamMember": 0, "role": {"role_id": 30010001}, "spirits": [{"uid": "w0", "itemid": 26000001, "memberPos": 0}]},
            {"teamMember": 1}]}})")));
    }
    // Reads the stored crew afresh at each call. The crew must be stored first, and pos must lie
    // inside the line-up.
    runtime::Ref<TeamMember> member(size_t pos) const { return stored("teamRes").as<TeamRes>()->team->members[pos]; }

    static std::vector<runtime::Ref<RenDaoItem>> flat(const runtime::Ref<toolkit::data::ListCollection>& list)
    {
        std::vector<runtime::Ref<RenDaoItem>> out;
        for (int32_t i = 0; i < list->length(); ++i)
            out.push_back(list->getItemAt(i).as<RenDaoItem>());
        return out;
    }
    // Reads a list whose entries are themselves rows of records, and keeps the row breaks so that
    // a test can check them.
    static std::vector<Strings> rows(const runtime::Ref<toolkit::data::ListCollection>& list)
    {
        std::vector<Strings> out;
        for (int32_t i = 0; i < list->length(); ++i) {
            Value row = list->getItemAt(i);
            Strings uids;
            for (size_t k = 0; k < row.length(); ++k)
                uids.push_back(row[k].as<RenDaoItem>()->uid);
            out.push_back(uids);
        }
        return out;
    }
    static Strings uids(const std::vector<runtime::Ref<RenDaoItem>>& items)
    {
        Strings out;
        for (auto& item : items)
            out.push_back(item->uid);
        return out;
    }
    static Ints ids(const std::vector<runtime::Ref<RenDaoItem>>& items)
    {
        Ints out;
        for (auto& item : items)
            out.push_back(item->itemid);
        return out;
    }
    // Writes one shell as JSON. A member of -1 means it lies in the bag, 0 or more means that
    // member wears it in slot pos. The uid goes in unescaped, and exp is fixed at 7, which the
    // record test reads back.
    static std::string shell(const std::string& uid, int32_t itemid, int32_t level = 1, int32_t member = -1,
        int32_t pos = 0)
    {
        return R"({"uid": ")" + uid + R"(", "itemid": )" + std::to_string(itemid) + R"(, "quantity": 1, "level": )"
            + std::to_string(level) + R"(, "exp": 7, "teamMember": )" + std::to_string(member) + R"(, "memberPos": )"
            + std::to_string(pos) + "}";
    }
};

TEST_F(RenDaoManager, RecordsTakeGradeKindIconsAndValuesFromTheirRow)
{
    // Grades A to D become 1 to 4, and a letter outside them or an empty grade also counts as 4.
    // Icons of records built by id take the ending "_white", as in attack_white, except baoji,
    // which stays the same in both.
    struct Case {
        int32_t itemid;
        int32_t apt;
        int32_t spiritType;
        const char* owned;
        const char* byId;
        Ints adds;
        Ints bases;
        int32_t addExp;
    } cases[] = {
        { 26000001, 4, 0, "attack", "attack_white", { 2 }, { 10 }, 100 },
        { 26000002, 3, 0, "define", "define_white", { 0 }, { 8 }, 200 }, // "x" reads 0
        { 26000003, 2, 1, "attack;define", "attack_white;define_white", { 5, 7 }, { 10, 20 }, 400 },
        { 26000004, 1, 0, "hp", "hp_white", { 3 }, { 30 }, 800 },
        { 26000005, 4, 0, "baoji", "baoji", { 1 }, { 1 }, 0 },
        { 26000006, 4, 0, "", "", { 1 }, { 1 }, 0 },
        { 26000007, 4, 1, "", "", { 1, 2 }, { 3, 4 }, 100 },
    };
    // The wearer's name needs the crew: teamMember 0 leads to role 30010001, and the role table
    // calls it Ahab.
    storeTeam();
    for (const auto& c : cases) {
        auto owned = shells().getRenDaoItemBySpiritData(*record<SpiritData>(shell("u", c.itemid, 5, 0, 2)), 3, nullptr);
        auto byId = shells().getRenDaoItemByItemId(c.itemid, 4, nullptr);
        ASSERT_TRUE(owned && byId) << c.itemid;
        // Both builders must read grade, kind and values from the row in the same way; they differ
        // in the icons and in the fields of an owned shell.
        for (auto* item : { owned.get(), byId.get() }) {
            EXPECT_EQ(item->apt, c.apt) << c.itemid;
            // The kind follows the number of values, not of attribute names: 26000007 names one
            // attribute but has two values, and is of kind 1.
            EXPECT_EQ(item->spiritType, c.spiritType) << c.itemid;
            // A shell with one value keeps it in the plain fields and a shell with two keeps them
            // in the arrays. Wrapping the single number in a list lets one table column serve
            // both.
            if (c.spiritType == 0) {
                EXPECT_EQ(Ints { item->addAttribute }, c.adds) << c.itemid;
                EXPECT_EQ(Ints { item->base }, c.bases) << c.itemid;
            } else {
                EXPECT_EQ(item->addAttributes, c.adds) << c.itemid;
                EXPECT_EQ(item->bases, c.bases) << c.itemid;
            }
        }
        EXPECT_EQ(owned->attType, c.owned) << c.itemid;
        EXPECT_EQ(byId->attType, c.byId) << c.itemid;
        // The experience is the sell price of the grade letter, not of the grade number: 26000005
        // and 26000006 rank as 4 like a D shell, yet give 0 because their letters have no price.
        EXPECT_EQ(owned->addExp, c.addExp) << c.itemid;
        EXPECT_EQ(owned->level, 5);
        EXPECT_EQ(owned->exp, 7);
        EXPECT_EQ(owned->zhuangbeizhe, "Ahab");
        EXPECT_EQ(owned->memberPos, 2);
        EXPECT_EQ(owned->poolid, 3);
        EXPECT_EQ(byId->level, 1);
        EXPECT_EQ(byId->count, 1);
        // A record built by id stands for no owned shell: it has level 1, a count of 1, no uid and
        // no experience to give.
        EXPECT_EQ(byId->addExp, 0);
        EXPECT_EQ(byId->uid, "");
    }
    // Every builder makes a new record.
    EXPECT_NE(shells().getRenDaoItemByItemId(26000001, 0, nullptr), shells().getRenDaoItemByItemId(26000001, 0, nullptr));
    // Unlike an owned shell, an id without a table row gives null, so callers have to check.
    EXPECT_EQ(shells().getRenDaoItemByItemId(26999999, 0, nullptr), nullptr);
    // A shell the table lacks still shows, nameless, at the lowest grade and without a bonus.
    auto unknown = shells().getRenDaoItemBySpiritData(*record<SpiritData>(shell("z", 26999999)), 0, nullptr);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->name, "");
    EXPECT_EQ(unknown->apt, 4);
    EXPECT_EQ(unknown->attType, "");
    EXPECT_EQ(unknown->addAttribute, 0);
}

TEST_F(RenDaoManager, PracticeAndOwnedListsHoldEveryShellAndTheCountOnlyTheBag)
{
    // With nothing stored the manager answers with 0 and with empty lists, never with null lists.
    EXPECT_EQ(shells().getRenDaototalCount(), 0);
    EXPECT_EQ(shells().getRenDaoItemListData(0)->length(), 0);
    EXPECT_EQ(shells().getOwenRenDaoItems(0, nullptr)->length(), 0);
    std::string list = "[";
    // s0 to s7 lie in the bag. s8 and s9 are worn by member 0 in slots 0 and 1, since i - 8 is the
    // slot.
    for (int i = 0; i < 10; ++i)
        list += (i ? "," : "") + shell("s" + std::to_string(i), 26000001, 1, i < 8 ? -1 : 0, i - 8);
    storePanel(list + "]");
    EXPECT_EQ(shells().getRenDaototalCount(), 8);
    // The practice list runs from the last stored shell to the first and includes worn ones. Ten
    // shells make rows of 4, 4 and 2, and the short row is not filled up.
    EXPECT_EQ(rows(shells().getRenDaoItemListData(0)),
        (std::vector<Strings> { { "s9", "s8", "s7", "s6" }, { "s5", "s4", "s3", "s2" }, { "s1", "s0" } }));
    // The owned list is flat, so its length counts shells and not rows.
    EXPECT_EQ(shells().getOwenRenDaoItems(0, nullptr)->length(), 10);
}

TEST_F(RenDaoManager, OwnedListSortsByGradeNameLevelTextAndWearerWithSpecialShellsInFront)
{
    storeTeam();
    storePanel("[" + shell("d", 26000001) + "," + shell("ten", 26000003, 10) + "," + shell("nine", 26000003, 9) + ","
        + shell("worn", 26000008, 2, 0, 1) + "," + shell("bag", 26000008, 2) + "," + shell("s31", 26000031) + ","
        + shell("s35", 26000035) + "," + shell("a", 26000004) + "]");
    // The special shells s35 and s31 come before a, although all three are of grade A. The two B
    // shells follow with level 9 ahead of level 10, then the C pair, equal but for the wearer,
    // with the one in the bag first. The D shell closes the list although it was stored first.
    EXPECT_EQ(uids(flat(shells().getOwenRenDaoItems(0, nullptr))),
        (Strings { "s35", "s31", "a", "nine", "ten", "bag", "worn", "d" }));
}

TEST_F(RenDaoManager, ExchangeOffersPricedVisibleRowsWithTwoAttributesOnlyWhenSwitchedOn)
{
    // The switch is a global that outlives the call, so the test sets it before each listing and
    // doesn't rely on its earlier value.
    auto& setting = lumo::game::GlobalVars::setting;
    ASSERT_TRUE(setting);
    setting->multiTypeRD = false;
    auto off = flat(shells().getRenDaoItemsByCanDuiHuan(2, nullptr));
    // Missing here are 26000002, priced 0, 26000004, which is hidden, and 26000003 and 26000042,
    // which name two attributes. 26000007 stays: its values come in pairs, but it names one
    // attribute.
    EXPECT_EQ(ids(off), (Ints { 26000035, 26000031, 26000001, 26000005, 26000006, 26000007, 26000008, 26000043 }));
    setting->multiTypeRD = true;
    auto on = flat(shells().getRenDaoItemsByCanDuiHuan(2, nullptr));
    // 26000042 and 26000043 go to places 4 and 5 of the list as it stands when they are walked.
    EXPECT_EQ(ids(on), (Ints { 26000035, 26000031, 26000001, 26000003, 26000005, 26000006, 26000042, 26000043,
                           26000007, 26000008 }));
    // The price is the row's souleCount. The icons come without the "_white" that a record built
    // by id otherwise has.
    EXPECT_EQ(on[3]->jingqi, 9);
    EXPECT_EQ(on[3]->attType, "attack;define");
    EXPECT_EQ(on[3]->level, 1);
}

TEST_F(RenDaoManager, LevelUpMaterialIsTheOtherBagShellsGradeDFirstInRowsOfFour)
{
    // The bag shells are stored out of order, and "d" has the same itemid as "me", so leaving out
    // the shell being levelled must go by the shell and not by its kind.
    storePanel("[" + shell("me", 26000001) + "," + shell("c2", 26000008, 2) + "," + shell("c1", 26000008, 1) + ","
        + shell("d", 26000001, 3) + "," + shell("worn", 26000001, 1, 0, 0) + "," + shell("b", 26000003) + "]");
    EXPECT_EQ(shells().getRenDaoShengJiListData(0)->length(), 0); // no shell being levelled
    // The list leaves out the shell held in shengji_item, so this must be set before it is asked
    // for.
    shells().shengji_item = shells().getRenDaoItemBySpiritData(*panel()->spirits[0], 0, nullptr);
    // The D shell comes first, then the C pair by rising level, then B. "me" is being levelled and
    // "worn" has a wearer, so neither is offered.
    EXPECT_EQ(rows(shells().getRenDaoShengJiListData(0)), (std::vector<Strings> { { "d", "c1", "c2", "b" } }));
    storePanel("[" + shell("me", 26000001) + "]");
    // With no material left there is no row at all, rather than one empty row.
    EXPECT_EQ(shells().getRenDaoShengJiListData(0)->length(), 0);
}

TEST_F(RenDaoManager, ChangedShellsReplaceAppendOrLeaveByUidAndByWearerSlot)
{
    // The panel is matched by uid, the crew by wearer and slot. So w1 in the free slot 3 joins w0,
    // while w2 in slot 0 takes its place. A quantity of -1 takes the shell out of the panel, and
    // an unknown uid then changes nothing. Member 7 does not exist, so w9 reaches the panel but
    // not the crew.
    struct Case {
        const char* name;
        std::string change;
        Strings panelAfter;
        Strings wornAfter;
    } cases[] = {
        { "replaced", shell("b", 26000001, 4), { "a", "b" }, { "w0" } },
        { "gone", R"({"uid": "a", "quantity": -1, "teamMember": -1})", { "b" }, { "w0" } },
        { "gone, unknown", R"({"uid": "x", "quantity": -1, "teamMember": -1})", { "a", "b" }, { "w0" } },
        { "new", shell("c", 26000001), { "a", "b", "c" }, { "w0" } },
        { "worn in a new slot", shell("w1", 26000001, 1, 0, 3), { "a", "b", "w1" }, { "w0", "w1" } },
        { "worn in a held slot", shell("w2", 26000001, 1, 0, 0), { "a", "b", "w2" }, { "w2" } },
        { "worn past the line-up", shell("w9", 26000001, 1, 7, 0), { "a", "b", "w9" }, { "w0" } },
    };
    for (const auto& c : cases) {
        // Crew and panel are stored anew for each row, so that no change carries over into the
        // next.
        storeTeam();
        storePanel("[" + shell("a", 26000001) + "," + shell("b", 26000001, 2) + "]");
        shells().onUpdateSpiritInfo(record<SpiritData>(c.change));
        Strings panelUids, worn;
        // The uid is optional in the data; a shell without one shows up as an empty string.
        for (auto& s : panel()->spirits)
            panelUids.push_back(s->uid.value_or(""));
        for (auto& s : member(0)->spirits)
            worn.push_back(s->uid.value_or(""));
        EXPECT_EQ(panelUids, c.panelAfter) << c.name;
        EXPECT_EQ(worn, c.wornAfter) << c.name;
    }
    EXPECT_EQ(panel()->spirits[0]->itemid, 26000001);
    // A null change must be accepted and do nothing.
    shells().onUpdateSpiritInfo(nullptr);

    // Without a stored panel the crew record is still updated.
    center()->saveClintData("openRenDaoPage", Value());
    storeTeam();
    shells().onUpdateSpiritInfo(record<SpiritData>(shell("w3", 26000001, 6, 0, 0)));
    // w3 arrives for the slot w0 holds and replaces it, so entry 0 now has level 6.
    EXPECT_EQ(member(0)->spirits[0]->level, 6);
}

TEST_F(RenDaoManager, RemovingAShellTakesTheFirstWithItsUid)
{
    shells().deleteOpenRenDaoRes(record<SpiritData>(R"({"uid": "a"})")); // nothing stored
    // Two shells share the uid "a" and differ in itemid, which shows afterwards which of them
    // went.
    storePanel("[" + shell("a", 26000001) + "," + shell("b", 26000001) + "," + shell("a", 26000002) + "]");
    shells().deleteOpenRenDaoRes(record<SpiritData>(R"({"uid": "a"})"));
    shells().deleteOpenRenDaoRes(record<SpiritData>(R"({"uid": "q"})"));
    // The first "a" is gone, and "q", which matches nothing, took none. The assert also guards the
    // index in the next check.
    ASSERT_EQ(panel()->spirits.size(), 2u);
    EXPECT_EQ(panel()->spirits[1]->itemid, 26000002);
}

}
