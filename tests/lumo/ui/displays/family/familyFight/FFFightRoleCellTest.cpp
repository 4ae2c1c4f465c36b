/*
 * Drives single FFFightRoleCell rows without a fight page: a row gets its data, is added to the
 * host page, slides its faces in, takes damage and is stripped or disposed. Positions are computed
 * from the stage width and the UI scale, so the expected values hold on other screen sizes. Time
 * passes only through the waits and frame steps, and a row that is given no parent has to be
 * disposed by the test that made it.
 */
#include <gtest/gtest.h>

#include "../../fight/FightRowFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/family/familyFight/FFFightRoleCell.h"

using lumo::common::Constants;
using lumo::ui::displays::family::familyFight::FFFightRoleCell;
using lumo::ui::displays::fight::FightRoleData;
using lumo::ui::displays::fight::FightRoleRecord;
using runtime::Ref;

namespace {

using fight_test::RowHost;

class FFFightRoleCellTest : public fight_test::FightRowTest {
protected:
    // Both HP values of the record start equal. Without a face the sprite stays null, which is how
    // a fighter whose face is kept from an earlier round is described.
    static FightRoleRecord fighter(const char* name, double hp, bool withFace = true)
    {
        return { name, hp, hp, withFace ? runtime::make<engine::display::Sprite>() : nullptr };
    }
    Ref<FFFightRoleCell> row(FightRoleData data, bool leftMove = true)
    {
        // The data is set before the row joins the host, so the row is complete when it is first
        // shown.
        auto cell = runtime::make<FFFightRoleCell>(atlas, true, leftMove);
        cell->setData(data);
        page<RowHost>()->addChild(cell);
        return cell;
    }
};

TEST_F(FFFightRoleCellTest, FacesSlideFromTheEdgesAndAKeptLeftFaceStays)
{
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth();
    auto both = row({ 0, 0, fighter("L", 300), fighter("R", 200) });
    auto kept = row({ 0, 0, fighter("L", 300, false), fighter("R", 200) }, false);
    // Both faces start just outside the stage. With a scale of 1 and a width of 640, say, the left
    // one slides from -100 to 180 and the right one from 640 to 360.
    EXPECT_DOUBLE_EQ(both->roleIcon(1)->x(), -100 * u);
    EXPECT_DOUBLE_EQ(both->roleIcon(2)->x(), W);
    EXPECT_FALSE(kept->roleIcon(1)) << "a fighter without a face gets none";
    EXPECT_EQ(kept->nameText(1)->text(), "L");
    EXPECT_EQ(kept->hpLabel(1)->text(), "300");
    std::vector<int32_t> arrived;
    // The callbacks write into a local vector by reference. Waiting for both entries makes sure
    // neither row reports after the vector is gone.
    both->startMoveAni(0, 0, [&](int32_t id) { arrived.push_back(id); });
    kept->startMoveAni(100, 1, [&](int32_t id) { arrived.push_back(id); });
    ASSERT_TRUE(waitFor([&] { return arrived.size() == 2; }));
    EXPECT_EQ(arrived, (std::vector<int32_t> { 0, 1 }));
    EXPECT_DOUBLE_EQ(both->roleIcon(1)->x(), W * 0.5 - 140 * u);
    EXPECT_DOUBLE_EQ(both->roleIcon(2)->x(), W * 0.5 + 40 * u);
    EXPECT_DOUBLE_EQ(kept->roleIcon(2)->x(), W * 0.5 + 40 * u);

    // This row has a left face of its own but leftMove off, and it is never added to a parent; the
    // slide runs all the same.
    auto still = runtime::make<FFFightRoleCell>(atlas, true, false);
    auto face = runtime::make<engine::display::Sprite>();
    still->setData({ 0, 0, FightRoleRecord { "L", 10, 10, face }, fighter("R", 10) });
    // A null callback is allowed: the row finishes its slide and reports to nobody.
    still->startMoveAni(0, 2, nullptr);
    frames(20);
    EXPECT_DOUBLE_EQ(face->x(), -100 * u) << "with leftMove off the left face waits out the slide";
    frames(40);
    EXPECT_DOUBLE_EQ(face->x(), W * 0.5 - 140 * u) << "and takes its place at the end";
    still->dispose();
}

TEST_F(FFFightRoleCellTest, EachSideKeepsItsOwnFailMark)
{
    const double u = Constants::uiScale();
    // The marks are placed from a whole-number half, so an odd width of 641 gives 320 here, while
    // the faces use the exact half.
    const int32_t half = Constants::StageWidth() >> 1;
    auto cell = row({ 0, 0, fighter("L", 300), fighter("R", 100) });
    cell->addDamage(1, 120, 3);
    EXPECT_EQ(cell->hpLabel(1)->text(), "180");
    // 300 - 120 leaves 180, and 180 - 200 shows 0, not -20. Reaching 0 is what brings the mark.
    cell->addDamage(1, 200, 3);
    EXPECT_EQ(cell->hpLabel(1)->text(), "0");
    ASSERT_TRUE(cell->failMark(1));
    EXPECT_DOUBLE_EQ(cell->failMark(1)->x() + cell->failMark(1)->width(), half - 45 * u);
    const auto first = cell->failMark(1);
    cell->addDamage(1, 50, 3);
    EXPECT_EQ(cell->failMark(1), first) << "another hit on a beaten fighter adds no mark";
    // The right side goes from 100 to 60 here and is beaten by the next hit of 100.
    cell->addDamage(2, 40, 3);
    EXPECT_TRUE(cell->failMark(1)) << "a hit leaving the other side alive keeps the beaten side's mark";
    cell->addDamage(2, 100, 3);
    ASSERT_TRUE(cell->failMark(2));
    EXPECT_DOUBLE_EQ(cell->failMark(2)->x(), half + 45 * u);
    // Negative damage heals. One step of 10 is enough to lift the left side above 0 because HP
    // stops at 0; a running total of -70 would stay below it and keep the mark.
    cell->addDamage(1, -10, 3);
    EXPECT_FALSE(cell->failMark(1)) << "a mark goes only when its side rises above 0";
    EXPECT_TRUE(cell->failMark(2));

    auto alone = row({ 0, 0, fighter("L", 10), std::nullopt });
    alone->addDamage(2, 50, 3);
    EXPECT_FALSE(alone->failMark(2)) << "a hit on an empty side is ignored";
}

// The strip's band is dark for the fight page's white HP; the guild's brown one needs a light
// ground of its own, drawn under it and holding the whole label, on both sides.
TEST_F(FFFightRoleCellTest, EachBrownHpStandsOnItsOwnGround)
{
    auto cell = row({ 0, 0, fighter("L", 300), fighter("R", 200) });
    for (int side : { 1, 2 }) {
        SCOPED_TRACE(side);
        const auto& ground = side == 1 ? cell->_role1HpGround : cell->_role2HpGround;
        const auto& hp = cell->hpLabel(side);
        ASSERT_TRUE(ground);
        ASSERT_TRUE(hp);
        // A lower child index is drawn earlier, so the ground lies under the digits.
        EXPECT_LT(cell->getChildIndex(ground.get()), cell->getChildIndex(hp.get()));
        const auto g = ground->bounds();
        // Where the digits are drawn, in the row.
        auto drawn = hp->txt()->textBounds();
        // Text bounds are local to the text field, so the offsets of the field and of its label
        // are added to bring them into the row's coordinates, where the ground's bounds already
        // are.
        drawn.x += hp->x() + hp->txt()->x();
        drawn.y += hp->y() + hp->txt()->y();
        EXPECT_LE(g.x, drawn.x);
        EXPECT_LE(g.y, drawn.y);
        EXPECT_GE(g.x + g.width, drawn.x + drawn.width);
        EXPECT_GE(g.y + g.height, drawn.y + drawn.height);
        EXPECT_LE(g.y + g.height, cell->height()) << "the ground stays in its row";
    }
    auto fightRow = runtime::make<lumo::ui::displays::fight::FightRoleCell>(atlas, true);
    fightRow->setData({ 0, 0, fighter("L", 300), fighter("R", 200) });
    EXPECT_FALSE(fightRow->_role1HpGround) << "the fight page's white HP stands on the band itself";
    fightRow->dispose();
}

TEST_F(FFFightRoleCellTest, StrippingLeavesOnlyTheLeftFace)
{
    auto cell = row({ 0, 0, fighter("L", 10), fighter("R", 10) });
    // The hit takes the right side from 10 to 0 so that a fail mark exists and is part of what
    // gets stripped.
    cell->addDamage(2, 10, 3);
    // Both faces are held here, since the row drops its right one and could no longer be asked for
    // it.
    const auto left = cell->roleIcon(1);
    const auto right = cell->roleIcon(2);
    const int before = cell->numChildren();
    cell->remvoeDis();
    // Background, names, HP labels and their grounds, the right face and the mark are gone.
    EXPECT_EQ(cell->numChildren(), before - 9);
    EXPECT_FALSE(cell->_role1HpGround);
    EXPECT_FALSE(cell->_role2HpGround);
    EXPECT_EQ(left->parent(), cell.get());
    EXPECT_EQ(right->parent(), nullptr);
    EXPECT_FALSE(cell->roleIcon(2));
    EXPECT_FALSE(cell->failMark(2));
    EXPECT_EQ(cell->parent(), page<RowHost>().get()) << "the row stays on its parent";
    // Stripping spares the left face for later rounds; disposing the row is what finally takes it
    // off.
    cell->dispose();
    EXPECT_EQ(left->parent(), nullptr);
}

}
