// The equipment data manager on the real hub and client: lists, stored-bag updates,
// strengthening with its automatic mode, refine views and fragment merges.

#include <gtest/gtest.h>

#include <cmath>

#include "ManagerChecks.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/FragmentBagData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianData.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"
#include "lumo/ui/displays/equip/EquipStrengthResultPage.h"
#include "lumo/ui/displays/equip/EquipStrengthenWindow.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using namespace lumo::net::data::player;
using lumo::ui::displays::equip::EquipStrengthenWindow;
using lumo::ui::data::rows::EquipRow;
using manager_test::json;
using manager_test::record;
using runtime::Value;

namespace {

// Runs the equipment manager on a small set of tables and checks the rows it builds for the pages,
// its changes to the stored bag and the chains that a server result sets off. The list methods
// turn stored pieces into rows and then filter, sort and mark them, with selectEquip as the shared
// note of the chosen piece. Strengthening, refining and merging start from a pushed result,
// compare it with that note or with the stored bag, and go on to an effect, a window or the next
// request. A test therefore has to set the bag, selectEquip and, for the automatic mode, the
// static autoStrengthObj before the result arrives.
const char* EQUIP_TABLES = R"({
  "ZhuangBei": {
    "22010001": {"name": "Sword", "aptitude": 1, "base": 100, "add": 10},
    "22010002": {"name": "axe", "aptitude": 3, "base": 50, "add": 5},
    "22010003": {"name": "Blade", "aptitude": 2, "base": 60, "add": 6},
    "22020001": {"name": "Armour", "aptitude": 3, "base": 80, "add": 4},
    "22030001": {"name": "Ring", "aptitude": 4, "base": 30, "add": 3}
  },
  "Etc": {
    "ZhuangBei_strength": [0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100],
    "ZhuangBei_jingLian": {
      "jingLianAdd": {"wuQi": {"A": 5, "B": 3}, "fangJu": {"A": 4, "B": 2}, "shiPin": {"A": 2, "B": 1}},
      "jingLianReq": {"1": {"A": 10, "B": 20}, "2": {"A": 15, "B": 25}, "10": {"A": 100, "B": 200}}
    },
    "ZhuangBei_fragment": {"13010001": 10, "13020001": 5}
  },
  "TeShu": {
    "25080001": {"name": "wood", "spec": {"type": "lingmu", "params": {"value": 5}}},
    "25080101": {"name": "iron", "spec": {"type": "jingtie", "params": {"value": 20}}},
    "25080102": {"name": "ore", "spec": {"type": "jingtie", "params": {"value": 40}}}
  }
})";

class EquipDataManager : public testing_support::ManagerTest {
protected:
    // Prices, attributes and names expected in the tests are worked out from these tables, so a
    // changed number there changes the expected results too.
    Value tables() const override { return json(EQUIP_TABLES); }

    lumo::ui::data::EquipDataManager& equip() { return *center()->equipData; }

    // Creates the player on first use and afterwards returns the same object, so a level or an
    // amount of silver set here is what the manager reads.
    PlayerData& player()
    {
        if (!center()->player)
            center()->player = runtime::make<PlayerData>();
        return *center()->player;
    }

    // Stores a bag of the given pieces and answers it as the pages get it.
    Value storeBag(const std::string& equipsJson)
    {
        Value bag(record<EquipBagData>(R"({"equips":)" + equipsJson + "}"));
        center()->saveClintData("EquipBagData", bag);
        return bag;
    }

    // Turns a single field of the rows into text in list order, so one comparison covers both
    // which rows are there and how they are sorted.
    static std::vector<std::string> column(const runtime::Ref<toolkit::data::ListCollection>& list, const char* key)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list->length(); ++i)
            out.push_back(lumo::ui::data::support::fieldOf(list->getItemAt(i), key).toString());
        return out;
    }
    // The row at an index; a blank one, and a failure, when the list holds no piece row there.
    static runtime::Ref<EquipRow> rowAt(const runtime::Ref<toolkit::data::ListCollection>& list, int32_t index)
    {
        auto row = list->getItemAt(index).as<EquipRow>();
        if (!row) {
            // This failure does not end the test, so the blank row is needed to keep the caller's
            // field access from going through an empty reference.
            ADD_FAILURE() << "no piece row at " << index;
            row = lumo::net::data::makeRecord<EquipRow>();
        }
        return row;
    }
};

TEST_F(EquipDataManager, KindsComeFromTheTenThousandsDigit)
{
    // The kind is the ten-thousands digit minus 1: 22010001 / 10000 = 2201, last digit 1, kind 0.
    // A digit of 0 gives -1, and kind 3 is a number without a name.
    struct Case {
        int32_t id;
        int32_t kind;
        const char* name;
    } cases[] = { { 22010001, 0, "attack" }, { 22020001, 1, "define" }, { 22030001, 2, "hp" }, { 22000001, -1, nullptr },
        { 22040001, 3, nullptr } };
    for (const auto& c : cases) {
        EXPECT_EQ(lumo::ui::data::EquipDataManager::getEquipType(c.id), c.kind) << c.id;
        const char* name = lumo::ui::data::EquipDataManager::getEquipTypeName(c.id);
        // The name can be a null pointer, and a std::string must not be built from one, so both
        // sides are replaced by the word "null" before they are compared.
        EXPECT_EQ(name ? std::string(name) : "null", c.name ? std::string(c.name) : "null") << c.id;
    }
}

TEST_F(EquipDataManager, AttributeAddsStrengthRefineAndRecastsButNeverNaN)
{
    Value bag = storeBag(R"([
        {"uid": "plain", "itemid": 22010001, "strength": 1, "teamMember": -1},
        {"uid": "refined", "itemid": 22010001, "strength": 20, "jingLianLevel": 2, "teamMember": -1},
        {"uid": "grade3", "itemid": 22010002, "strength": 10, "jingLianLevel": 3, "teamMember": -1},
        {"uid": "recast", "itemid": 22010003, "strength": 2, "teamMember": -1, "recasts": [{"addValue": 7}, {"addValue": 3}]}
    ])");
    auto list = equip().getEquipBagDataList(bag, Value(), 3);
    std::map<std::string, double> attr;
    // The list is sorted, so the rows are looked up by uid and not by their place in the bag.
    for (int32_t i = 0; i < list->length(); ++i)
        attr[rowAt(list, i)->uid.value_or("")] = rowAt(list, i)->attr;
    // Strength counts from 1, so a piece at level 1 has its bare base value.
    EXPECT_EQ(attr["plain"], 100);
    // The base is 100, 19 levels above the first add 190, and the refine part is 20 / 10 * 2 * 5 =
    // 20, which makes 310. The 5 is the weapon entry for grade A.
    EXPECT_EQ(attr["refined"], 100 + 19 * 10 + 20.0 / 10 * 2 * 5);
    EXPECT_EQ(attr["grade3"], 50 + 9 * 5) << "grades 3 and 4 have no refine bonus";
    // Base 60, one level for 6 and the two recasts 7 + 3 give 76.
    EXPECT_EQ(attr["recast"], 60 + 6 + 10);
    // A grade without a refine entry must answer 0; a value that is no number would spread through
    // the whole attribute sum.
    EXPECT_EQ(lumo::ui::data::EquipDataManager::getAddValue("attack", 3), 0);
    EXPECT_EQ(lumo::ui::data::EquipDataManager::getAddValue("define", 2), 2);
}

TEST_F(EquipDataManager, BagListSortsFiltersByModeAndAutoSelectsTenOfTheReversedOrder)
{
    // Fifteen loose pieces of grade 3 get levels 1 to 15, so w14 is the highest. One worn piece
    // and one of grade 1 are added to test the filters and the grade order.
    std::string equips = "[";
    for (int i = 0; i < 15; ++i)
        equips += R"({"uid": "w)" + std::to_string(i) + R"(", "itemid": 22010002, "strength": )" + std::to_string(i + 1)
            + R"(, "teamMember": -1},)";
    equips += R"({"uid": "worn", "itemid": 22010002, "strength": 1, "teamMember": 0},
                 {"uid": "best", "itemid": 22010001, "strength": 1, "teamMember": -1}])";
    Value bag = storeBag(equips);

    auto all = equip().getEquipBagDataList(bag, Value(), 3, -1, 0);
    EXPECT_EQ(rowAt(all, 0)->uid, "best") << "grade ascending first";
    EXPECT_EQ(rowAt(all, 1)->uid, "w14") << "then level descending";
    // The second row has index 0, so this field does not give the row's position in the list.
    EXPECT_EQ(rowAt(all, 1)->index, 0);

    // Mode 2 keeps just the grade 1 piece, because the others here are of grade 3, which has no
    // refine bonus.
    auto refinable = equip().getEquipBagDataList(bag, Value(), 3, -1, 2);
    EXPECT_EQ(column(refinable, "uid"), std::vector<std::string> { "best" });

    auto unworn = equip().getEquipBagDataList(bag, Value(), 3, -1, 3, true);
    // Seventeen pieces less the worn one leave sixteen.
    ASSERT_EQ(unworn->length(), 16);
    EXPECT_EQ(rowAt(unworn, 0)->uid, "w0") << "mode 3 reverses the sorted list";
    int selected = 0;
    for (int32_t i = 0; i < unworn->length(); ++i) {
        bool marked = rowAt(unworn, i)->itemSelected;
        // The marks are set after the list was reversed, so they fall on the ten weakest pieces,
        // w0 to w9. Marking before the reversal would pick from the strong end.
        EXPECT_EQ(marked, i < 10) << i;
        selected += marked;
    }
    EXPECT_EQ(selected, 10);
    // Without a bag the caller gets an empty list and not a null one, so the pages can ask for its
    // length directly.
    EXPECT_EQ(equip().getEquipBagDataList(Value(), Value(), 3)->length(), 0);
}

TEST_F(EquipDataManager, SelectListLeavesOutTheChosenPieceAndFollowsTheFilterSetting)
{
    // Pieces a, b and c are weapons of grade 1, 2 and 3, and d is armour that the requested kind 0
    // filters out.
    Value bag = storeBag(R"([
        {"uid": "a", "itemid": 22010001, "strength": 5, "teamMember": -1},
        {"uid": "b", "itemid": 22010003, "strength": 3, "teamMember": -1},
        {"uid": "c", "itemid": 22010002, "strength": 9, "teamMember": 1},
        {"uid": "d", "itemid": 22020001, "strength": 1, "teamMember": -1}
    ])");
    // The chosen piece c is recognised by its uid, so it cannot be offered as a replacement for
    // itself.
    equip().selectEquip = runtime::JSON::parse(R"({"uid": "c"})");
    auto plain = equip().getEquipSelectListData(bag, Value(), 3, 0);
    EXPECT_EQ(column(plain, "uid"), (std::vector<std::string> { "a", "b" }));
    EXPECT_EQ(rowAt(plain, 0)->equip_id, 22010001);
    EXPECT_EQ(rowAt(plain, 0)->attr, std::trunc(rowAt(plain, 0)->attr)) << "the choice list shows whole attributes";

    // With nothing chosen, c may appear again, which the filter checks below depend on.
    equip().selectEquip = Value::null();
    auto& setting = center()->listRankConfig[1];
    // Each character switches one grade, beginning with grade 1. In "1011" grade 2 is off, so b
    // drops out and a and c remain.
    setting.apts = "1011";
    EXPECT_EQ(column(equip().getEquipSelectListData(bag, Value(), 3, 0, true), "uid"),
        (std::vector<std::string> { "a", "c" }));
    // With the filter flag off, the grade setting is ignored and b is back; the last argument
    // alone reverses the order.
    EXPECT_EQ(column(equip().getEquipSelectListData(bag, Value(), 3, 0, false, true), "uid"),
        (std::vector<std::string> { "c", "b", "a" }));
    // The setting is held by reference, so this change counts for the next call. It reverses the
    // order once and the toggle reverses it again, which leaves a before c.
    setting.up_down = true;
    EXPECT_EQ(column(equip().getEquipSelectListData(bag, Value(), 3, 0, true, true), "uid"),
        (std::vector<std::string> { "a", "c" })) << "the filter's order turns the toggle back";
}

TEST_F(EquipDataManager, SellListRunsGradeDownThenLevelUp)
{
    // Both grade 3 pieces come before a, and among them level 2 stands before level 9, so the
    // cheapest piece of the highest grade leads the list.
    Value bag = storeBag(R"([
        {"uid": "a", "itemid": 22010001, "strength": 5, "teamMember": -1},
        {"uid": "b", "itemid": 22010002, "strength": 9, "teamMember": -1},
        {"uid": "c", "itemid": 22010002, "strength": 2, "teamMember": -1}
    ])");
    EXPECT_EQ(column(equip().getEquipSellList(bag, Value(), 3), "uid"), (std::vector<std::string> { "c", "b", "a" }));
}

TEST_F(EquipDataManager, FragmentRowsCountWhatIsStillNeeded)
{
    Value bag(record<FragmentBagData>(R"({"fragments": [{"id": 13010001, "count": 7}, {"id": 13010001, "count": 12},
        {"id": 13099999, "count": 1}]})"));
    auto list = equip().getEquipFragmentList(bag, 5);
    ASSERT_EQ(list->length(), 3);
    // The table asks for 10 and the stack has 7, so 3 are left to collect.
    EXPECT_EQ(list->getItemAt(0)["leftCount"].toNumber(), 3);
    // The fragment id leads to the piece it builds: 13010001 becomes 22010001, with the leading 13
    // replaced by 22. Name and kind of the row depend on that piece.
    EXPECT_EQ(list->getItemAt(0)["equip_id"].toInt32(), 22010001);
    EXPECT_EQ(list->getItemAt(0)["attrType"].toString(), "attack");
    // Twelve fragments are more than the 10 needed, and the result is held at 0 and does not
    // become -2.
    EXPECT_EQ(list->getItemAt(1)["leftCount"].toNumber(), 0);
    EXPECT_EQ(list->getItemAt(2)["leftCount"].toNumber(), 0) << "a fragment without a table count needs none";
}

TEST_F(EquipDataManager, AnUpdateReplacesTheBagPieceAndTheMemberSlotWithoutAPush)
{
    // Both keys are registered although no push is expected; without that the empty checks at the
    // end would prove nothing.
    listen("EquipBagData");
    listen("teamRes");
    Value bag = storeBag(R"([{"uid": "x", "itemid": 22010001, "strength": 1}, {"uid": "y", "itemid": 22010001}])");
    // The first two members are empty, so the piece can land in the right slot just by using
    // teamMember 2 as the member's index and memberPos 1 as the slot.
    center()->saveClintData("teamRes", Value(record<TeamRes>(R"({"team": {"members": [{}, {},
        {"equips": [{"uid": "old0", "memberPos": 0}, {"uid": "old1", "memberPos": 1}]}]}})")));
    auto piece = record<EquipData>(R"({"uid": "y", "itemid": 22010001, "strength": 9, "teamMember": 2, "memberPos": 1})");
    equip().updateEquipData(Value(piece));
    auto held = stored("EquipBagData").as<EquipBagData>();
    EXPECT_EQ(held->equips[1], piece);
    auto team = stored("teamRes").as<TeamRes>();
    EXPECT_EQ(team->team->members[2]->equips[1], piece);
    // The neighbouring slot must keep its old piece.
    EXPECT_EQ(*team->team->members[2]->equips[0]->uid, "old0");

    // A teamMember of -3 belongs to no member. The update has to skip the team part and still put
    // the piece into the bag.
    auto stray = record<EquipData>(R"({"uid": "z", "teamMember": -3, "memberPos": 0})");
    equip().updateEquipData(Value(stray));
    EXPECT_EQ(held->equips.size(), 3u) << "a new piece joins the bag";
    // A delayed push would come a little later, so some frames pass before the test concludes that
    // there is none.
    frames(2);
    EXPECT_TRUE(pushes("EquipBagData").empty());
    EXPECT_TRUE(pushes("teamRes").empty());
}

TEST_F(EquipDataManager, StrengthenCostsComeFromTheTableAndItsFactors)
{
    // The table entry for the level is multiplied by a factor for grade and kind. Entry 10 is
    // 1000, and grade 3 turns it into 2000 for kind 1 and 4500 for kind 0.
    struct Case {
        int32_t level, grade, kind;
        // An empty value means that the step has no price, which is different from a cost of 0
        // such as grade 0 gives. The table ends at level 11, so level 12 is unpriced.
        std::optional<int32_t> cost;
    } cases[] = { { 10, 3, 1, 2000 }, { 10, 3, 0, 4500 }, { 10, 0, 0, 0 }, { 3, 1, 2, 2100 }, { 10, 5, 0, std::nullopt },
        { 10, -1, 0, std::nullopt }, { 10, 1, -1, std::nullopt }, { 12, 1, 0, std::nullopt }, { -1, 1, 0, std::nullopt } };
    for (const auto& c : cases) {
        EXPECT_EQ(lumo::ui::data::EquipDataManager::strengthCost(c.level, c.grade, c.kind), c.cost) << c.level << " " << c.grade << " " << c.kind;
        // The unrounded price is there exactly where the cost is, and never NaN.
        auto price = lumo::ui::data::EquipDataManager::strengthPrice(c.level, c.grade, c.kind);
        EXPECT_EQ(price.has_value(), c.cost.has_value()) << c.level << " " << c.grade << " " << c.kind;
        // The check before it does not stop the test, so both values are tested again before they
        // are read.
        if (price && c.cost) {
            EXPECT_EQ(std::trunc(*price), *c.cost);
        }
    }
}

TEST_F(EquipDataManager, AStrengthenResultPlaysItsLevelsGainedThenOpensTheResultPage)
{
    storeBag(R"([{"uid": "s", "itemid": 22010001, "strength": 4}])");
    // The chosen row still says level 4. The manager compares the result with this row, so it has
    // to be set before the message arrives.
    equip().selectEquip = runtime::JSON::parse(R"({"uid": "s", "equip_id": 22010001, "apt": 1, "level": 4})");
    serverPush(5, 2, R"({"uid": "s", "itemid": 22010001, "strength": 7, "shenjia": 70, "teamMember": -1})");
    auto set = equip()._effectSet.effectSet();
    ASSERT_TRUE(set);
    // The effect shows the difference and not the new level: 7 - 4 = 3.
    EXPECT_EQ(set->entries()[0]["data"]["level"].toInt32(), 3);
    EXPECT_EQ(equip().strengthResult->strength, 7);
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02010202"; }));
    // Reaching the result page and releasing the effect set belong together; a set that stayed
    // behind would look like an effect still running.
    EXPECT_FALSE(equip()._effectSet.effectSet());

    // The next result of the same piece writes the previous one into the chosen row first.
    serverPush(5, 2, R"({"uid": "s", "itemid": 22010001, "strength": 8, "shenjia": 80, "teamMember": -1})");
    // The row trails the newest result by one step: it now holds level 7 while the result holds 8.
    // Its attribute is that of level 7, 100 + 6 * 10 = 160.
    EXPECT_EQ(equip().selectEquip["level"].toInt32(), 7);
    EXPECT_EQ(equip().selectEquip["attr"].toNumber(), 100 + 6 * 10);
}

TEST_F(EquipDataManager, TheAutomaticModeStrengthensUntilTheLevelCapOrTheSilverEnds)
{
    // Player level 3 puts the cap at 9, and the silver is plentiful, so the cap is what ends this
    // run.
    player().level = 3;
    player().yinbi = 1e6;
    storeBag(R"([{"uid": "s", "itemid": 22010001, "strength": 6}])");
    equip().selectEquip = runtime::JSON::parse(R"({"uid": "s", "equip_id": 22010001, "apt": 1, "level": 6})");
    // An object in this static field means that the automatic mode is on, and null means that it
    // is off. It outlives a single window, so each test sets it anew.
    EquipStrengthenWindow::autoStrengthObj = runtime::JSON::parse(R"({"teamMember": -1, "memberPos": 0, "uid": "s"})");

    // The answer is queued before the push, because handling level 7 sends the next request by
    // itself and that request needs an answer waiting.
    reply(5, 2, R"({"uid": "s", "itemid": 22010001, "strength": 8, "teamMember": -1})");
    serverPush(5, 2, R"({"uid": "s", "itemid": 22010001, "strength": 7, "teamMember": -1})");
    ASSERT_TRUE(waitFor([&] { return sent().size() >= 1; }));
    settle();
    EXPECT_EQ(sent()[0].mod, 5);
    EXPECT_EQ(sent()[0].act, 2);
    EXPECT_EQ(sent()[0].data["uid"].toString(), "s");
    EXPECT_TRUE(EquipStrengthenWindow::autoStrengthObj.isObject()) << "level 7 is below the cap 9";

    // Level 8 is still below the cap, so a second request follows, and this reply lifts the piece
    // to 9.
    reply(5, 2, R"({"uid": "s", "itemid": 22010001, "strength": 9, "teamMember": -1})");
    ASSERT_TRUE(waitFor([&] { return sent().size() >= 2; }));
    settle();
    EXPECT_TRUE(EquipStrengthenWindow::autoStrengthObj.isNull()) << "level 9 reaches three times the player's level";
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02010202"; })) << "the last effect still ends on the result page";
    // The count is checked after the page has opened, so a third request sent during the last
    // effect would be noticed.
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(EquipDataManager, TheAutomaticModeEndsWhenSilverRunsShortOrTheStepIsUnpriced)
{
    // In the first case the step costs 2000 and the silver is 1999. The other two have silver
    // enough but no price, one for grade 7 and one for level 12 beyond the table.
    struct Case {
        double silver;
        int32_t grade;
        int32_t strength;
    } cases[] = { { 1999, 3, 10 }, { 1e6, 7, 3 }, { 1e6, 1, 12 } };
    for (const auto& c : cases) {
        // Level 50 moves the cap to 150, so it cannot be the reason why the mode ends.
        player().level = 50;
        player().yinbi = c.silver;
        equip().selectEquip = runtime::JSON::parse(
            R"({"uid": "s", "equip_id": 22020001, "apt": )" + std::to_string(c.grade) + R"(, "level": 1})");
        EquipStrengthenWindow::autoStrengthObj = runtime::JSON::parse(R"({"teamMember": -1, "memberPos": 0, "uid": "s"})");
        equip().onStrengthResult(Value(record<EquipData>(
            R"({"uid": "s", "itemid": 22020001, "teamMember": -1, "strength": )" + std::to_string(c.strength) + "}")));
        EXPECT_TRUE(EquipStrengthenWindow::autoStrengthObj.isNull()) << c.silver << " " << c.grade;
        // Drops an effect this result may have started, so it does not run on into the next case.
        equip()._effectSet.clear();
    }
}

TEST_F(EquipDataManager, AnAutomaticStepThatGetsNoResultEndsTheAutomaticMode)
{
    player().level = 50;
    player().yinbi = 1e6;
    equip().selectEquip = runtime::JSON::parse(R"({"uid": "s", "equip_id": 22010001, "apt": 1, "level": 1})");
    EquipStrengthenWindow::autoStrengthObj = runtime::JSON::parse(R"({"teamMember": -1, "memberPos": 0, "uid": "s"})");
    // The next step is answered with status 500 and a text that is not JSON, so no result record
    // ever comes back to continue or end the chain.
    server.replyText("not json", 500, "/cmd.php");
    equip().onStrengthResult(Value(record<EquipData>(R"({"uid": "s", "itemid": 22010001, "strength": 2, "teamMember": -1})")));
    ASSERT_TRUE(waitFor([&] { return !sent().empty(); }));
    // The end of the loading display marks the end of the failed request, and the few frames after
    // it give the manager time to react.
    ASSERT_TRUE(waitFor([&] { return !lumo::ui::common::Loading::isLoading(); }, 30000));
    frames(12);
    EXPECT_TRUE(EquipStrengthenWindow::autoStrengthObj.isNull());
    // A failed step is not followed by another one; otherwise the mode would go on asking without
    // ever getting a new level.
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(EquipDataManager, RefineViewTakesTheNextLevelsRequirementAndTheKindsMaterials)
{
    // The requirement is looked up under the next level and the grade's letter: grade 2 at level 1
    // reads level 2, B, which is 25. Level 10 is the last and stays 10. Grade 3 and the level 6
    // that the table lacks both give 0.
    struct Case {
        int32_t grade, level, next, max;
    } cases[] = { { 1, 0, 1, 10 }, { 2, 1, 2, 25 }, { 1, 10, 10, 100 }, { 3, 1, 2, 0 }, { 1, 5, 6, 0 } };
    for (const auto& c : cases) {
        equip().selectEquip = runtime::JSON::parse(R"({"equip_id": 22010001, "name": "Sword", "uid": "u", "apt": )"
            + std::to_string(c.grade) + R"(, "jingLianLevel": )" + std::to_string(c.level)
            + R"(, "currJingLianValue": 4, "level": 12, "attrType": "attack", "teamMember": 1, "memberPos": 2})");
        // The call returns nothing used here; it fills equipJLData from selectEquip, so the field
        // is read again after each call.
        equip().getJingLianEquipData();
        auto data = equip().equipJLData;
        EXPECT_EQ(data->nextStage, c.next);
        EXPECT_EQ(data->maxJindu, c.max) << c.grade << " " << c.level;
        EXPECT_EQ(data->qianhuaLevel, 12);
        // A weapon takes the two materials of type jingtie and leaves out the wood, whose type is
        // lingmu. Each material's progress comes from its table value.
        ASSERT_EQ(data->items.size(), 2u);
        EXPECT_EQ(data->items[1]->itemid, 25080102);
        EXPECT_EQ(data->items[1]->addJindu, 40);
    }
}

TEST_F(EquipDataManager, ARefineResultShowsItsPopUpOnlyWhenTheLevelRose)
{
    listen("equipJingLian");
    // Without refine data there is no old level to compare with, so no window may open, yet the
    // result is still pushed on to the pages.
    equip().equipJLData = nullptr;
    serverPush(5, 9, R"({"jingLianLevel": 3})");
    EXPECT_TRUE(manager_test::openPopUps<lumo::ui::displays::equip::jinglian::JingLianReslutPopWindow>().empty());
    EXPECT_EQ(pushes("equipJingLian").size(), 1u);
    equip().selectEquip = runtime::JSON::parse(R"({"equip_id": 22010001, "apt": 1, "jingLianLevel": 2, "attrType": "attack"})");
    equip().getJingLianEquipData();
    // Level 2 equals the level noted in the row, so this result counts as progress without a new
    // level.
    serverPush(5, 9, R"({"jingLianLevel": 2})");
    EXPECT_TRUE(manager_test::openPopUps<lumo::ui::displays::equip::jinglian::JingLianReslutPopWindow>().empty());
    serverPush(5, 9, R"({"jingLianLevel": 3})");
    EXPECT_EQ(manager_test::openPopUps<lumo::ui::displays::equip::jinglian::JingLianReslutPopWindow>().size(), 1u);
    // All three results were pushed, which shows that the window depends on the level and the push
    // does not.
    EXPECT_TRUE(waitFor([&] { return pushes("equipJingLian").size() == 3u; }));

}

TEST_F(EquipDataManager, AFragmentStackUsedUpByAMergePlaysTheMergeAndShowsTheNewPiece)
{
    listen("FragmentBagData");
    // The first stack holds exactly the 10 fragments that its piece needs, so a merge uses it up.
    center()->saveClintData("FragmentBagData", Value(record<FragmentBagData>(
        R"({"fragments": [{"id": 13010001, "count": 10}, {"id": 13020001, "count": 2}]})")));
    serverPush(5, 8, R"({"id": 13020001, "count": 4})");
    EXPECT_FALSE(equip()._effectSet.effectSet()) << "fragments gained play nothing";
    serverPush(5, 8, R"({"id": 13030001, "count": 0})");
    // A known stack that falls to 0 is removed from the bag and taken as a finished merge. That is
    // why 13020001 moves to index 0 below.
    serverPush(5, 8, R"({"id": 13010001, "count": 0})");
    auto bag = stored("FragmentBagData").as<FragmentBagData>();
    ASSERT_EQ(bag->fragments.size(), 2u);
    EXPECT_EQ(bag->fragments[0]->id, 13020001);
    EXPECT_EQ(bag->fragments[1]->id, 13030001) << "an unknown stack joins even at 0";
    EXPECT_EQ(pushes("FragmentBagData").size(), 3u);
    // The panel follows the merge effect, so it has to be awaited, unlike the changes to the bag.
    ASSERT_TRUE(waitFor([&] { return !manager_test::openPopUps<lumo::ui::displays::equip::EquipInfoPanel>().empty(); }));
    auto panel = manager_test::openPopUps<lumo::ui::displays::equip::EquipInfoPanel>()[0];
    EXPECT_EQ(panel->item()->itemid, 22010001);
    // The panel shows a piece made up from the fragment id, 13010001 to 22010001, at strength 1.
    EXPECT_EQ(panel->item()->strength, 1);
    EXPECT_EQ(panel->mode(), 2);
    EXPECT_EQ(panel->titleText(), "合成成功");
}

TEST_F(EquipDataManager, SellingTellsTheSilverAndAsksForTheBagAgain)
{
    // The notice takes its amount from the yinbi of the reply, here 350.
    serverPush(5, 4, R"({"equips": ["a"], "yinbi": 350})");
    auto texts = manager_test::notices(*engine);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "共获得苏兰：350");
    settle();
    // The whole list of requests is compared, so the single 5, 1 for the bag must be the only
    // request that follows a sale.
    EXPECT_EQ(sentActions(), (std::vector<std::pair<int, int>> { { 5, 1 } }));
}

}
