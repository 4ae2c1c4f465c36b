/*
 * Drives single fight rows without a fight page, checking HP labels, defeat marks and the slide of
 * the faces. Rows are built from a pair of fighter records and the atlas that the fixture's host
 * page keeps loaded, then changed through addDamage or startMoveAni. Side 1 is the left fighter
 * and side 2 the right. Each test disposes of the rows it made.
 */
#include <gtest/gtest.h>

#include "FightRowFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/fight/FightRoleCell.h"

using lumo::common::Constants;
using lumo::ui::displays::fight::FightRoleCell;
using lumo::ui::displays::fight::FightRoleData;
using lumo::ui::displays::fight::FightRoleRecord;
using runtime::Ref;

namespace {

class FightRoleCellTest : public fight_test::FightRowTest {
protected:
    // One value fills both HP fields, so a fighter starts unhurt; nullopt stands for unknown HP,
    // which the label shows as "?".
    static FightRoleRecord fighter(const char* name, std::optional<double> hp)
    {
        return { name, hp, hp, runtime::make<engine::display::Sprite>() };
    }

    Ref<FightRoleCell> row(FightRoleData data, bool tomove = true)
    {
        auto cell = runtime::make<FightRoleCell>(atlas, tomove);
        cell->setData(data);
        return cell;
    }
};

TEST_F(FightRoleCellTest, HitsLowerTheHpAndMarkOnlyTheDefeatedSide)
{
    struct Case {
        const char* what;
        int type;
        int toTeam;
        double damage;
        const char* left;
        const char* right;
        bool leftMark, rightMark;
    };
    // The left side starts at 100 and the right at 80, so 80 - 500 is shown as 0 with a mark and
    // 100 - 30 as 70 without one. In type 5 rows the right fighter has no HP, and a hit on it
    // changes neither label nor mark.
    const Case cases[] = {
        { "a hit below zero shows 0 and marks", 4, 2, 500, "100", "0", false, true },
        { "a partial hit leaves no mark", 4, 1, 30, "70", "80", false, false },
        { "the raid boss stays hidden and unmarked", 5, 2, 500, "100", "?", false, false },
        { "the raid's left side is plain", 5, 1, 100, "0", "?", true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cell = row({ 0, 0, fighter("L", 100), c.type == 5 ? fighter("R", std::nullopt) : fighter("R", 80) });
        cell->addDamage(c.toTeam, c.damage, c.type);
        EXPECT_EQ(cell->hpLabel(1)->text(), c.left);
        EXPECT_EQ(cell->hpLabel(2)->text(), c.right);
        EXPECT_EQ(cell->failMark(1) != nullptr, c.leftMark);
        EXPECT_EQ(cell->failMark(2) != nullptr, c.rightMark);
        cell->dispose();
    }
}

TEST_F(FightRoleCellTest, AHealAboveZeroTakesTheMarkAwayAndAnAbsentSideIgnoresHits)
{
    auto cell = row({ 0, 0, fighter("L", 100), std::nullopt });
    cell->addDamage(1, 120, 4);
    ASSERT_TRUE(cell->failMark(1));
    cell->addDamage(1, 120, 4);
    EXPECT_EQ(cell->hpLabel(1)->text(), "0") << "one mark, the HP never below 0";
    // A negative damage heals. The result of 30 shows that the stored HP, not just its label,
    // stopped at 0: had it run on to 100 - 240 = -140, healing 30 would leave -110 and the mark
    // would stay.
    cell->addDamage(1, -30, 4);
    EXPECT_FALSE(cell->failMark(1));
    EXPECT_EQ(cell->hpLabel(1)->text(), "30");
    // This side was built without a fighter, so it has no label or mark to update and the hit must
    // pass without creating either.
    cell->addDamage(2, 50, 4);
    EXPECT_FALSE(cell->hpLabel(2));
    EXPECT_FALSE(cell->failMark(2));
    cell->dispose();
}

TEST_F(FightRoleCellTest, FacesSlideInAfterTheirDelayAndReportOnce)
{
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth();
    auto cell = row({ 0, 0, fighter("L", 100), fighter("R", 80) });
    // Before the slide the left face waits left of the stage's edge and the right face starts
    // exactly at the right edge.
    EXPECT_DOUBLE_EQ(cell->roleIcon(1)->x(), -100 * u);
    EXPECT_DOUBLE_EQ(cell->roleIcon(2)->x(), W);
    EXPECT_DOUBLE_EQ(cell->nameText(2)->x(), W * 0.5 + 160 * u) << "names never move";
    int arrived = 0;
    int id = -1;
    cell->startMoveAni(200, 3, [&](int32_t moveId) { ++arrived, id = moveId; });
    cell->startMoveAni(100, 4, [&](int32_t moveId) { ++arrived, id = moveId; });
    ASSERT_TRUE(waitFor([&] { return arrived > 0; }));
    // Frames keep running after the first arrival so that the replaced start, with its longer
    // delay of 200, would have time to report if it were still pending.
    frames(60);
    EXPECT_EQ(arrived, 1) << "a new start replaces the pending one";
    EXPECT_EQ(id, 4);
    // For a stage 640 wide at scale 1, the faces come to rest at 180 and 360.
    EXPECT_DOUBLE_EQ(cell->roleIcon(1)->x(), W * 0.5 - 140 * u);
    EXPECT_DOUBLE_EQ(cell->roleIcon(2)->x(), W * 0.5 + 40 * u);

    auto still = row({ 0, 0, fighter("L", 100), std::nullopt }, false);
    EXPECT_DOUBLE_EQ(still->roleIcon(1)->x(), W * 0.5 - 140 * u);
    bool called = false;
    still->startMoveAni(0, 0, [&](int32_t) { called = true; });
    frames(60);
    EXPECT_FALSE(called) << "a row that does not slide never calls back";

    auto gone = row({ 0, 0, fighter("L", 100), std::nullopt });
    gone->startMoveAni(0, 0, [&](int32_t) { called = true; });
    // Disposed of before any frame runs, so the slide is still pending when the row goes away.
    gone->dispose();
    frames(60);
    EXPECT_FALSE(called) << "a disposed row's slide never reports";
    cell->dispose();
    still->dispose();
}

}
