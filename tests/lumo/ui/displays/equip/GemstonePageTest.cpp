// The gem page "0517": the inlay panel's slot rows by opening level, the summary, removal and
// its reply, and the gem selection pop-up's level rule and recycled rows.

#include "EquipDialogTest.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/StoneBagData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/baoshi/GemLevelUpPanel.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/displays/baoshi/GemStoneCell.h"
#include "lumo/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "lumo/ui/displays/baoshi/GemstoneLevelUpRender.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/displays/baoshi/GemstonePage.h"
#include "lumo/ui/displays/baoshi/GemstoneSelectPopWindow.h"
#include "lumo/ui/displays/baoshi/GemstoneSelectRender.h"
#include "lumo/ui/displays/baoshi/GemstoneXiangQianPanel.h"
#include "lumo/ui/displays/baoshi/GemstoneXiangQianRender.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;
using namespace lumo::ui::displays::baoshi;
using runtime::Value;

namespace {

// The pack opens slots at strengthen levels 1, 30 and 60 and takes level 3 gems from 10.
class GemstonePageTest : public equip_test::EquipDialogTest {
protected:
    // The base set-up has to run first, since the hub is used here. The level 9 gem is listed
    // before the level 3 one on purpose: the selection test relies on that bag order.
    void SetUp() override
    {
        EquipDialogTest::SetUp();
        auto stones = runtime::make<lumo::net::data::player::StoneBagData>();
        stones->fromObject(runtime::JSON::parse(R"({"items": [{"itemid": 27020009, "quantity": 1},
            {"itemid": 27020003, "quantity": 2}]})"));
        hub()->data()->saveClintData(ClientDataType::BAOSHI_OPEN_RES, stones);
    }
    // Opens the gem page on one piece, described twice with the same uid, level and stones: once
    // as the stored equipment bag and once as the selection. The two must agree. The result is
    // null if the page does not open, so callers assert on it.
    runtime::Ref<GemstonePage> open(int32_t level, const char* stones)
    {
        auto bag = runtime::make<lumo::net::data::player::EquipBagData>();
        bag->fromObject(runtime::JSON::parse(std::string(R"({"equips": [{"uid": "g", "itemid": 22010001, "strength": )") + std::to_string(level)
            + R"(, "stones": )" + stones + "}]}"));
        hub()->data()->saveClintData(ClientDataType::EQUIP_BAG_DATA, bag);
        selectEquip() = runtime::JSON::parse(std::string(R"({"equip_id": 22010001, "name": "blade", "apt": 1, "uid": "g", "level": )")
            + std::to_string(level) + R"(, "attr": 300, "attrType": "attack", "teamMember": -1, "stones": )" + stones + "}");
        // This comes after the bag and the selection have been set and before the page is opened.
        hub()->data()->equipData->getEquipXiangQianInfo();
        hub()->data()->equipData->equipOperateFromPage = "0102";
        if (!openPage("0517"))
            return nullptr;
        // The list needs a few frames to build its rows; without them slot could find none.
        frames(4);
        return page<GemstonePage>();
    }
    // Returns null when there is no inlay panel, no list, or no row of the expected type at that
    // index, so a caller has to test the result before using it.
    runtime::Ref<GemstoneXiangQianRender> slot(GemstonePage& p, int32_t index)
    {
        auto* panel = p.inlayPanel();
        return panel && panel->list() ? std::dynamic_pointer_cast<GemstoneXiangQianRender>(panel->list()->getRenderByIndex(index)) : nullptr;
    }
};

}

TEST_F(GemstonePageTest, SlotsShowTheirGemTheirRuleOrTheirOpeningLevel)
{
    connect();
    // Level 5 opens only the first slot. It is also below the 10 that a level 3 gem asks for, but
    // a gem already in place is shown all the same.
    auto p = open(5, "[27020003, 0, 0]");
    ASSERT_TRUE(p && p->inlayPanel());
    auto gem = slot(*p, 0);
    ASSERT_TRUE(gem && gem->levelLabel());
    EXPECT_EQ(gem->levelLabel()->text(), "3");
    EXPECT_TRUE(gem->button());
    ASSERT_TRUE(slot(*p, 1) && slot(*p, 1)->openingText() && slot(*p, 2) && slot(*p, 2)->openingText());
    EXPECT_EQ(slot(*p, 1)->openingText()->text(), "装备强化达到30级开启");
    EXPECT_EQ(slot(*p, 2)->openingText()->text(), "装备强化达到60级开启");
    EXPECT_FALSE(slot(*p, 1)->button());
    // The four spaces that follow a gem's name stay even after the last one, so a single gem reads
    // as its name plus four spaces.
    EXPECT_EQ(p->inlayPanel()->summary()->text(), "攻击宝石    ") << "the last four characters";

    // Removing sends at once; its reply empties the slot and the summary.
    ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
    tapOn(*gem->button());
    ASSERT_TRUE(waitFor([&] { return !sent(5, 14).empty(); }));
    // The removal request names the slot by a position that counts from 0.
    EXPECT_EQ(sent(5, 14).back()["pos"].toInt32(), 0);
    // The reply carries the whole piece with its new stones, not just the slot that changed.
    auto reply = piece(R"({"uid": "g", "itemid": 22010001, "strength": 5, "stones": [0, 0, 0]})");
    hub()->sendDataToUI(ClientDataType::BAOSHI_CHAIQU_RES, reply);
    frames(3);
    // The emptied slot falls back to its rule text, not to an opening level, because level 5 is
    // past the first slot's level of 1.
    EXPECT_TRUE(slot(*p, 0)->ruleText());
    EXPECT_EQ(p->inlayPanel()->summary()->text(), "");
}

TEST_F(GemstonePageTest, AnEntryOfAHundredHoldsNoGem)
{
    // Level 30 is exactly the second slot's opening level, so this also checks that the bound is
    // inclusive.
    auto p = open(30, "[100, 0, 0]");
    ASSERT_TRUE(p && p->inlayPanel());
    ASSERT_TRUE(slot(*p, 0) && slot(*p, 0)->ruleText());
    ASSERT_TRUE(slot(*p, 1));
    EXPECT_TRUE(slot(*p, 1)->ruleText()) << "level 30 opens the second slot";
    EXPECT_NE(slot(*p, 0)->ruleText()->text().find("最高可镶嵌"), std::string::npos);
}

TEST_F(GemstonePageTest, TheSelectionRefusesAGemAboveTheStrengthenLevel)
{
    connect();
    // A level 3 gem needs strengthen level 10: 5 is refused and 10, the bound itself, is accepted.
    for (int32_t level : { 5, 10 }) {
        auto pop = runtime::make<GemstoneSelectPopWindow>(level, "g", 1);
        ASSERT_TRUE(showPopUp(pop));
        ASSERT_TRUE(pop->list());
        EXPECT_EQ(pop->list()->dataProvider()->getItemAt(0)["itemid"].toInt32(), 27020009) << "bag order";
        // Index 1 is the level 3 gem; the level 9 one at index 0 would be the wrong subject for
        // this rule.
        pop->list()->setSelectedIndex(1);
        frames(2);
        // The notices are compared as a whole list below, so earlier ones have to be gone first.
        ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
        pop->onOk();
        if (level == 5) {
            EXPECT_EQ(notices(), (std::vector<std::string> { GemstoneSelectPopWindow::TOO_LOW }));
            // Whether the row pool has been released serves as the sign of closing: it stays held
            // after a refusal and is let go by onQuit or by an accepted choice.
            EXPECT_FALSE(pop->poolReleased()) << "the window stays open";
            pop->onQuit();
            EXPECT_TRUE(pop->poolReleased());
        } else {
            ASSERT_TRUE(waitFor([&] { return !sent(5, 13).empty(); }));
            EXPECT_EQ(sent(5, 13).back()["stoneid"].toInt32(), 27020003);
            // The third constructor argument, 1, comes back as the slot position in the request.
            EXPECT_EQ(sent(5, 13).back()["pos"].toInt32(), 1);
            EXPECT_TRUE(pop->poolReleased());
        }
    }
}

TEST_F(GemstonePageTest, ARecycledSelectRowWithoutARecordKeepsOnlyItsBackground)
{
    auto pop = runtime::make<GemstoneSelectPopWindow>(60, "g", 1);
    ASSERT_TRUE(showPopUp(pop));
    frames(3);
    auto row = std::dynamic_pointer_cast<GemstoneSelectRender>(pop->list()->getRenderByIndex(0));
    ASSERT_TRUE(row && row->cell());
    Value first = pop->list()->dataProvider()->getItemAt(0);
    // The new record copies the display fields of the first row and changes only the id, to one
    // without a table entry, so a missing cell can be put down to the id alone.
    Value unknown = Value::newObject();
    for (const char* key : { "atlas", "poolid", "quantity", "lv" })
        unknown.set(key, first[key]);
    unknown.set("itemid", Value(27099999));
    // Data is set on a row that is already filled, as happens when the list reuses it, so the
    // former gem's cell and name have to be cleared away.
    row->setData(unknown);
    EXPECT_FALSE(row->cell());
    EXPECT_FALSE(row->nameTxt()->visible());
    EXPECT_TRUE(row->background());
}

TEST_F(GemstonePageTest, TheMergeTabSortsHighestFirstAndDisablesWhatCannotMerge)
{
    auto p = open(5, "[0, 0, 0]");
    ASSERT_TRUE(p && p->tabs());
    // Tab 1 is the merge tab; its panel is fetched only after some frames have passed.
    p->tabs()->setSelectIndex(1);
    frames(3);
    auto* panel = p->mergePanel();
    ASSERT_TRUE(panel && panel->list());
    auto stones = runtime::make<lumo::net::data::player::StoneBagData>();
    stones->fromObject(runtime::JSON::parse(R"({"items": [{"itemid": 27020003, "quantity": 7},
        {"itemid": 27020010, "quantity": 9}, {"itemid": 27020005, "quantity": 2}]})"));
    hub()->sendDataToUI(ClientDataType::BAOSHI_OPEN_RES, stones);
    frames(3);
    // Reads the data provider afresh on each call, so the same helper serves before and after
    // sorting. A missing provider gives an empty list.
    auto levels = [&] {
        std::vector<int32_t> out;
        auto rows = panel->list()->dataProvider();
        for (int32_t i = 0; rows && i < rows->length(); ++i)
            out.push_back(rows->getItemAt(i)["lv"].toInt32());
        return out;
    };
    EXPECT_EQ(levels(), (std::vector<int32_t> { 3, 10, 5 })) << "the server's order";
    tapOn(*panel->sortButton());
    EXPECT_EQ(levels(), (std::vector<int32_t> { 10, 5, 3 }));
    struct Case {
        int32_t index;
        bool enabled;
    };
    // After sorting, row 0 is level 10, which cannot go higher although there are nine; row 1 is
    // level 5 with two gems, one short; row 2 is level 3 with seven and can merge.
    for (const Case& c : { Case { 0, false }, Case { 1, false }, Case { 2, true } }) {
        auto row = std::dynamic_pointer_cast<GemstoneLevelUpRender>(panel->list()->getRenderByIndex(c.index));
        ASSERT_TRUE(row && row->button()) << c.index;
        EXPECT_EQ(row->button()->isEnabled(), c.enabled) << "level " << levels()[size_t(c.index)];
    }
}

// A merge row's button at its two bounds: a level-9 gem still merges and a level-10 one not, and
// exactly one merge's worth of gems (three) is enough while one fewer is not.
TEST_F(GemstonePageTest, AMergeRowTakesExactlyOneMergesGemsUpToLevelNine)
{
    auto p = open(5, "[0, 0, 0]");
    ASSERT_TRUE(p && p->tabs());
    p->tabs()->setSelectIndex(1);
    frames(3);
    auto* panel = p->mergePanel();
    ASSERT_TRUE(panel && panel->list());
    struct Case {
        int32_t itemid, quantity;
        bool enabled;
    };
    // The list is left unsorted, so row i belongs to case i. Two gem kinds are mixed to show that
    // the bounds depend on level and quantity, not on the kind.
    const Case cases[] = {
        { 27020009, 3, true }, { 27030009, 2, false }, { 27030010, 3, false }, { 27020008, 4, true }, { 27030008, 3, true },
    };
    std::string items;
    // A comma goes before each entry but the first. The std::string around the literal is needed
    // because two character pointers cannot be added.
    for (const auto& c : cases)
        items += (items.empty() ? "" : ", ") + std::string(R"({"itemid": )") + std::to_string(c.itemid) + R"(, "quantity": )" + std::to_string(c.quantity) + "}";
    // The reply replaces the gems from the set-up, so the list holds just these five rows.
    auto stones = runtime::make<lumo::net::data::player::StoneBagData>();
    stones->fromObject(runtime::JSON::parse(R"({"items": [)" + items + "]}"));
    hub()->sendDataToUI(ClientDataType::BAOSHI_OPEN_RES, stones);
    frames(3);
    for (int32_t i = 0; i < int32_t(std::size(cases)); ++i) {
        auto row = std::dynamic_pointer_cast<GemstoneLevelUpRender>(panel->list()->getRenderByIndex(i));
        ASSERT_TRUE(row && row->button()) << i;
        // The row's id is compared first, so that a shifted row is not mistaken for a wrong button
        // state.
        EXPECT_EQ(row->data()["itemid"].toInt32(), cases[i].itemid);
        EXPECT_EQ(row->button()->isEnabled(), cases[i].enabled) << cases[i].itemid << " x" << cases[i].quantity;
    }
}

// The merge pop-up at its bounds: three gems, one merge's worth, can be chosen and two cannot; a
// level-9 gem's inlay requirement goes up to level 10's, a level-10 gem's stays.
TEST_F(GemstonePageTest, TheMergePopUpAtItsBounds)
{
    connect();
    auto& rules = *hub()->data()->gemStoneData;
    struct Case {
        const char* item;
        int32_t chosen;          // after one press of plus
        const char* requirement; // the inlay requirement row
    };
    // One press of plus adds three gems or nothing: from four gems it takes three and leaves one,
    // from two it takes none. A level 10 gem can still be counted here, though its requirement
    // stays at 60.
    const Case cases[] = {
        { R"({"itemid": 27020009, "quantity": 3})", 3, "强化等级 55 → 60" },
        { R"({"itemid": 27020009, "quantity": 2})", 0, "强化等级 55 → 60" },
        { R"({"itemid": 27020008, "quantity": 4})", 3, "强化等级 50 → 55" },
        { R"({"itemid": 27020010, "quantity": 3})", 3, "强化等级 60 → 60" },
    };
    for (const auto& c : cases) {
        rules.showGemstoneLevelupPop(runtime::JSON::parse(c.item));
        auto pop = waitForPopUp<GemstoneLevelUpPopWindow>();
        ASSERT_TRUE(pop) << c.item;
        pop->onJia();
        EXPECT_EQ(pop->count(), c.chosen) << c.item;
        EXPECT_EQ(pop->previewOf(3), c.requirement) << c.item;
        pop->closeWindow();
        // The test drops its own reference as well, so the closed window can be destroyed before
        // the next case looks for one of the same type.
        pop = nullptr;
        frames(2);
    }
}

TEST_F(GemstonePageTest, TheMergeChoosesInStepsAndALateReplyFindsNoWindow)
{
    connect();
    auto& rules = *hub()->data()->gemStoneData;
    // Seven gems make two merges of three with one left over, which sets the upper limit checked
    // below.
    rules.showGemstoneLevelupPop(runtime::JSON::parse(R"({"itemid": 27020009, "quantity": 7})"));
    auto pop = waitForPopUp<GemstoneLevelUpPopWindow>();
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->previewOf(0), "9 → 10");
    EXPECT_EQ(pop->getNextAttrValue(), GemStoneDataManger::stoneRecord(27020010)["attrValue"].toInt32());
    ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
    // Nothing has been chosen yet, so confirming only raises the notice.
    pop->onTrigger();
    EXPECT_EQ(notices(), (std::vector<std::string> { GemstoneLevelUpPopWindow::TOO_FEW }));
    std::vector<int32_t> counts;
    for (int i = 0; i < 3; ++i) {
        pop->onJia();
        counts.push_back(pop->count());
    }
    // The third press would need nine gems, so the count stays at 6.
    EXPECT_EQ(counts, (std::vector<int32_t> { 3, 6, 6 }));
    // Six gems chosen turn into two of the next level.
    EXPECT_EQ(pop->previewOf(1), "6 → 2");
    // Three presses from 6 give 3, 0 and again 0: the count does not go below zero.
    pop->onJian();
    pop->onJian();
    pop->onJian();
    EXPECT_EQ(pop->count(), 0);
    pop->onJia();
    pop->onTrigger();
    ASSERT_TRUE(waitFor([&] { return !sent(5, 12).empty(); }));
    // The request carries the number of gems used, 3, and not the number of merges, 1.
    EXPECT_EQ(sent(5, 12).back()["quantity"].toInt32(), 3);

    pop->closeWindow();
    pop = nullptr;
    frames(2);
    EXPECT_FALSE(rules.levelUpPop()) << "a closed window is let go";
    // A reply that comes after closing must neither fail on the missing window nor bring up a new
    // one.
    rules.updateStoneLevelUpPop(Value::newObject());
    EXPECT_EQ(popUpCount(), 0u);

    // Level 10 is the top, so the next level and its attribute repeat the current ones.
    rules.showGemstoneLevelupPop(runtime::JSON::parse(R"({"itemid": 27020010, "quantity": 3})"));
    auto top = waitForPopUp<GemstoneLevelUpPopWindow>();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->previewOf(0), "10 → 10");
    EXPECT_EQ(top->getNextAttrValue(), top->getCurAttrValue());
    // The same call as above, but now with a window open.
    rules.updateStoneLevelUpPop(Value::newObject());
    frames(2);
    EXPECT_EQ(popUpCount(), 0u) << "the reply closes the open window";
}
