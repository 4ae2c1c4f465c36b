/*
 * Drives the spoils page as a player would: a tap on a cell's button opens the member picker, a
 * row's radio mark opens the quantity pop, and the picker's OK sends message 35. The windows share
 * their state through family(): myRank decides who sees the button, baoxiangNum caps the quantity,
 * and fenpeiNum carries the chosen number from the quantity pop back to the picker. The order
 * matters, because opening a picker or choosing another member sets fenpeiNum back to 0. The tests
 * check that state, the messages sent and the count the world reports afterwards.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/net/data/banghui/BangPrizes.h"
#include "lumo/net/data/banghui/BanghuiMember.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/family/chuangguan/FamilyFenPeiPop.h"
#include "lumo/ui/displays/family/chuangguan/FamilySelectMemberPopWindow.h"
#include "lumo/ui/displays/family/chuangguan/FamilySelectMemberRender.h"
#include "lumo/ui/displays/family/chuangguan/FamilyZhanLiPinJILuPopWindow.h"
#include "lumo/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "../GuildTest.h"

namespace {

namespace cg = lumo::ui::displays::family::chuangguan;
using lumo::game::dataCenter::ClientDataType;
using Step = lumo::ui::displays::pop::QuantityPop::Step;

// The helpers here walk one step of the chain each and hand back the window it opened. A step that
// fails yields null, so a test asserts each result before it uses it.
class SpoilsTest : public guild_test::GuildTest {
protected:
    // The rank goes in before the page opens, so the first cells are already built for it. The
    // result of the wait is not checked: a page whose cells never came is still returned, and the
    // caller's own check on the cells has to catch it.
    runtime::Ref<cg::FamilyZhanLiPinPage> openSpoils(int rank = 1)
    {
        family().myRank = rank;
        auto shown = openSettled<cg::FamilyZhanLiPinPage>("0516");
        waitFor([&] { return shown && !shown->cells().empty(); });
        settle();
        return shown;
    }
    // The picker's row of a member, found by name, as the list draws it.
    cg::FamilySelectMemberRender* rowOf(cg::FamilySelectMemberPopWindow& picker, const std::string& name)
    {
        // The cast passes over children that are not member rows. A name with no row drawn gives
        // nullptr.
        auto& list = *picker.list();
        for (int32_t i = 0; i < list.viewPort()->numChildren(); ++i) {
            auto* row = dynamic_cast<cg::FamilySelectMemberRender*>(list.viewPort()->getChildAt(i).get());
            if (row && row->nameText() == name)
                return row;
        }
        return nullptr;
    }
    // Takes the first cell, so the page must have at least one.
    runtime::Ref<cg::FamilySelectMemberPopWindow> openPicker(cg::FamilyZhanLiPinPage& page)
    {
        tapOnControl(*page.cells()[0]->fenpeiButton());
        return waitForPopUp<cg::FamilySelectMemberPopWindow>();
    }
    // Lets two frames pass first so that the list has its rows in place. Null means that the
    // member has no row, the row has no mark, or the pop did not appear.
    runtime::Ref<cg::FamilyFenPeiPop> pick(cg::FamilySelectMemberPopWindow& picker, const std::string& name)
    {
        frames(2);
        auto* row = rowOf(picker, name);
        if (!row || !row->check())
            return nullptr;
        tapOnControl(*row->check());
        return waitForPopUp<cg::FamilyFenPeiPop>();
    }
    // Each press is a separate tap, so three times Add goes through the pop's limits three times.
    void press(cg::FamilyFenPeiPop& pop, Step step, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            tapOnControl(*pop.quantityButton(step));
    }
    // The "?" can't equal an expected number, so a pop without its field fails the comparison
    // instead of crashing the test.
    static std::string shown(const cg::FamilyFenPeiPop& pop) { return pop.numberField() ? pop.numberField()->text() : "?"; }
};

// These fixtures add nothing; they give each suite the name of the window it covers. They share
// those names with the real classes, which is why the code below writes cg:: before the windows.
class FamilyZhanLiPinPage : public SpoilsTest {};
class FamilySelectMemberPopWindow : public SpoilsTest {};
class FamilyFenPeiPop : public SpoilsTest {};

TEST_F(FamilyZhanLiPinPage, TheChestCellShowsTheCountAndOnlyTheLeaderDistributes)
{
    auto page = openSpoils();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->cells().size(), 1u);
    auto& cell = *page->cells()[0];
    EXPECT_EQ(cell.count(), 5);
    EXPECT_EQ(cell.countText(), "数量：5");
    EXPECT_FALSE(cell.nameText().empty());
    EXPECT_TRUE(cell.fenpeiButton()->visible());
    expectGolden("spoils", "lumo/golden/guild_battle/pages");

    // Each record rebuilds the one cell; none left at 0.
    auto again = runtime::make<lumo::net::data::banghui::BangPrizes>();
    again->warPrizeCount = 2;
    hub()->sendDataToUI(ClientDataType::FAMILY_ZHANLI_PIN_OPEN, again);
    frames(2);
    ASSERT_EQ(page->cells().size(), 1u);
    EXPECT_EQ(page->cells()[0]->countText(), "数量：2");
    // The count is left unset here, and the page must answer that record with no cell at all.
    auto none = runtime::make<lumo::net::data::banghui::BangPrizes>();
    hub()->sendDataToUI(ClientDataType::FAMILY_ZHANLI_PIN_OPEN, none);
    frames(2);
    EXPECT_TRUE(page->cells().empty());

    // Changing the rank does not touch a cell already built. The record is sent again so that the
    // new cell is made under rank 2.
    family().myRank = 2;
    hub()->sendDataToUI(ClientDataType::FAMILY_ZHANLI_PIN_OPEN, again);
    frames(2);
    EXPECT_FALSE(page->cells()[0]->fenpeiButton()->visible());

    tapOnControl(*page->recordButton());
    auto record = waitForPopUp<cg::FamilyZhanLiPinJILuPopWindow>();
    ASSERT_TRUE(record);
    ASSERT_EQ(record->list()->dataProvider()->length(), 1);
    // Compares only the opening of the entry, cut to the byte length of the expected UTF-8 text;
    // whatever follows it is left open. A shorter entry is returned whole and fails.
    EXPECT_EQ(record->list()->dataProvider()->getItemAt(0)["text"].toString().substr(0, std::string("盟主给 珊瑚 分配了1个参战宝箱").size()),
        "盟主给 珊瑚 分配了1个参战宝箱");
}

// The radio mark stands beside each member's level and contribution, not on them, and inside
// the row's ground: the leader reads the figure of the member being picked.
TEST_F(FamilySelectMemberPopWindow, EachRowsMarkStandsClearOfItsFiguresOnTheGround)
{
    auto page = openSpoils();
    ASSERT_TRUE(page);
    auto picker = openPicker(*page);
    ASSERT_TRUE(picker);
    frames(2);
    auto& list = *picker->list();
    int checked = 0;
    for (int32_t i = 0; i < list.viewPort()->numChildren(); ++i) {
        auto* row = dynamic_cast<cg::FamilySelectMemberRender*>(list.viewPort()->getChildAt(i).get());
        if (!row || !row->check())
            continue;
        SCOPED_TRACE(row->nameText());
        ASSERT_TRUE(row->check()->ring());
        // The mark, the figures and the ground are all measured in the row's own coordinates, so
        // their edges can be compared directly.
        const runtime::geom::Rectangle mark = row->check()->ring()->getBounds(row);
        ASSERT_GT(mark.width, 0);
        for (auto* figure : { row->levelField(), row->contributionField() }) {
            ASSERT_TRUE(figure);
            const runtime::geom::Rectangle box = figure->getBounds(row);
            // Touching is allowed: a figure at x 100 with width 40 ends at 140, and a mark
            // starting at 140 passes.
            EXPECT_LE(box.x + box.width, mark.x) << figure->text() << " reaches under the mark";
        }
        // The ground pattern is built second, over the hidden strip.
        auto* ground = row->getChildAt(1).get();
        ASSERT_TRUE(ground);
        const runtime::geom::Rectangle frame = ground->getBounds(row);
        EXPECT_LE(mark.x + mark.width, frame.x + frame.width) << "the mark leaves the ground";
        ++checked;
    }
    // Rows without a mark are skipped above, so without this count an empty list would pass
    // unseen.
    EXPECT_GE(checked, 2);
}

TEST_F(FamilySelectMemberPopWindow, ADistributionSendsTheChosenNumberForTheSelectedMemberOnce)
{
    auto page = openSpoils();
    ASSERT_TRUE(page);
    auto picker = openPicker(*page);
    ASSERT_TRUE(picker);
    // Opening the picker carried the cell's count of 5 over as the limit for the quantity pop.
    EXPECT_EQ(family().baoxiangNum, 5);
    EXPECT_EQ(picker->list()->dataProvider()->length(), 7);
    auto quantity = pick(*picker, "珊瑚");
    ASSERT_TRUE(quantity);
    EXPECT_EQ(shown(*quantity), "0");
    press(*quantity, Step::Add, 3);
    EXPECT_EQ(shown(*quantity), "3");
    tapOnControl(*quantity->okButton());
    // Only the quantity pop closes on its OK. The picker stays open beneath it, and nothing is
    // sent until the picker is confirmed too.
    EXPECT_TRUE(waitFor([&] { return !popUp<cg::FamilyFenPeiPop>(); }));
    EXPECT_EQ(family().fenpeiNum, 3);
    ASSERT_TRUE(popUp<cg::FamilySelectMemberPopWindow>());

    // Counted from here so that earlier messages of the same number don't matter.
    const size_t before = sentCount(35);
    // Called directly, twice with no frame between, as a double press would arrive. The second
    // call must find the distribution already made; the reference held here keeps the picker alive
    // after it closes.
    picker->onOk();
    picker->onOk();
    settle();
    EXPECT_FALSE(popUp<cg::FamilySelectMemberPopWindow>());
    ASSERT_EQ(sentCount(35), before + 1);
    EXPECT_EQ(lastSent(35)["num"].toInt32(), 3);
    EXPECT_EQ(lastSent(35)["serverId"].toInt32(), 1);
    EXPECT_EQ(lastSent(35)["playerId"].toInt32(), 2006);
    // The world took them off the count and recorded the distribution.
    lumo::ui::displays::family::banghui()->requestBangPrizeList();
    // Five chests less the three given leaves 2, read from the world's fresh answer and not from
    // the page's own arithmetic.
    settle();
    EXPECT_EQ(page->cells()[0]->count(), 2);
}

// A number set in another picker, or for another member, never goes with this distribution.
TEST_F(FamilySelectMemberPopWindow, ANumberSetElsewhereIsNotSent)
{
    auto page = openSpoils();
    ASSERT_TRUE(page);
    // A leftover from elsewhere; the picker must clear it on opening, before any member is chosen.
    family().fenpeiNum = 4;
    auto picker = openPicker(*page);
    ASSERT_TRUE(picker);
    EXPECT_EQ(family().fenpeiNum, 0);
    auto quantity = pick(*picker, "珊瑚");
    ASSERT_TRUE(quantity);
    press(*quantity, Step::Add, 2);
    tapOnControl(*quantity->okButton());
    EXPECT_TRUE(waitFor([&] { return !popUp<cg::FamilyFenPeiPop>(); }));
    EXPECT_EQ(family().fenpeiNum, 2);
    // The selection moves: the other member's quantity is cancelled.
    auto other = pick(*picker, "青鲸");
    ASSERT_TRUE(other);
    EXPECT_EQ(family().fenpeiNum, 0);
    // Leaving by the exit button sets no number, so the 0 from the change of member stands when
    // the picker is confirmed.
    tapOnControl(*other->exitButton());
    EXPECT_TRUE(waitFor([&] { return !popUp<cg::FamilyFenPeiPop>(); }));
    const size_t before = sentCount(35);
    tapOnControl(*picker->okButton());
    settle();
    EXPECT_EQ(sentCount(35), before);
    // Confirming with 0 shows the notice and sends nothing, yet the picker closes all the same.
    EXPECT_EQ(lastNotice(), "分配宝箱的数量要大于0！");
    EXPECT_FALSE(popUp<cg::FamilySelectMemberPopWindow>());
}

// A lost answer or a refused request is sent again by the module's queue; the world still
// applies the distribution once.
TEST_F(FamilySelectMemberPopWindow, UnderAFaultOneDistributionReachesTheWorld)
{
    for (const char* rule : { "34/35:drop:1", "34/35:status=503:1" }) {
        auto page = openSpoils();
        ASSERT_TRUE(page) << rule;
        // Read anew in each pass, so the check is one less than this pass began with, whatever the
        // pass before took.
        const int before = page->cells()[0]->count();
        // Set once the page is open and its count is known, ahead of the distribution it is meant
        // to hit.
        server.fault(rule);
        auto picker = openPicker(*page);
        ASSERT_TRUE(picker) << rule;
        auto quantity = pick(*picker, "珊瑚");
        ASSERT_TRUE(quantity) << rule;
        press(*quantity, Step::Add, 1);
        tapOnControl(*quantity->okButton());
        EXPECT_TRUE(waitFor([&] { return !popUp<cg::FamilyFenPeiPop>(); }));
        tapOnControl(*picker->okButton());
        EXPECT_TRUE(waitFor([&] { return !popUp<cg::FamilySelectMemberPopWindow>(); }));
        settle();
        // The count is asked for after loading has ended, so that a repeated request has had its
        // turn first.
        waitFor([&] { return !Loading::isLoading(); });
        lumo::ui::displays::family::banghui()->requestBangPrizeList();
        settle();
        EXPECT_EQ(page->cells()[0]->count(), before - 1) << rule;
        // Moves to page 0506 so that the next pass opens the spoils page afresh.
        openPage("0506");
        settle();
    }
}

TEST_F(FamilyFenPeiPop, StepsStayWithinOneAndTheCount)
{
    auto page = openSpoils();
    ASSERT_TRUE(page);
    // One run of the pop: the chests available, the buttons pressed in order, and the text the
    // field must show at the end.
    struct Case {
        int most;
        std::vector<std::pair<Step, int>> presses;
        const char* shows;
    };
    // Add and Cut move by 1, AddMax and CutMax by 10, and the result is held to the limits. With
    // 20 chests, 2 plus 10 gives 12; with 8, the same presses stop at 8. Ten, then five single
    // steps, less 10 gives 5, while 7 less 10 stops at 1. A single Cut on the untouched 0 leaves
    // it at 0.
    const Case cases[] = {
        { 3, { { Step::Add, 4 } }, "3" },
        { 8, { { Step::Add, 2 }, { Step::AddMax, 1 } }, "8" },
        { 20, { { Step::Add, 2 }, { Step::AddMax, 1 } }, "12" },
        { 20, { { Step::Add, 1 }, { Step::Cut, 1 } }, "1" },
        { 20, { { Step::Cut, 1 } }, "0" },
        { 20, { { Step::AddMax, 1 }, { Step::Add, 5 }, { Step::CutMax, 1 } }, "5" },
        { 20, { { Step::Add, 7 }, { Step::CutMax, 1 } }, "1" },
        { 0, { { Step::CutMax, 1 } }, "1" },
    };
    for (const auto& c : cases) {
        // The pop is opened without a picker here, so the limit is set by hand before the pop is
        // made.
        family().baoxiangNum = c.most;
        auto pop = runtime::make<cg::FamilyFenPeiPop>();
        ASSERT_TRUE(showPopUp(pop));
        EXPECT_EQ(shown(*pop), "0");
        for (auto [step, times] : c.presses)
            press(*pop, step, times);
        EXPECT_EQ(shown(*pop), c.shows) << c.most;
        pop->closeWindow();
        frames(2);
    }
    // Confirming 0 keeps the number already chosen.
    family().fenpeiNum = 6;
    auto zero = runtime::make<cg::FamilyFenPeiPop>();
    ASSERT_TRUE(showPopUp(zero));
    // No step was pressed, so the field still holds its opening 0.
    tapOnControl(*zero->okButton());
    EXPECT_EQ(family().fenpeiNum, 6);
    EXPECT_EQ(lastNotice(), "分配宝箱的数量要大于0！");
}

}
