/*
 * Puts a team role panel on the stage and checks what it shows and where: the level and experience
 * texts, the attribute values, and the places of the gear, icons and labels. The tests build their
 * views through shown(), which needs the atlas SetUp loads and lets one frame pass before the view
 * is read. Most positions are checked relative to the bar, so the layouts with and without the
 * attribute row share one set of expectations. Expected lengths are multiplied by the UI scale.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/displays/team/CrewTest.h"

using lumo::common::Constants;
namespace team = lumo::ui::displays::team;

namespace {

class TeamRoleView : public crew_test::CrewTest {
protected:
    runtime::Ref<team::TeamRoleView> shown(runtime::Ref<lumo::net::data::player::RoleData> r, bool showAttr, bool isSoul = false,
        bool preview = false)
    {
        auto view = runtime::make<team::TeamRoleView>(std::move(r), teamAtlas, showAttr, isSoul, preview);
        engine->stage()->addChild(view);
        frames(1);
        return view;
    }
    void SetUp() override
    {
        CrewTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // about here before the atlas is loaded on a half-built fixture.
        if (!HasFatalFailure())
            teamAtlas = atlas("ui_team");
    }
    runtime::Ref<engine::textures::TextureAtlas> teamAtlas;
};

}

// The need is the level's "Exp" row (50 × level²) times the role's coefficient.
TEST_F(TeamRoleView, LevelAndExperienceFollowTheTables)
{
    // Role 10010005 at level 2 needs 50 × 2² × 2 = 400, so 100 experience fills 0.25 of the bar. A
    // need of 0 must give a full bar, not a division by zero.
    struct Case {
        int32_t roleId, level, exp;
        const char* levelText;
        const char* barText;
        double value;
    };
    const Case cases[] = {
        { 10010001, 0, 10, "1", "10/50", 0.2 },        // level 0 shows 1 and uses row 1
        { 10010001, 4, 800, "4", "800/800", 1.0 },     // experience equal to the need: full
        { 10010005, 2, 100, "2", "100/400", 0.25 },    // coefficient 2
        { 10999999, 3, 40, "3", "40/0", 1.0 },         // no static record: needs nothing
    };
    for (const auto& c : cases) {
        auto view = shown(role(c.roleId, c.level, c.exp), false);
        ASSERT_TRUE(view->bar()) << c.roleId;
        EXPECT_EQ(view->levelText()->text(), c.levelText) << c.roleId;
        EXPECT_EQ(view->bar()->textField()->text(), c.barText) << c.roleId;
        EXPECT_DOUBLE_EQ(view->bar()->value(), c.value) << c.roleId;
        EXPECT_TRUE(view->isFlattened());
        view->removeFromParent(true);
    }
    // Level 70 needs 50 × 4900 = 245000; level 71 gives 0 instead of following the formula
    // further.
    EXPECT_EQ(team::TeamRoleView::expNeeded(10010001, 70), 50 * 70 * 70);
    EXPECT_EQ(team::TeamRoleView::expNeeded(10010001, 71), 0);
}

TEST_F(TeamRoleView, TheAttributeRowMovesTheBarAndMarksDown)
{
    const double u = Constants::uiScale();
    auto r = role(10010003, 12);
    r->cengci = 2;
    // Both views are made with isSoul set, because the loop below reads the soul icon of each.
    auto withRow = shown(r, true, true);
    auto without = shown(role(10010003, 12), false, true);
    EXPECT_DOUBLE_EQ(withRow->bar()->y(), 460 * u);
    EXPECT_DOUBLE_EQ(without->bar()->y(), 415 * u);
    EXPECT_EQ(withRow->cengciText()->text(), "+2");
    for (auto* view : { withRow.get(), without.get() }) {
        // With the row the bar is at 460, the gear at 426 and the level at 456; without it they
        // are at 415, 381 and 411, all times the scale.
        EXPECT_DOUBLE_EQ(view->gear()->y(), view->bar()->y() - 34 * u);
        // The break count's field ends where the level's begins; the gear moves both.
        EXPECT_DOUBLE_EQ(view->cengciText()->y() + view->cengciText()->height(), view->levelText()->y());
        EXPECT_DOUBLE_EQ(view->levelText()->y(), view->gear()->y() + 30 * u);
        EXPECT_NEAR(view->levelText()->x() + view->levelText()->width() / 2, view->gear()->x() + view->gear()->width() / 2, 0.5);
        ASSERT_TRUE(view->aptIcon() && view->soulIcon());
        EXPECT_DOUBLE_EQ(view->aptIcon()->y(), view->bar()->y() - 36 * u);
        EXPECT_DOUBLE_EQ(view->soulIcon()->x(), view->aptIcon()->x());
        EXPECT_DOUBLE_EQ(view->soulIcon()->y(), view->aptIcon()->y() + view->aptIcon()->height() + 10 * u);
    }
    EXPECT_DOUBLE_EQ(withRow->aptIcon()->x() - without->aptIcon()->x(), 25 * u);
    ASSERT_TRUE(withRow->attr(0) && withRow->attr(3));
    EXPECT_FALSE(without->attr(0));
    EXPECT_DOUBLE_EQ(withRow->attr(3)->x() - withRow->attr(0)->x(), 3 * 71 * u);
    EXPECT_DOUBLE_EQ(withRow->attr(0)->y(), 502 * u);
}

TEST_F(TeamRoleView, ThePreviewRaisesTheThreeFightingAttributes)
{
    auto plain = shown(role(10010002, 5), true);
    auto preview = shown(role(10010002, 5), true, false, true);
    // The preview adds 1000 to each of the first three values and leaves the fourth at 80.
    const char* plainValues[] = { "1200", "300", "150", "80" };
    const char* previewValues[] = { "2200", "1300", "1150", "80" };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(plain->attr(i)->text(), plainValues[i]) << i;
        EXPECT_EQ(preview->attr(i)->text(), previewValues[i]) << i;
    }
    // The local reference keeps the object alive, so it can still be asked after dispose() whether
    // it let go of its role.
    preview->dispose();
    EXPECT_FALSE(preview->role());
}

// The break count and the level share the gear: the count's drawn line ends where the level's
// begins, with or without the attribute row.
TEST_F(TeamRoleView, TheBreakCountStandsOnTheLevelNotOverIt)
{
    for (bool showAttr : { false, true }) {
        auto r = role(10010001, 66, 0);
        r->cengci = 10;
        auto view = shown(r, showAttr);
        auto* count = view->cengciText();
        auto* level = view->levelText();
        ASSERT_TRUE(count && level) << showAttr;
        EXPECT_EQ(count->text(), "+10");
        // textBounds is measured inside the field, so the field's y is added to find where the
        // drawn glyphs lie; the fields' own boxes may touch without the texts overlapping.
        const auto countBox = count->textBounds(), levelBox = level->textBounds();
        EXPECT_LE(count->y() + countBox.y + countBox.height, level->y() + levelBox.y) << "attribute row " << showAttr;
        view->removeFromParent(true);
    }
}
