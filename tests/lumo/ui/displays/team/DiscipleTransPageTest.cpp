// Experience transfer: the source's contribution and the target's previewed level from the
// tables, the page without and with a source, the stone's check before the request, and the
// source selection.

#include "engine/text/TextField.h"
#include "lumo/ui/components/ItemIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/team/CultivationTest.h"
#include "lumo/ui/displays/team/DiscipleTransPage.h"
#include "lumo/ui/displays/team/TransformSelectPage.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::displays::team::DiscipleTransPage;
using lumo::ui::displays::team::TransformSelectPage;
using runtime::Value;

namespace {

// The pack's "Exp" rows accumulate 0, 50, 250, 700, 1500 … from level 1; role 10010001 has
// the multiplier 1.
constexpr const char* TARGET = R"({"role_id": 10010001, "name": "Ab", "quality": 1, "level": 1, "exp": 0})";
// At level 3 the accumulated base is 250. The 10 is progress within the level and is added
// unscaled.
constexpr const char* SOURCE = R"({"role_id": 10010003, "name": "Cd", "quality": 2, "level": 3, "exp": 10})";

// Target, source and the page to return to all live in the roles manager, where the pages read
// them on opening.
class TransferTest : public cultivation_test::CultivationTest {
protected:
    // A null source stands for "none chosen yet". The return page is reset to 0101 on each call,
    // so a test that wants another must set it afterwards.
    void choose(const char* target, const char* source)
    {
        roles().selectRole = runtime::JSON::parse(target);
        roles().roleTransFrom = source ? runtime::JSON::parse(source) : Value::null();
        roles().roleOperiateFromPage = "0101";
    }
    // The source list asks for the bag as it opens: the server answers with this one.
    void serveRoles(const std::string& json = cultivation_test::BAG)
    {
        storeRoles(json);
        reply(8, 1, json);
    }
};

}

// Checks the two calculations without a page: what the source gives, and which level the target
// reaches with it.
TEST_F(TransferTest, ContributionAndPreviewFollowTheTables)
{
    Value source = runtime::JSON::parse(SOURCE);
    // Role 10010003's multiplier is the pack's; the contribution is its scaled base plus its own.
    double k = roles().roleRecord(10010003)["exp"].toNumber();
    // The cast cuts off any fraction. With a multiplier of 1 the source would give 250 + 10 = 260,
    // the amount used in the cases below.
    EXPECT_EQ(DiscipleTransPage::contribution(source), int32_t(250 * k + 10));
    // Terms without their record count 0.
    EXPECT_EQ(DiscipleTransPage::contribution(runtime::JSON::parse(R"({"role_id": 99, "level": 3, "exp": 10})")), 10);
    EXPECT_EQ(DiscipleTransPage::contribution(runtime::JSON::parse(R"({"role_id": 10010001, "level": 0, "exp": 7})")), 7);

    Value target = runtime::JSON::parse(TARGET);
    // The ratio is a percentage: 50 of 260 leaves 130, which lies between 50 (level 2) and 250
    // (level 3). With nothing to add, the target stays at level 1.
    struct Case {
        int32_t maxExp;
        double ratio;
        int32_t level;
    } cases[] = {
        { 260, 100, 3 },      // 260 lies between 250 (level 3) and 700 (level 4)
        { 260, 50, 2 },       // half of it: 130
        { 250, 100, 2 },      // a total equal to a level's start stays below it
        { 1000000000, 100, 70 }, // beyond the last row: the first index the table lacks
        { 0, 100, 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiscipleTransPage::previewLevel(target, c.maxExp, c.ratio), c.level) << c.maxExp << " " << c.ratio;

    EXPECT_EQ(DiscipleTransPage::stoneRatio(25050001), 50);
    EXPECT_EQ(DiscipleTransPage::stoneRatio(25050002), 100);
    // An unknown stone gives 0 percent and no error.
    EXPECT_EQ(DiscipleTransPage::stoneRatio(99), 0);
}

// Without a source the parts that depend on one, the stone cell and the new level, are not created
// at all, so the pointers are checked and not their visibility.
TEST_F(TransferTest, WithoutASourceTheRightSideAsksForOneAndNothingIsSent)
{
    choose(TARGET, nullptr);
    auto p = open<DiscipleTransPage>("01010103");
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->rightDesc());
    EXPECT_EQ(p->rightDesc()->text(), "请选择传承船员");
    EXPECT_FALSE(p->itemCell());
    EXPECT_FALSE(p->levelTo());
    tapOn(*p->transferButton());
    EXPECT_EQ(noticeTexts(), (std::vector<std::string> { "没有选择传承船员~" }));
    EXPECT_TRUE(sentOf(8, 6).empty());

    // The empty source cell is the way to the selection page.
    tapOn(*p->sourceCell());
    EXPECT_TRUE(reaches("01010104"));
}

// The selected stone transfers 100 percent but is not owned; only the 50 percent stone is in the
// bag. The first tap must therefore be refused and the second one sent.
TEST_F(TransferTest, WithASourceThePreviewFollowsTheStoneAndTheRequestNeedsIt)
{
    choose(TARGET, SOURCE);
    center()->bagData->selectJuanZhou = 25050002;
    storeItems(25050001, 3);
    auto p = open<DiscipleTransPage>("01010103");
    ASSERT_TRUE(p && p->levelTo());
    int32_t maxExp = p->maxExp();
    EXPECT_EQ(p->expLabel()->text(), std::to_string(maxExp));
    EXPECT_EQ(p->levelTo()->text(), std::to_string(DiscipleTransPage::previewLevel(roles().selectRole, maxExp, 100)));

    tapOn(*p->transferButton());
    EXPECT_EQ(noticeTexts(), (std::vector<std::string> { "传承所使用的传承石不足~" }));
    EXPECT_TRUE(sentOf(8, 6).empty());

    // Both the bag manager's selection and the page are updated, so the preview shown and the
    // stone sent agree.
    center()->bagData->selectJuanZhou = 25050001;
    p->setSelectJuanZhou(25050001);
    // The stone changes only the level preview. The source's full contribution stays the same,
    // since the ratio is applied later, inside previewLevel.
    EXPECT_EQ(p->maxExp(), maxExp);
    EXPECT_EQ(p->expLabel()->text(), std::to_string(maxExp));
    EXPECT_EQ(p->levelTo()->text(), std::to_string(DiscipleTransPage::previewLevel(roles().selectRole, maxExp, 50)));
    EXPECT_EQ(p->itemName()->text(), "传承石");
    tapOn(*p->transferButton());
    auto sent = sentOf(8, 6);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["from_id"].toInt32(), 10010003);
    EXPECT_EQ(sent[0]["to_id"].toInt32(), 10010001);
    EXPECT_EQ(sent[0]["item"].toInt32(), 25050001);
}

TEST_F(TransferTest, BackGoesToThePageTheOpenerNamed)
{
    choose(TARGET, nullptr);
    // Set after choose(), which would overwrite it with 0101. A different code shows that the page
    // does not return to a fixed place.
    roles().roleOperiateFromPage = "02";
    auto p = open<DiscipleTransPage>("01010103");
    tapOn(*p->closeButton());
    EXPECT_TRUE(reaches("02"));
}

// Of the bag's members only 10010002 is left: the target cannot be its own source, and a member of
// level 1 has nothing to give.
TEST_F(TransferTest, TheSourceListLeavesOutTheTargetAndLevelOneAndHandsTheChoiceBack)
{
    serveRoles();
    choose(R"({"role_id": 10010001, "level": 20})", nullptr);
    auto p = open<TransformSelectPage>("01010104");
    ASSERT_TRUE(p && p->list());
    auto rows = p->list()->dataProvider();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->length(), 1u);
    EXPECT_EQ(lumo::ui::data::support::fieldOf(rows->getItemAt(0), "role_id").toInt32(), 10010002);
    EXPECT_FALSE(p->promptText()->visible());

    // The choice is handed back through roleTransFrom, where the transfer page looks for its
    // source.
    p->list()->setSelectedIndex(0);
    tapOn(*p->okBtn());
    EXPECT_TRUE(reaches("01010103"));
    EXPECT_EQ(lumo::ui::data::support::fieldOf(roles().roleTransFrom, "role_id").toInt32(), 10010002);
}

// The bag holds only the target and a member of level 1, so the list is empty and the prompt
// appears. The OK button still leads back, and the source stays null.
TEST_F(TransferTest, NoSourceToOfferShowsThePrompt)
{
    serveRoles(R"({"roles": [{"role_id": 10010001, "level": 20}, {"role_id": 10010002, "level": 1}], "souls": []})");
    choose(R"({"role_id": 10010001, "level": 20})", nullptr);
    auto p = open<TransformSelectPage>("01010104");
    ASSERT_TRUE(p && p->promptText());
    EXPECT_TRUE(p->promptText()->visible());
    EXPECT_EQ(p->promptText()->text(), "等级大于1级未出战的船\n员，才能传承");
    expectPageGolden("transfer_select_empty");
    tapOn(*p->okBtn());
    EXPECT_TRUE(reaches("01010103"));
    EXPECT_TRUE(roles().roleTransFrom.isNull());
}
