// The engraving chooser: which engravings it lists and in what order, one selection at a time,
// and the equip request that only a selection sends.

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/skill/SkillTestBase.h"
#include "lumo/ui/displays/taben/TaBenSelectListRender.h"
#include "lumo/ui/displays/taben/TaBenSelectPopWindow.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::displays::taben::TaBenSelectListRender;
using lumo::ui::displays::taben::TaBenSelectPopWindow;

namespace {

// Stores one bag that each test opens a chooser on. Its entries are picked so that the ones to be
// left out differ from a listed one in a single respect where possible: t3 has the item id of t1
// and drops out only because its skillPos is 0, not -1.
class TaBenSelectPopWindowTest : public skill_test::SkillTestBase {
protected:
    void SetUp() override
    {
        SkillTestBase::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so it is checked
        // here before the bag is stored.
        if (HasFatalFailure())
            return;
        // Three of the skill's own unset (Bc and aB of grade A, ab of grade D), one set, one of
        // another skill, one without a record, one malformed entry.
        storeBag(R"({"tuobens": [
            {"uid": "t1", "itemid": 28010001, "quantity": 1, "skillPos": -1},
            {"uid": "t2", "itemid": 28010002, "quantity": 1, "skillPos": -1},
            {"uid": "t3", "itemid": 28010001, "quantity": 1, "skillPos": 0},
            {"uid": "t4", "itemid": 28010003, "quantity": 1, "skillPos": -1},
            {"uid": "t5", "itemid": 28019999, "quantity": 1, "skillPos": -1},
            {"uid": "t6", "itemid": 28010005, "quantity": 1, "skillPos": -1},
            7]})");
    }
    // The defaults are the values the equip request is later compared with. Only the skill id
    // varies between tests.
    runtime::Ref<TaBenSelectPopWindow> chooser(int32_t skillId = 21010001)
    {
        return show(runtime::make<TaBenSelectPopWindow>(2, 1, "s1", 1, skillId));
    }
    // Reads the uids in display order from the list's data provider. A list without a provider and
    // one with an empty provider both give an empty vector.
    std::vector<std::string> uids(TaBenSelectPopWindow& w)
    {
        std::vector<std::string> out;
        if (auto provider = w.list()->dataProvider()) {
            for (int32_t i = 0; i < int32_t(provider->length()); ++i)
                out.push_back(provider->getItemAt(i)["uid"].toString());
        }
        return out;
    }
    // The cast result is dereferenced at once, so the index must belong to a row the list has
    // already rendered.
    TaBenSelectListRender& row(TaBenSelectPopWindow& w, int32_t index)
    {
        return *std::dynamic_pointer_cast<TaBenSelectListRender>(w.list()->getRenderByIndex(index));
    }
};

}

TEST_F(TaBenSelectPopWindowTest, ListsTheSkillsUnsetEngravingsByName)
{
    // The bag order is t1, t2, t6, yet t6 comes first: t1 and t6 share a grade and "aB" sorts
    // before "Bc", while t2 has the later grade D.
    auto w = chooser();
    EXPECT_EQ(w->titleField()->text(), "选择刻印");
    // Grouped by grade letter, then by name ignoring case.
    EXPECT_EQ(uids(*w), (std::vector<std::string> { "t6", "t1", "t2" }));
    expectGolden("engraving_choice");
}

TEST_F(TaBenSelectPopWindowTest, OneRowIsSelectedAtATimeAndASecondTapClearsIt)
{
    auto w = chooser();
    ASSERT_EQ(uids(*w).size(), 3u);
    tapOn(*row(*w, 0).background());
    tapOn(*row(*w, 1).background());
    EXPECT_EQ(w->list()->selectedIndex(), 1);
    EXPECT_FALSE(row(*w, 0).isSelected());
    EXPECT_TRUE(row(*w, 1).isSelected());
    EXPECT_TRUE(row(*w, 1).check()->selected());
    // The same row again takes the index from 1 back to -1, so the OK below runs without a
    // selection.
    tapOn(*row(*w, 1).background());
    EXPECT_EQ(w->list()->selectedIndex(), -1);
    tapOn(*w->okButton());
    EXPECT_TRUE(sentOf(6, 15).empty()) << "OK without a selection only closes";
    EXPECT_TRUE(open<TaBenSelectPopWindow>().empty());
}

TEST_F(TaBenSelectPopWindowTest, OkSendsTheSelectedEngravingForTheSlotAndCloses)
{
    auto w = chooser();
    // Row 2 is t2 in the sorted list, whereas the third bag entry is t3, so the uid has to come
    // from the list's own order.
    tapOn(*row(*w, 2).background());
    tapOn(*w->okButton());
    auto equips = sentOf(6, 15);
    // Fatal, because the lines below index the first request.
    ASSERT_EQ(equips.size(), 1u);
    EXPECT_EQ(equips[0]["teamMember"].toInt32(), 2);
    EXPECT_EQ(equips[0]["memberPos"].toInt32(), 1);
    EXPECT_EQ(equips[0]["suid"].toString(), "s1");
    EXPECT_EQ(equips[0]["tuid"].toString(), "t2");
    EXPECT_EQ(equips[0]["pos"].toInt32(), 1);
    EXPECT_TRUE(open<TaBenSelectPopWindow>().empty());
}

TEST_F(TaBenSelectPopWindowTest, CancelCloseAndAnEmptyListSendNothing)
{
    auto w = chooser();
    // A row is selected first, so that cancelling has something to discard.
    tapOn(*row(*w, 0).background());
    tapOn(*w->quitButton());
    EXPECT_TRUE(open<TaBenSelectPopWindow>().empty());
    // No stored engraving belongs to this skill, so OK is tapped on an empty list.
    auto other = chooser(21010005);
    EXPECT_TRUE(uids(*other).empty());
    tapOn(*other->okButton());
    // With a null value in place of the bag, the chooser still opens and lists nothing.
    center()->saveClintData("SkillBagData", runtime::Value());
    auto none = chooser();
    EXPECT_TRUE(uids(*none).empty());
    tapOn(*none->closeButton());
    EXPECT_TRUE(open<TaBenSelectPopWindow>().empty());
    EXPECT_TRUE(sentOf(6, 15).empty());
}
