// The shell information window: bonuses at the shell's level, the buttons of each opening mode,
// and where each button leads (the level-up hand-over, the equip page, the exchange request).

#include <gtest/gtest.h>

#include "ShellTestBase.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/rendao/RenDaoShengJiPage.h"

using lumo::ui::displays::rendao::RenDaoInfoPopWindow;
using lumo::ui::displays::rendao::RenDaoItem;
using lumo::ui::displays::rendao::RenDaoShengJiPage;
using runtime::Value;

namespace {

class RenDaoInfoPopWindowTest : public shell_test::ShellTestBase {
protected:
    lumo::ui::displays::rendao::RenDaoManager& shells() { return *center()->rendaoData; }

    // Stores a panel with the wanted shell first and a second one behind it, then builds the
    // record from entry 0. The order matters, and a further call replaces the panel stored before.
    runtime::Ref<RenDaoItem> owned(int32_t itemid, int32_t level)
    {
        storePanel({ shell("me", itemid, level), shell("d1", 26000001) });
        return shells().getRenDaoItemBySpiritData(*panel()->spirits[0], 0, nullptr);
    }
    // Returns once the window's atlas is in and two more frames have passed, so labels and buttons
    // can be read at once.
    runtime::Ref<RenDaoInfoPopWindow> show(const runtime::Ref<RenDaoItem>& item, const std::string& mode,
        Value extra = Value::null())
    {
        auto window = runtime::make<RenDaoInfoPopWindow>(item, mode, extra);
        lumo::ui::common::VQPopUpManager::addPopUp(window, true);
        waitFor([&] { return window->atlasLoadComplete(); });
        frames(2);
        return window;
    }
};

TEST_F(RenDaoInfoPopWindowTest, BonusesAreTheValuesAtTheShellsLevel)
{
    auto one = show(owned(26000001, 1), "");
    EXPECT_EQ(one->bonus(0)->text(), "+10");
    // A shell with one attribute has no second label at all, so the accessor gives null.
    EXPECT_EQ(one->bonus(1), nullptr);
    EXPECT_EQ(one->gradeLabel()->text(), "1级");
    one->closeWindow();
    frames(2);
    auto two = show(owned(26000003, 3), "");
    // Two levels above the first: the shell starts at +10 and +20 and grows by 5 and 7 a level, so
    // 10 + 2 * 5 = 20 and 20 + 2 * 7 = 34.
    EXPECT_EQ(two->bonus(0)->text(), "+20");
    EXPECT_EQ(two->bonus(1)->text(), "+34");
}

TEST_F(RenDaoInfoPopWindowTest, EachModeShowsItsButtons)
{
    // The right button's place follows from the left one: hidden in weihuode, it leaves the right
    // button alone in the middle.
    struct Case {
        const char* mode;
        bool left;
        bool rightCentred;
    } cases[] = { { "team", true, false }, { "duihuan", true, false }, { "weihuode", false, true }, { "", true, false } };
    const double W = lumo::common::Constants::StageWidth();
    for (const auto& c : cases) {
        auto window = show(owned(26000001, 1), c.mode);
        EXPECT_EQ(window->leftButton()->visible(), c.left) << c.mode;
        auto* right = window->rightButton();
        // Centred, it starts left of the middle; beside the left button it starts right of it.
        EXPECT_EQ(right->x() < W / 2, c.rightCentred) << c.mode;
        // Closed before the next turn, so that the windows of different modes don't pile up.
        window->closeWindow();
        frames(2);
    }
}

TEST_F(RenDaoInfoPopWindowTest, LevellingUpHandsTheShellOverBeforeTheSwitch)
{
    auto item = owned(26000001, 2);
    auto window = show(item, "team");
    window->onRight();
    // The level-up page is told where it was entered from; the team mode leaves "02" here.
    EXPECT_EQ(shells().enterType, "02");
    auto p = page<RenDaoShengJiPage>();
    // The page changes some frames later, so the lookup is repeated inside the condition. The &&
    // keeps the atlas from being asked of a null page.
    waitFor([&] { return (p = page<RenDaoShengJiPage>()) && p->atlasLoadComplete(); });
    ASSERT_TRUE(p);
    // The page read the shell when it built, whether or not its atlas was in already.
    EXPECT_EQ(p->item(), item);
    // The list must exist and start out empty, not be null.
    ASSERT_TRUE(shells().shengji_item_arr);
    EXPECT_TRUE(shells().shengji_item_arr->empty());
}

TEST_F(RenDaoInfoPopWindowTest, ExchangeSendsTheShellsIdWithOrWithoutAPrice)
{
    // Built from the table row and not from an owned shell, so the record has no uid. That is why
    // the request has to name the itemid.
    auto item = shells().getRenDaoItemByItemId(26000002, 0, nullptr);
    auto window = show(item, "duihuan");
    // The picture is taken before the press, while the window still stands as it opened.
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "shell_info_exchange", "lumo/golden/rendao"), "");
    window->onLeft();
    auto requests = sentOf(32, 4);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["itemid"].toInt32(), 26000002);
}

TEST_F(RenDaoInfoPopWindowTest, AShellNotOwnedShowsOnlyItsCloseButton)
{
    // Looked up by id, so no panel needs to be stored for a shell the player lacks.
    auto window = show(shells().getRenDaoItemByItemId(26000003, 0, nullptr), "weihuode");
    EXPECT_FALSE(window->leftButton()->visible());
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "shell_info_reward", "lumo/golden/rendao"), "");
}

}
