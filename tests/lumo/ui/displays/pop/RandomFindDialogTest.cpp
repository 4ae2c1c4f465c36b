/*
 * Builds the random find window from an event's type and id and checks its texts, its head and its
 * closing. The helper puts a player of the wanted level into the data centre first, then shows the
 * window and waits until its atlas is loaded or it has disposed of itself. Type 2 events are
 * souls, type 1 events are guidance whose experience depends on the player's level. Ids that
 * cannot be resolved end in a disposed window, so tests check isDisposed() before reading any
 * field.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RandEventRes.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/RandomResPopWindow.h"
#include "../entry/EntryGolden.h"
#include "DialogTest.h"

// A mission's random find in its own window: a soul, or a master's guidance from the pack's
// "Huodong" guidance table (master 1: face 10001, experience 100; master 2: face 10002, 105).

using lumo::ui::displays::pop::RandomResPopWindow;
using runtime::Ref;

namespace {

class RandomFindDialogTest : public dialog_test::DialogTest {
protected:
    // The player goes in before the window is built, because the guidance text is worked out from
    // the level. The window is returned even when it closed itself, so the result is never null
    // but may be disposed.
    Ref<RandomResPopWindow> show(int type, int id, int level = 1)
    {
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->level = level;
        hub()->data()->player = player;
        auto event = runtime::make<lumo::net::data::player::RandEventRes>();
        event->type = type;
        event->id = id;
        auto window = runtime::make<RandomResPopWindow>(runtime::Value(event));
        lumo::ui::common::VQPopUpManager::addPopUp(window, true);
        // Either outcome ends the wait. Waiting for the atlas alone could run to the timeout for a
        // find that closes while it builds.
        waitFor([&] { return window->atlasLoadComplete() || window->isDisposed(); });
        frames(2);
        return window;
    }
};

TEST_F(RandomFindDialogTest, ASoulShowsItsRole)
{
    auto window = show(2, 11010001);
    ASSERT_FALSE(window->isDisposed());
    EXPECT_EQ(window->titleField()->text(), "获得灵魂");
    ASSERT_TRUE(window->head());
    // Here 11010001 - 1000000 = 10010001, the role whose name fills the title, the name and the
    // description.
    EXPECT_EQ(window->head()->dat()["name"].toString(), "林风") << "a soul's id is its role's plus 1000000";
    EXPECT_EQ(window->titleDesc()->text(), "恭喜船长！获得林风的灵魂1个");
    EXPECT_EQ(window->nameText()->text(), "林风");
    EXPECT_EQ(window->itemDesc()->text(), "林风自幼习武，行走江湖多年。");
    EXPECT_EQ(window->bottomDesc()->text(), "到灵魂列表中，查看所有灵魂");
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "random_find_soul", "lumo/golden/campaign"), "");
    window->leftButton()->dispatchEventWith("triggered");
    frames(2);
    EXPECT_TRUE(window->isDisposed());
}

TEST_F(RandomFindDialogTest, GuidanceGrowsATenthOfItsExperienceALevel)
{
    struct Case {
        int master, level;
        const char* exp;
        const char* master_;
    };
    // The amount is base x (1 + (level - 1) / 10): 100 at level 4 gives 130, 100 at level 16 gives
    // 250, and 105 at level 12 gives 105 x 2.1 = 220.5, so the fraction is kept in the text.
    const Case cases[] = { { 1, 1, "100", "林风" }, { 1, 4, "130", "林风" }, { 1, 16, "250", "林风" }, { 2, 12, "220.5", "苏雨" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.master) + " at " + std::to_string(c.level));
        auto window = show(1, c.master, c.level);
        ASSERT_FALSE(window->isDisposed());
        EXPECT_EQ(window->titleField()->text(), "高人指点");
        EXPECT_EQ(window->itemDesc()->text(), std::string("指点结束后，拜谢前辈，即可让所有上阵船员获得") + c.exp + "点经验");
        EXPECT_EQ(window->head()->dat()["name"].toString(), c.master_) << "face 10001 is role 10010001";
        // The description wraps inside the window instead of running off the stage.
        auto& desc = *window->itemDesc();
        // Measured in the window's coordinates. The field's box and the text inside it are checked
        // separately, since text can reach past its field.
        auto bounds = desc.getBounds(window.get());
        EXPECT_LE(bounds.x + bounds.width, window->width()) << "field " << bounds.x << " + " << bounds.width;
        EXPECT_LE(desc.x() + desc.textBounds().right(), window->width());
        window->closeWindow();
    }
}

TEST_F(RandomFindDialogTest, FindsItCannotShowCloseAsTheyBuild)
{
    EXPECT_TRUE(show(2, 99)->isDisposed()) << "an item of no kind";
    EXPECT_TRUE(show(1, 77)->isDisposed()) << "a guidance the table lacks";
}

}
