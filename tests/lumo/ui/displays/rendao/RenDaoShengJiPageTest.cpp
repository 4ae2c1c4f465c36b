// The level-up page and its material rows: the preview walk over the thresholds, picks by tap
// and by grade toggle, the confirm's notices, dialog and request, cancel, the reply, and a page
// opened without its shell.

#include <gtest/gtest.h>

#include "ShellTestBase.h"
#include "engine/text/TextField.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/rendao/RenDaoShengJiListRender.h"
#include "lumo/ui/displays/rendao/RenDaoShengJiPage.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::displays::rendao::RenDaoCell;
using lumo::ui::displays::rendao::RenDaoItem;
using lumo::ui::displays::rendao::RenDaoShengJiListRender;
using lumo::ui::displays::rendao::RenDaoShengJiPage;
using runtime::Value;
using Strings = std::vector<std::string>;

namespace {

// Plays the level-up page from opening to reply: taps or grade toggles change the pick list held
// by the shell manager, the page previews the level those picks would reach, and confirm turns
// them into a request. The reply is pushed through the hub by the test itself, so request and
// reply are checked apart. The shell to level, the pick lists and the return page all sit in the
// manager and must be set before "0504" opens.
class RenDaoShengJiPageTest : public shell_test::ShellTestBase {
protected:
    lumo::ui::displays::rendao::RenDaoManager& shells() { return *center()->rendaoData; }

    // Opens "0504" for the panel's first shell, as the openers hand it over.
    runtime::Ref<RenDaoShengJiPage> openFor(const std::vector<std::string>& spirits)
    {
        storePanel(spirits);
        // The first record is the shell being levelled and the others are its possible material,
        // so the spirits passed in must not be empty.
        shells().shengji_item = shells().getRenDaoItemBySpiritData(*panel()->spirits[0], 0, nullptr);
        // Fresh lists for each opening keep picks of an earlier page out of this one.
        shells().shengji_item_arr = std::make_shared<Strings>();
        shells().shengji_apt_arr = std::make_shared<std::vector<int32_t>>();
        shells().enterType = "0503";
        EXPECT_TRUE(openPage("0504"));
        auto p = page<RenDaoShengJiPage>();
        waitFor([&] { return p && p->atlasLoadComplete(); });
        frames(3);
        return p;
    }
    // The cells of the material rows drawn now, by shell uid.
    std::vector<std::pair<std::string, RenDaoCell*>> cells(RenDaoShengJiPage& p)
    {
        frames(2);
        std::vector<std::pair<std::string, RenDaoCell*>> out;
        auto* list = p.list();
        for (int32_t i = 0; list && i < list->viewPort()->numChildren(); ++i) {
            auto row = std::dynamic_pointer_cast<RenDaoShengJiListRender>(list->viewPort()->getChildAt(i));
            // A child that is not a material row yields an empty vector and is skipped. The
            // pointers collected here belong to the rows, so they are good only until the list is
            // rebuilt.
            for (auto& cell : row ? row->cells() : std::vector<runtime::Ref<RenDaoCell>> {})
                out.push_back({ cell->data->uid, cell.get() });
        }
        return out;
    }
    // Looks the cell up afresh on each call, which also runs the frames a redraw needs. A missing
    // uid is recorded as a test failure and gives null, so tapShell can simply skip it.
    RenDaoCell* cell(RenDaoShengJiPage& p, const std::string& uid)
    {
        for (auto& [id, c] : cells(p)) {
            if (id == uid)
                return c;
        }
        ADD_FAILURE() << "no cell " << uid;
        return nullptr;
    }
    void tapShell(RenDaoShengJiPage& p, const std::string& uid)
    {
        if (auto* c = cell(p, uid))
            tapOn(*c);
    }
    static std::string progress(RenDaoShengJiPage& p) { return p.progressText()->text(); }
    // Hands out a copy, so a result kept by a test does not change with later taps; a missing list
    // reads as no picks.
    Strings picks() { return shells().shengji_item_arr ? *shells().shengji_item_arr : Strings {}; }
};

TEST_F(RenDaoShengJiPageTest, PicksAndDropsWalkThePreviewOverTheThresholds)
{
    // P is worth 100 + 100, Q 0 + 100 (grade D gives 100).
    auto p = openFor({ shell("me", 26000001), shell("P", 26000001, 1, 100), shell("Q", 26000001) });
    ASSERT_TRUE(p);
    EXPECT_EQ(progress(*p), "0/100");
    // Experience is a running total that is not reduced on a level-up, and reaching a threshold
    // exactly is enough. P brings 200, which passes 100 and gives level 2 at 200/300. Q makes it
    // 300, which meets 300 and gives level 3 at 300/600. Dropping P leaves 100, so level 2 at
    // 100/300, and dropping Q returns to 0/100. The walk therefore has to work downwards as well.
    struct Step {
        const char* uid;
        int32_t level;
        const char* progress;
        const char* attack; // 10 + 2 per level
    } steps[] = {
        { "P", 2, "200/300", "12" },
        { "Q", 3, "300/600", "14" },
        { "P", 2, "100/300", "12" },
        { "Q", 1, "0/100", "10" },
    };
    for (const auto& s : steps) {
        tapShell(*p, s.uid);
        EXPECT_EQ(p->curLevelNum(), s.level) << s.uid;
        EXPECT_EQ(progress(*p), s.progress) << s.uid;
        EXPECT_EQ(p->levelLabel()->text(), std::to_string(s.level)) << s.uid;
        EXPECT_EQ(p->current(0)->text(), s.attack) << s.uid;
    }
    // Dropping the last pick still leaves the confirm and cancel showing.
    EXPECT_TRUE(p->sureButton()->visible());
    EXPECT_FALSE(p->quitButton()->visible());
    EXPECT_TRUE(picks().empty());
}

TEST_F(RenDaoShengJiPageTest, ThePreviewStopsAtLevelTen)
{
    std::vector<std::string> spirits { shell("me", 26000001) };
    spirits.push_back(shell("big", 26000001, 1, 90000));
    auto p = openFor(spirits);
    tapShell(*p, "big");
    // The pick is worth 90000 + 100. The level is capped, but the total is shown uncapped against
    // the threshold of level 10.
    EXPECT_EQ(p->curLevelNum(), 10);
    EXPECT_EQ(progress(*p), "90100/5500");
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "levelup_max", "lumo/golden/rendao"), "");
}

TEST_F(RenDaoShengJiPageTest, RowsDimPicksAndTakeOnlyTapsThatDidNotSlideSideways)
{
    auto p = openFor({ shell("me", 26000001), shell("a", 26000001), shell("b", 26000002), shell("c", 26000001, 2) });
    auto drawn = cells(*p);
    // Three cells for four shells: the one being levelled is not offered as its own material.
    ASSERT_EQ(drawn.size(), 3u);
    const double s = lumo::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(drawn[0].second->x(), 45 * s);
    EXPECT_DOUBLE_EQ(drawn[2].second->x(), 305 * s);

    auto* a = cell(*p, "a");
    auto bounds = a->getBounds(engine->stage().get());
    const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    touch("began", x, y);
    // The sideways slide counts even though the finger ends where it began, so the row has to
    // remember the movement and not just compare start and end. The 8 units downwards in the next
    // touch still count as a tap.
    touch("moved", x + 15, y);
    touch("ended", x, y);
    EXPECT_TRUE(picks().empty());
    touch("began", x, y);
    touch("moved", x, y + 8);
    touch("ended", x, y + 8);
    EXPECT_EQ(picks(), Strings { "a" });
    EXPECT_DOUBLE_EQ(a->alpha(), 0.5);

    tapShell(*p, "b");
    tapShell(*p, "c");
    tapShell(*p, "a");
    EXPECT_EQ(picks(), (Strings { "b", "c" }));
    // The grade list runs parallel to the picks and must lose the same entry when one is dropped.
    // Removing "a" from a, b, c leaves 3 for the grade C shell "b" and 4 for the grade D shell
    // "c".
    EXPECT_EQ(*shells().shengji_apt_arr, (std::vector<int32_t> { 3, 4 }));
    // addExp holds the signed change of the last tap: picking "a" adds its 100, dropping it takes
    // them away again.
    EXPECT_EQ(cell(*p, "a")->data->addExp, -100);

    // Redrawn rows show the picks dimmed again.
    p->list()->dataProvider()->updateItemAt(0);
    EXPECT_DOUBLE_EQ(cell(*p, "b")->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(cell(*p, "a")->alpha(), 1);
}

TEST_F(RenDaoShengJiPageTest, GradeTogglesPickEveryShellOfTheirGradeAndDropTheRest)
{
    auto p = openFor({ shell("me", 26000001), shell("d1", 26000001), shell("d2", 26000001), shell("c1", 26000002),
        shell("b1", 26000003) });
    tapShell(*p, "b1");
    p->onDbtnHand();
    // The toggle replaces the picks instead of adding to them, so the hand-picked "b1" is gone.
    EXPECT_EQ(picks(), (Strings { "d1", "d2" }));
    EXPECT_TRUE(p->dButton()->isSelected());
    EXPECT_EQ(progress(*p), "200/300");
    p->onCbtnHand();
    EXPECT_FALSE(p->dButton()->isSelected());
    EXPECT_TRUE(p->cButton()->isSelected());
    EXPECT_EQ(picks(), Strings { "c1" });
    // The same text as before, from different picks: two grade D shells at 100 each, now one grade
    // C shell at 200.
    EXPECT_EQ(progress(*p), "200/300");
    p->onCbtnHand();
    EXPECT_TRUE(picks().empty());
    EXPECT_EQ(progress(*p), "0/100");

    // Cancel drops the picks and rebuilds the list; the toggle keeps its look.
    p->onDbtnHand();
    tapOn(*p->backButton());
    EXPECT_TRUE(picks().empty());
    // The button's look and the picks are separate state, so a selected toggle does not prove that
    // shells are picked.
    EXPECT_TRUE(p->dButton()->isSelected());
    EXPECT_TRUE(p->quitButton()->visible());
    EXPECT_FALSE(p->sureButton()->visible());
    EXPECT_EQ(progress(*p), "0/100");
    for (auto& [uid, c] : cells(*p))
        EXPECT_DOUBLE_EQ(c->alpha(), 1) << uid;
}

TEST_F(RenDaoShengJiPageTest, ConfirmNeedsPicksAndAsksFirstWhenAGradeAOrBShellIsAmongThem)
{
    auto p = openFor({ shell("me", 26000001), shell("d1", 26000001), shell("b1", 26000003) });
    // The confirm is not showing while nothing has been picked, so it is forced visible to reach
    // the notice for an empty pick list.
    p->sureButton()->setVisible(true);
    tapOn(*p->sureButton());
    EXPECT_EQ(noticeTexts().back(), "请选择消耗的天阙贝");

    tapShell(*p, "d1");
    tapShell(*p, "b1");
    tapOn(*p->sureButton());
    auto dialogs = manager_test::openPopUps<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->title(), "升级确认");
    // Nothing may go out while the dialog is open; the request follows from its OK.
    EXPECT_TRUE(sentOf(32, 2).empty());
    dialogs[0]->clickOk();
    auto sentNow = sentOf(32, 2);
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_EQ(sentNow[0]["uid"].toString(), "me");
    EXPECT_EQ(sentNow[0]["consumes"].length(), 2u);
}

TEST_F(RenDaoShengJiPageTest, OnlyGradeCAndDPicksAreSentAtOnce)
{
    auto p = openFor({ shell("me", 26000001), shell("d1", 26000001), shell("c1", 26000002) });
    tapShell(*p, "d1");
    tapShell(*p, "c1");
    tapOn(*p->sureButton());
    EXPECT_TRUE(manager_test::openPopUps<lumo::ui::displays::pop::NoticePopWindow>().empty());
    auto sentNow = sentOf(32, 2);
    ASSERT_EQ(sentNow.size(), 1u);
    // The uids go out in the order they were picked.
    EXPECT_EQ(sentNow[0]["consumes"][size_t(0)].toString(), "d1");
    EXPECT_EQ(sentNow[0]["consumes"][size_t(1)].toString(), "c1");
}

TEST_F(RenDaoShengJiPageTest, AShellAtTheTopLevelIsRefusedEvenWithPicks)
{
    // Level 10 is the highest the confirm accepts. Picking still works there, and the refusal
    // comes only when the confirm is tapped.
    auto p = openFor({ shell("me", 26000001, 10), shell("d1", 26000001) });
    tapShell(*p, "d1");
    tapOn(*p->sureButton());
    EXPECT_EQ(noticeTexts().back(), "天阙贝等级已达到最高");
    EXPECT_TRUE(sentOf(32, 2).empty());
}

TEST_F(RenDaoShengJiPageTest, TwoAttributeShellsShowBothValues)
{
    auto two = openFor({ shell("me", 26000003, 3), shell("d1", 26000001) });
    // Level 3 is two steps above 10 and 20: 10 + 2 * 5 = 20 and 20 + 2 * 7 = 34. One more step
    // gives the next values, 25 and 41.
    EXPECT_EQ(two->current(0)->text(), "20");
    EXPECT_EQ(two->current(1)->text(), "34");
    EXPECT_EQ(two->next(0)->text(), "25");
    EXPECT_EQ(two->next(1)->text(), "41");
    tapShell(*two, "d1");
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "levelup_two_attr", "lumo/golden/rendao"), "");
}

TEST_F(RenDaoShengJiPageTest, FromLevelTwentyTheNextValueIsGone)
{
    auto top = openFor({ shell("me", 26000001, 20), shell("d1", 26000001) });
    EXPECT_EQ(top->nextCaption()->text(), "   已达到最高等级!");
    // There is no field for a next value here, so the pick and the cancel below also check that
    // refreshing the page copes with its absence. The current value stays at 10 + 19 * 2 = 48.
    EXPECT_EQ(top->next(0), nullptr);
    tapShell(*top, "d1");
    tapOn(*top->backButton());
    EXPECT_EQ(top->current(0)->text(), "48");
}

TEST_F(RenDaoShengJiPageTest, TheReplyConsumesThePicksAndShowsTheNewLevel)
{
    auto p = openFor({ shell("me", 26000001), shell("d1", 26000001), shell("d2", 26000001) });
    tapShell(*p, "d1");
    // The reply carries the shell's new state but not the consumed uids, so "d1" can leave the
    // panel only because it is still in the local picks.
    auto reply = manager_test::record<lumo::net::data::player::SpiritData>(shell("me", 26000001, 2, 100));
    hub()->sendDataToUI("shengJiRenDaoSuccess", Value(reply));
    frames(2);
    Strings left;
    for (auto& s : panel()->spirits)
        left.push_back(s->uid.value_or(""));
    EXPECT_EQ(left, (Strings { "me", "d2" }));
    EXPECT_EQ(panel()->spirits[0]->level, 2);
    EXPECT_EQ(p->item()->level, 2);
    EXPECT_EQ(p->levelLabel()->text(), "2");
    EXPECT_EQ(progress(*p), "100/300");
    EXPECT_TRUE(p->quitButton()->visible());
    EXPECT_TRUE(picks().empty());
    // Only "d2" is left as material: "d1" was consumed and "me" is the shell being levelled.
    EXPECT_EQ(cells(*p).size(), 1u);

    // A push without a shell changes nothing.
    hub()->sendDataToUI("shengJiRenDaoSuccess", Value());
    frames(2);
    EXPECT_EQ(panel()->spirits.size(), 2u);
}

// A reply about another shell leaves the shown shell, its picks and the stored shells as they were.
TEST_F(RenDaoShengJiPageTest, AReplyForAnotherShellChangesNothing)
{
    auto p = openFor({ shell("me", 26000001), shell("d1", 26000001), shell("d2", 26000001) });
    tapShell(*p, "d1");
    // The preview of the pick.
    const std::string level = p->levelLabel()->text(), before = progress(*p);
    auto reply = manager_test::record<lumo::net::data::player::SpiritData>(shell("d2", 26000001, 5, 900));
    hub()->sendDataToUI("shengJiRenDaoSuccess", Value(reply));
    frames(2);
    // The preview never writes to the item: it stays at level 1 while the label shows the level
    // the pick would give.
    EXPECT_EQ(p->item()->level, 1);
    EXPECT_EQ(p->levelLabel()->text(), level);
    EXPECT_EQ(progress(*p), before);
    EXPECT_EQ(picks(), (Strings { "d1" }));
    EXPECT_EQ(panel()->spirits.size(), 3u);
}

TEST_F(RenDaoShengJiPageTest, WithoutItsShellThePageOnlyLeaves)
{
    // A shell is still stored, because levelUp() below needs a record to build its argument from.
    storePanel({ shell("d1", 26000001) });
    shells().shengji_item = nullptr;
    shells().enterType = "0503";
    ASSERT_TRUE(openPage("0504"));
    auto p = page<RenDaoShengJiPage>();
    waitFor([&] { return p && p->atlasLoadComplete(); });
    frames(2);
    EXPECT_EQ(p->sureButton(), nullptr);
    EXPECT_EQ(p->list(), nullptr);
    ASSERT_NE(p->quitButton(), nullptr);
    // The handlers are called directly because the page has no list or confirm to tap. Both must
    // cope with the missing shell and send nothing.
    p->onDbtnHand();
    p->levelUp(shells().getRenDaoItemBySpiritData(*panel()->spirits[0], 0, nullptr));
    EXPECT_TRUE(sentOf(32, 2).empty());
}

}
