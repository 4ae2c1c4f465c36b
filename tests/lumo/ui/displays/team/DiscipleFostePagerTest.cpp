// Training: the options by player level, what the player must own before a request goes out,
// the option kept across openings, and the result view's roll, accept and cancel.

#include "lumo/net/data/player/RoleTrainRes.h"
#include "lumo/ui/components/AttrIconLabelList.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/team/CultivationTest.h"
#include "lumo/ui/displays/team/DiscipleFostePager.h"
#include "lumo/ui/displays/team/FosterResultView.h"
#include "engine/text/TextField.h"
#include "runtime/JSON.h"
#include "toolkit/controls/Radio.h"
#include "toolkit/core/ToggleGroup.h"

using lumo::ui::components::AttrIconLabelList;
using lumo::ui::displays::team::DiscipleFostePager;
using lumo::ui::displays::team::FosterResultView;
using runtime::Value;

namespace {

constexpr int32_t ITEM = DiscipleFostePager::ITEM_ID;

// Every test starts with a selected member and the first option, and can then change gold, items
// or level as it needs.
class TrainingTest : public cultivation_test::CultivationTest {
protected:
    void SetUp() override
    {
        CultivationTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The option is a static member that outlives the page and the test. Without the reset, a
        // test that trains with option 2 would decide what the next one opens with.
        DiscipleFostePager::selectIndex = 0;
        roles().selectRole = runtime::JSON::parse(R"({"role_id": 10010001, "name": "Ab", "quality": 1, "level": 20,
            "qianli": 12, "total_attr": {"hp": 2200, "atk": 220, "def": 100, "mp": 20}})");
    }
    void TearDown() override
    {
        DiscipleFostePager::selectIndex = 0;
        CultivationTest::TearDown();
    }
    runtime::Ref<DiscipleFostePager> openTraining() { return open<DiscipleFostePager>("01010101"); }
    // The order counts: clear what could catch the tap, then choose the option, then tap the
    // button, which reads the chosen option.
    void train(DiscipleFostePager& p, int32_t option)
    {
        // A recharge prompt or the busy overlay of an earlier tap would take this one.
        toolkit::core::PopUpManager::removeAllPopup();
        lumo::ui::common::Loading::hideLoading();
        p.radioGroup()->setSelectedIndex(option);
        tapOn(*p.fosterButton());
    }
};

}

// Options 0 and 2 train once, 1 and 3 ten times. Below level 15 the odd ones are hidden but stay
// in the group, so numItems() is 4 either way and an index keeps its meaning.
TEST_F(TrainingTest, TheTenTimesOptionsShowFromLevelFifteen)
{
    for (int32_t level : { 14, 15 }) {
        setLevel(level);
        auto p = openTraining();
        ASSERT_TRUE(p);
        bool all = level >= 15;
        EXPECT_EQ(p->radioGroup()->numItems(), 4);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(p->radio(i)->visible(), i % 2 == 0 || all) << level << " " << i;
            EXPECT_EQ(p->caption(i)->visible(), i % 2 == 0 || all) << level << " " << i;
        }
        EXPECT_TRUE(p->price(2)->visible());
        EXPECT_EQ(p->price(3)->visible(), all);
        EXPECT_EQ(p->potentialText()->text(), "潜力：12");
        EXPECT_EQ(p->attrLabel(0)->text(), "2200");
        // Only the reduced layout of level 14 is compared with a stored picture.
        if (!all)
            expectPageGolden("training_level14");
        // Leaves the page so that the next round opens it anew with the new level.
        ASSERT_TRUE(openPage("01"));
    }
}

// Each step removes one obstacle: first too few items, then enough items but too little gold, then
// an option that costs no gold.
TEST_F(TrainingTest, NothingIsSentWithoutTheItemsOrTheGold)
{
    center()->player->yuanbao = 5;
    storeItems(ITEM, 4);
    auto p = openTraining();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->itemText()->text(), "秘制朱玉球：4");
    train(*p, 0);
    // The whole list is compared, so a second notice would fail the test as well.
    EXPECT_EQ(noticeTexts(), (std::vector<std::string> { "亲，没有足够的秘制朱玉球了" }));
    EXPECT_TRUE(sentOf(8, 2).empty());

    // With 50 items the only thing still missing is gold: 5 are owned and option 3 needs 10.
    storeItems(ITEM, 50);
    train(*p, 3);
    EXPECT_TRUE(sentOf(8, 2).empty()) << "ten special trainings need 10 gold";

    // Normal training asks no gold.
    train(*p, 1);
    auto sent = sentOf(8, 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["role_id"].toInt32(), 10010001);
    // Option 1 is sent as type 0 with a count of 10: the type tells normal from special training,
    // the count one from ten.
    EXPECT_EQ(sent[0]["type"].toInt32(), 0);
    EXPECT_EQ(sent[0]["cnt"].toInt32(), 10);
}

// Training stores the option in the static selectIndex, and a fresh page reads it from there.
// Changing the radio alone must not store it.
TEST_F(TrainingTest, TheLastTrainedOptionIsPreselectedOnAFreshPage)
{
    center()->player->yuanbao = 10;
    storeItems(ITEM, 5);
    auto p = openTraining();
    train(*p, 2);
    auto sent = sentOf(8, 2);
    ASSERT_FALSE(sent.empty());
    // Option 2 is the single special training, so type 1 and count 1.
    EXPECT_EQ(sent.back()["type"].toInt32(), 1);
    EXPECT_EQ(sent.back()["cnt"].toInt32(), 1);
    EXPECT_EQ(DiscipleFostePager::selectIndex, 2);
    // The request leaves the busy overlay up, which is taken down before the page is changed.
    lumo::ui::common::Loading::hideLoading();
    ASSERT_TRUE(openPage("01"));
    p = openTraining();
    EXPECT_EQ(p->radioGroup()->selectedIndex(), 2);
    // Changed but not trained: not kept.
    p->radioGroup()->setSelectedIndex(0);
    ASSERT_TRUE(openPage("01"));
    p = openTraining();
    EXPECT_EQ(p->radioGroup()->selectedIndex(), 2);
}

TEST_F(TrainingTest, ExitSendsNothing)
{
    auto p = openTraining();
    tapOn(*p->closeButton());
    EXPECT_TRUE(reaches("0101"));
    EXPECT_TRUE(sentOf(8, 2).empty());
}

// The view shows a result that is not yet applied: the left list has the member's values, the
// right one the values with the change added. Nothing reaches the member until it is accepted.
TEST_F(TrainingTest, TheResultShowsEachChangeOnTheCurrentValues)
{
    // Stored before the view opens, because the view takes the result from the data centre.
    center()->saveClintData("RoleTrainRes", Value(manager_test::record<lumo::net::data::player::RoleTrainRes>(
        R"({"train_delta": {"hp": 0, "atk": 5, "def": -3, "mp": 0}, "potential": 7, "item_count": 45})")));
    auto v = open<FosterResultView>("01010102");
    ASSERT_TRUE(v && v->attrRight());
    auto& right = *v->attrRight();
    // 100 with a change of -3 gives 97. The hp has a change of 0 and stays at 2200.
    EXPECT_EQ(right.row(AttrIconLabelList::DEFINE)->text(), "97");
    ASSERT_TRUE(right.change(AttrIconLabelList::DEFINE));
    EXPECT_EQ(right.change(AttrIconLabelList::DEFINE)->text(), "-3");
    EXPECT_EQ(right.change(AttrIconLabelList::ATTACK)->text(), "+5");
    EXPECT_EQ(right.row(AttrIconLabelList::HP)->text(), "2200");
    EXPECT_EQ(v->attrLeft()->row(AttrIconLabelList::DEFINE)->text(), "100");
    // Still the member's own 12, although the result says 7. That number replaces it only on
    // accept, as checked further down.
    EXPECT_EQ(v->potentialText()->text(), "潜力：\r12");
    EXPECT_EQ(v->itemText()->text(), "拥有秘制朱玉球：45");

    // Closing is the cancel: it returns to the training page and sends no confirmation.
    tapOn(*v->closeButton());
    EXPECT_TRUE(reaches("01010101"));
    EXPECT_TRUE(sentOf(8, 3).empty());

    // Opened again without storing a new result, so the earlier cancel must have left the stored
    // one in place.
    v = open<FosterResultView>("01010102");
    lumo::ui::common::Loading::hideLoading();
    tapOn(*v->acceptButton());
    auto confirms = sentOf(8, 3);
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0]["role_id"].toInt32(), 10010001);
    EXPECT_EQ(roles().selectRole["qianli"].toInt32(), 7);
    EXPECT_TRUE(reaches("01010101"));
}

// There are plenty of items, so the missing member is the only reason for sending nothing. The
// potential label then keeps its caption without a number.
TEST_F(TrainingTest, NoMemberSelectedSendsNothing)
{
    roles().selectRole = Value::null();
    storeItems(ITEM, 50);
    auto p = openTraining();
    ASSERT_TRUE(p);
    train(*p, 0);
    EXPECT_TRUE(sentOf(8, 2).empty());
    EXPECT_EQ(p->potentialText()->text(), "潜力：");
}
