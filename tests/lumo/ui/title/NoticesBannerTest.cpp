/*
 * Sends notices through the hub and follows the banners they become, found by type among the
 * stage's own children. Time moves only when a test advances the loop, and the frames run
 * afterwards let the new time reach the banners, so each check reads a chosen moment of the rise,
 * the fade or the removal. Other tests look at a banner's size, at one disposed early, and at a
 * notice sent while the shared icon atlas is missing.
 */
#include <gtest/gtest.h>

#include "engine/animation/Juggler.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/displays/title/SystemNoticeView.h"
#include "toolkit/core/PopUpManager.h"
#include "../cells/CellPageTest.h"

using lumo::common::Constants;
using lumo::ui::GameUI;
using lumo::ui::displays::title::SystemNoticeView;

namespace {

class NoticesBanner : public cells_test::CellPageTest {
protected:
    std::vector<runtime::Ref<SystemNoticeView>> banners()
    {
        std::vector<runtime::Ref<SystemNoticeView>> found;
        auto& stage = *engine->stage();
        for (int32_t i = 0; i < stage.numChildren(); ++i) {
            // Results keep the stage's child order, and later banners are added above earlier
            // ones, so index 0 is the oldest notice still shown.
            if (auto banner = std::dynamic_pointer_cast<SystemNoticeView>(stage.getChildAt(i)))
                found.push_back(banner);
        }
        return found;
    }
};

TEST_F(NoticesBanner, RisesFadesAndLeavesTheStage)
{
    // Empty text must add no banner, or the count of two below would be three.
    hub()->addSystemNotice("");
    EXPECT_TRUE(banners().empty());
    hub()->addSystemNotice("背包已满");
    hub()->addSystemNotice("次数不足");
    auto shown = banners();
    ASSERT_EQ(shown.size(), 2u);
    auto banner = shown[0];
    // Read before any frame runs, as the later positions are measured from this resting point.
    double start = banner->y();
    EXPECT_DOUBLE_EQ(banner->my(), 200);
    EXPECT_DOUBLE_EQ(banner->alpha(), 0);
    EXPECT_TRUE(banner->isFlattened());
    // Drawn above the shell and its pop-ups: the stage's last children.
    EXPECT_EQ(engine->stage()->getChildIndex(shown[1].get()), engine->stage()->numChildren() - 1);

    loop().advance(1000);
    frames(2);
    // The whole rise, 60 units times the UI scale, is done within the first second, when the
    // banner is also fully opaque.
    EXPECT_NEAR(banner->y(), start - 60 * Constants::uiScale(), 0.5);
    EXPECT_NEAR(banner->alpha(), 1, 0.05);
    loop().advance(1000);
    frames(2);
    EXPECT_LT(banner->alpha(), 1);
    // The fade happens in place: alpha drops while y stays where the rise ended.
    EXPECT_NEAR(banner->y(), start - 60 * Constants::uiScale(), 0.5);
    loop().advance(1100);
    frames(2);
    // The local reference keeps the object alive, so its state can still be read after it has left
    // the stage.
    EXPECT_TRUE(banner->isDisposed());
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_TRUE(banners().empty());
}

TEST_F(NoticesBanner, LongTextGrowsTheFrameDownwards)
{
    hub()->addSystemNotice("短");
    hub()->addSystemNotice(std::string(60, 'W') + " " + std::string(60, 'W') + " " + std::string(60, 'W'));
    auto shown = banners();
    ASSERT_EQ(shown.size(), 2u);
    // Frame and text are the banner's two children; both grow by the same amount.
    auto shortFrame = shown[0]->getChildAt(1), longFrame = shown[1]->getChildAt(1);
    auto longText = shown[1]->getChildAt(2);
    EXPECT_GT(longFrame->height(), shortFrame->height());
    EXPECT_DOUBLE_EQ(longFrame->height(), longText->height());
    EXPECT_DOUBLE_EQ(longFrame->y(), shortFrame->y());
}

TEST_F(NoticesBanner, DisposedEarlyNoTweenReachesIt)
{
    hub()->addSystemNotice("离开");
    auto banner = banners().at(0);
    frames(3);
    banner->dispose();
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_EQ(banner->numChildren(), 0);
    // Four seconds outlast the 3.1 seconds after which an undisturbed banner is gone, so a tween
    // still bound to the disposed one would have run by now.
    loop().advance(4000);
    frames(3);
    EXPECT_TRUE(banners().empty());
}

TEST_F(NoticesBanner, WithoutTheShellAtlasNothingIsShown)
{
    auto atlas = GameUI::atlas_icon;
    GameUI::atlas_icon = nullptr;
    hub()->addSystemNotice("太早了");
    // The atlas is a static shared with other tests, so it is put back before the check.
    GameUI::atlas_icon = atlas;
    EXPECT_TRUE(banners().empty());
}

}
