// The guidance result window: the master's farewell and one entry per crew member.

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/huodong/ZhidianGainResult.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/ZhiDianResultWindow.h"
#include "runtime/JSON.h"

using lumo::ui::displays::qiyu::ZhiDianResultWindow;

namespace {

class ZhiDianResultWindowTest : public dialog_test::DialogTest {
protected:
    runtime::Ref<ZhiDianResultWindow> open(const char* gains)
    {
        auto res = runtime::make<lumo::net::data::huodong::ZhidianGainResult>();
        // The gains are pasted into the reply as raw JSON, so the argument must be a valid array.
        // The other fields are the same for each test.
        res->fromObject(runtime::JSON::parse(std::string(R"({"index":0,"npc":1,"succ":true,"expGains":)") + gains + "}"));
        auto window = runtime::make<ZhiDianResultWindow>(runtime::Value(res));
        EXPECT_TRUE(showPopUp(window));
        return window;
    }
    // The glyphs of a text in the stage's space.
    static runtime::geom::Rectangle glyphs(engine::text::TextField& field)
    {
        // The text's own box is used because glyphs can reach beyond the field's height. Both
        // corners are converted, so scaling by the parents is included in the width and height.
        auto box = field.textBounds();
        auto topLeft = field.localToGlobal({ box.x, box.y });
        auto bottomRight = field.localToGlobal({ box.x + box.width, box.y + box.height });
        return { topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y };
    }
    static bool hasChild(engine::display::Sprite& entry, size_t count) { return static_cast<size_t>(entry.numChildren()) == count; }
};

TEST_F(ZhiDianResultWindowTest, MembersStandTwoToARowAndOnlyALevelUpShowsTheNewLevel)
{
    // The three members cover a level that rises, one that stays and one that falls. Only the
    // first may count as a level-up.
    auto window = open(R"([{"role":10010001,"exp":500,"level_before":9,"level_after":10},
        {"role":10010002,"exp":500,"level_before":20,"level_after":20},
        {"role":10010003,"exp":500,"level_before":20,"level_after":19}])");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "高人指点结果");
    const auto& entries = window->entries();
    ASSERT_EQ(entries.size(), 3u);
    double u = lumo::common::Constants::uiScale();
    EXPECT_EQ(entries[0]->mx(), 40);
    EXPECT_EQ(entries[1]->mx(), 310);
    // The third entry starts a new row, so it is back in the left column at 40.
    EXPECT_EQ(entries[2]->mx(), 40);
    EXPECT_EQ(entries[0]->y(), entries[1]->y());
    // Rows are 105 units high with 20 between them, both scaled by uiScale(). The tolerance takes
    // up rounding in the scaled positions.
    EXPECT_NEAR(entries[2]->y() - entries[0]->y(), 105 * u + 20 * u, 0.01);
    // Head, name, experience and level; a level-up adds the arrow and the new level.
    EXPECT_EQ(entries[0]->numChildren(), 6);
    EXPECT_EQ(entries[1]->numChildren(), 4);
    EXPECT_EQ(entries[2]->numChildren(), 4);
    // The new level is the last of the six children, after the arrow. The cast gives null if the
    // order of the children changes, and the ASSERT then stops the test.
    auto newLevel = std::dynamic_pointer_cast<engine::text::TextField>(entries[0]->getChildAt(5));
    ASSERT_TRUE(newLevel);
    EXPECT_EQ(newLevel->text(), "10");
    // The master's head and the three members' share the window's pool.
    EXPECT_EQ(window->cells().size(), 4u);
    window->closeWindow();
    // Closing the window has to empty the pool, so that no head cell stays registered with a
    // closed window.
    EXPECT_TRUE(window->cells().empty());
}

TEST_F(ZhiDianResultWindowTest, NoGainsShowTheFarewellAlone)
{
    auto window = open("[]");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->entries().empty());
    // Index 3 is the fourth entry: 3 / 2 = 1 is its row, and the remainder 1 puts it in the right
    // column at 310.
    EXPECT_EQ(ZhiDianResultWindow::entryRow(3), 1);
    EXPECT_EQ(ZhiDianResultWindow::entryMx(3), 310);
}

// A name's glyphs run lower than its short field: the experience line starts under them, and
// the level line keeps its 32 units below the experience.
TEST_F(ZhiDianResultWindowTest, TheExperienceLineStandsUnderTheMembersName)
{
    auto window = open(R"([{"role":10010001,"exp":500,"level_before":9,"level_after":10},
        {"role":10010002,"exp":500,"level_before":20,"level_after":20}])");
    ASSERT_TRUE(window);
    for (const auto& entry : window->entries()) {
        // The children are taken by position: 0 is the head, 1 the name, 2 the experience and 3
        // the level. Adding a child before these shifts the indexes used here.
        auto name = std::dynamic_pointer_cast<engine::text::TextField>(entry->getChildAt(1));
        auto exp = std::dynamic_pointer_cast<lumo::ui::components::VQIconLabel>(entry->getChildAt(2));
        auto level = std::dynamic_pointer_cast<lumo::ui::components::VQIconLabel>(entry->getChildAt(3));
        ASSERT_TRUE(name && exp && level && exp->txt() && level->txt());
        // An empty name has no glyphs to measure, and the comparison below would then say nothing.
        ASSERT_FALSE(name->text().empty());
        auto nameBox = glyphs(*name), expBox = glyphs(*exp->txt());
        // y grows downward, so the top of the experience text must be at or below the bottom of
        // the name's glyphs.
        EXPECT_GE(expBox.y, nameBox.y + nameBox.height) << name->text();
        // This distance scales with RationScreenHeight, unlike the row distance in the first test,
        // which uses uiScale().
        EXPECT_NEAR(level->y() - exp->y(), 32 * lumo::common::Constants::RationScreenHeight, 0.01);
    }
}

}
