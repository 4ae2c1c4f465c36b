// The comprehension materials: pages of 50 that wrap, at most five ticks counted on the rows
// shown, and OK handing the ticked rows to the comprehension page, which asks their chance.

#include "engine/text/TextField.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/skill/SkillTestBase.h"
#include "lumo/ui/displays/skill/SkillThinkPage.h"
#include "lumo/ui/displays/skill/SkillThinkSelectPage.h"

using lumo::ui::displays::skill::SkillThinkPage;
using lumo::ui::displays::skill::SkillThinkSelectPage;
using runtime::Value;

namespace {

// Every test starts with a target skill in the manager and a bag that contains it. The page lists
// the bag without the target, and its ticks live on the row cells, so a rebuild of the cells loses
// them.
class SkillThinkSelectPageTest : public skill_test::SkillTestBase {
protected:
    void SetUp() override
    {
        SkillTestBase::SetUp();
        if (HasFatalFailure())
            return;
        center()->skillData->selectThinkSkill = runtime::JSON::parse(R"({"skill_id": 21010001, "name": "Ab", "apt": 1,
            "level": 3, "skillType": "qiang", "attr": 140, "uid": "target", "teamMember": -1, "memberPos": 0})");
    }
    static std::string bagOf(int n)
    {
        // The target is added on top of the n skills, so the expected row counts are n and not n +
        // 1; bagOf(0) holds the target alone and gives an empty list.
        std::string json = R"({"skills": [{"uid": "target", "itemid": 21010001, "level": 3, "teamMember": -1})";
        for (int i = 0; i < n; ++i) {
            // "u0" is worn by crew member 0 and the others are free. The 120 skills still fill 50,
            // 50 and 20 rows, so a worn skill is offered here, unlike in the automatic choice.
            json += std::string(R"(, {"uid": "u)") + std::to_string(i) + R"(", "itemid": )"
                + std::to_string(21010001 + i % 5) + R"(, "level": 1, "teamMember": )" + (i == 0 ? "0" : "-1") + "}";
        }
        return json + "]}";
    }
    runtime::Ref<SkillThinkSelectPage> openSelect(const std::string& bag)
    {
        // Stored once before the page opens and again below, because the answer to the page's own
        // request replaces it in between.
        storeBag(bag);
        EXPECT_TRUE(openPage("02010302"));
        auto p = page<SkillThinkSelectPage>();
        waitFor([&] { return p && p->atlasLoadComplete(); });
        // The bag the page asked for arrives first; the suite's own bag is then pushed again.
        settle();
        storeBag(bag);
        // Storing alone does not redraw the page; the resend does.
        hub()->resendDataToUI(ClientDataType::SKILL_BAG_DATA);
        frames(2);
        return p;
    }
};

}

TEST_F(SkillThinkSelectPageTest, PagesOfFiftyWrapAroundAndNoneReadsZero)
{
    // The row without skills checks that stepping back and forth with no pages leaves the index at
    // 0 and the list empty.
    struct Case {
        int skills;
        std::vector<size_t> sizes;
        const char* counter;
    } cases[] = { { 120, { 50, 50, 20 }, "1/3" }, { 0, {}, "1/0" } };
    for (const auto& c : cases) {
        auto p = openSelect(bagOf(c.skills));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->pageText()->text(), c.counter);
        EXPECT_EQ(p->cells().size(), c.sizes.empty() ? 0u : c.sizes[0]);
        // From the first of three pages the step back shows the last, with 20 rows, and the next
        // step wraps round to 0.
        tapOn(*p->preButton());
        EXPECT_EQ(p->cells().size(), c.sizes.empty() ? 0u : c.sizes.back()) << "previous from the first shows the last";
        tapOn(*p->nextButton());
        EXPECT_EQ(p->pager().current(), 0);
        ASSERT_TRUE(openPage("01"));
    }
}

// The list scrolled to its foot shows its last row above the page buttons, not under their tops.
TEST_F(SkillThinkSelectPageTest, TheListEndsAboveThePageButtons)
{
    auto p = openSelect(bagOf(8));
    ASSERT_TRUE(p && p->list());
    auto& stage = *p->stage();
    auto list = p->list()->getBounds(&stage);
    // The foot is the list's own height carried into stage coordinates, so it can be compared with
    // the buttons' tops.
    const double foot = p->list()->localToGlobal({ 0, p->list()->height() }).y;
    EXPECT_GT(list.height, 0);
    for (auto* button : { p->preButton(), p->nextButton() }) {
        ASSERT_TRUE(button);
        // Stage y grows downwards, so the foot has to be the smaller number or equal to it.
        EXPECT_LE(foot, button->getBounds(&stage).y) << "the list's foot " << foot;
    }
}

TEST_F(SkillThinkSelectPageTest, EachRowsLevelMarkStandsOnItsPanelNotAcrossItsEdge)
{
    auto p = openSelect(bagOf(3));
    ASSERT_EQ(p->cells().size(), 3u);
    for (const auto& cell : p->cells()) {
        EXPECT_GT(cell->panelTop(), 0) << "the panel stands below the row's top";
        // Both tops are measured downwards, so a smaller mark top would mean that it sticks out
        // over the panel.
        EXPECT_GE(cell->levelTop(), cell->panelTop()) << "the mark crosses the panel's top edge";
    }
}

TEST_F(SkillThinkSelectPageTest, AtMostFiveTicksAndARebuildStartsTheCountAgain)
{
    auto p = openSelect(bagOf(8));
    ASSERT_EQ(p->cells().size(), 8u);
    expectGolden("think_select");
    // One tick goes through a real tap, which checks the box's wiring; the others call the handler
    // that the tap leads to.
    tapOn(*p->cells()[0]->check());
    EXPECT_TRUE(p->cells()[0]->selected());
    // The rows below the fold tick as a tap on their box would.
    for (size_t i = 1; i < 6; ++i)
        p->toggle(*p->cells()[i]);
    // Cells 0 to 4 were accepted. The sixth, cell 5, was refused with a notice and must not stay
    // ticked.
    EXPECT_EQ(p->selectCount(), 5);
    EXPECT_FALSE(p->cells()[5]->selected());
    EXPECT_EQ(noticeTexts(), (std::vector<std::string> { "亲，最多只能选择5个参悟技能" }));
    EXPECT_EQ(p->countText()->text(), std::string(SkillThinkSelectPage::DESC) + "5");
    // Taking one tick back brings the count to 4, which makes room for the cell refused before.
    tapOn(*p->cells()[0]->check());
    p->toggle(*p->cells()[5]);
    EXPECT_TRUE(p->cells()[5]->selected());
    EXPECT_EQ(p->selectCount(), 5);
    // Sorting rebuilds the rows without ticks, so a count kept from the old rows would block new
    // choices.
    tapOn(*p->rankButton());
    EXPECT_EQ(p->selectCount(), 0) << "the count is the ticked rows shown";
    EXPECT_EQ(p->countText()->text(), std::string(SkillThinkSelectPage::DESC) + "0");
}

TEST_F(SkillThinkSelectPageTest, OkHandsTheTickedRowsToComprehensionWhichAsksTheirChanceOnce)
{
    auto p = openSelect(bagOf(4));
    tapOn(*p->cells()[1]->check());
    p->toggle(*p->cells()[3]);
    // The uids are read from the cells and not assumed from the bag, whose order the page may
    // change, and before OK leaves the page.
    std::vector<std::string> ticked { lumo::ui::data::support::fieldOf(p->cells()[1]->data(), "uid").toString(),
        lumo::ui::data::support::fieldOf(p->cells()[3]->data(), "uid").toString() };
    tapOn(*p->okButton());
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02010301"; }));
    auto think = page<SkillThinkPage>();
    ASSERT_TRUE(think);
    // The chance request depends on this build as well as on the selection, so the requests are
    // counted after it.
    waitFor([&] { return think->atlasLoadComplete(); });
    frames(2);
    ASSERT_EQ(think->selection().size(), 2u);
    EXPECT_TRUE(think->thinkButton()->isEnabled());
    auto chances = sentOf(6, 9);
    // The selection can arrive before or after the page is built. Either order must give a single
    // request, with the rows in the order they stand in the list.
    ASSERT_EQ(chances.size(), 1u) << "once, whichever came first: the build or the selection";
    EXPECT_EQ(chances[0]["consumes"][size_t(0)].toString(), ticked[0]);
    EXPECT_EQ(chances[0]["consumes"][size_t(1)].toString(), ticked[1]);
}
