/*
 * Runs the game on a native stage and sends it the events a device would: key presses,
 * deactivation and activation. The back key is tried against each state that can claim it, in
 * turn: the loading indicator, a registered panel, an open exit question, and finally none of
 * these. The tests share process-wide singletons with the game, so the order of steps and the
 * resets between them matter.
 */
#include "lumo/common/Constants.h"
#include "lumo/common/VQGameSetting.h"
#include "lumo/game/HubFixture.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "platforms/PlatformConstants.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/events/KeyboardEvent.h"

using lumo::ui::common::ReturnPanelHandler;

namespace {

class StartupGameStage : public hub_test::HubTest {
protected:
    // The flag is static and set in the hook that comes before the game's start.
    void beforeInit() override { platforms::PlatformConstants::platformFlag = 1001; }
    void TearDown() override
    {
        // Panels queued by one test would otherwise still be there to take the back key in the
        // next.
        ReturnPanelHandler::resetInstance();
        HubTest::TearDown();
    }
    // Dispatches a key press on the native stage; true when its default was prevented.
    bool press(uint32_t keyCode)
    {
        runtime::events::KeyboardEvent event("keyDown", 0, keyCode);
        nativeStage->dispatchEvent(event);
        // One frame runs before the result is read, so that what the key set off can take effect.
        loop().runFrames(1);
        return event.isDefaultPrevented();
    }

    struct Panel : lumo::ui::common::IReturnable, runtime::Object {
        int closed = 0;
        void returnToLastPnl() override { ++closed; }
    };
};

}

TEST_F(StartupGameStage, TheGameConstantsTakeTheStageOnce)
{
    EXPECT_EQ(lumo::common::Constants::StageWidth(), 640);
    EXPECT_EQ(lumo::common::Constants::StageHeight, 960);
    EXPECT_EQ(Game::instance, game.get());
    EXPECT_EQ(Game::CID, "VQ");
}

TEST_F(StartupGameStage, TheBackKeyClosesAPanelBeforeAskingToExit)
{
    // Another key is also kept from its default action, but it asks nothing.
    EXPECT_TRUE(press(65));
    EXPECT_EQ(game->exitPopUpPnl(), nullptr);

    lumo::ui::common::Loading::showLoading();
    // While loading shows, the back key is swallowed: neither a panel nor the exit question
    // reacts.
    EXPECT_TRUE(press(Game::BACK_KEY));
    EXPECT_EQ(game->exitPopUpPnl(), nullptr);
    lumo::ui::common::Loading::hideLoading();

    auto panel = runtime::make<Panel>();
    // The queue is given a raw pointer and a lifetime token, so the test's own reference keeps the
    // panel alive.
    ReturnPanelHandler::inst().addToQueue(panel.get(), panel->lifetimeToken());
    press(Game::BACK_KEY);
    EXPECT_EQ(panel->closed, 1);
    EXPECT_EQ(game->exitPopUpPnl(), nullptr);

    // The panel took the previous press and is no longer in the way, so this one reaches the exit
    // question.
    press(Game::BACK_KEY);
    auto question = game->exitPopUpPnl();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title(), "提示");
    EXPECT_EQ(question->desc(), "要退出游戏吗？");
    // A dialog shows the loading indicator until it has built its contents.
    lumo::ui::common::Loading::hideLoading();
    press(Game::BACK_KEY);
    // Pressing again while the question is open must not stack a second dialog.
    EXPECT_EQ(game->exitPopUpPnl(), question);

    question->closeWindow();
    lumo::ui::common::Loading::hideLoading();
    press(Game::BACK_KEY);
    // Once closed, the old dialog is not reused: the next press makes a new one, whose OK button
    // requests the exit.
    ASSERT_NE(game->exitPopUpPnl(), question);
    game->exitPopUpPnl()->clickOk();
    EXPECT_TRUE(runtime::desktop::NativeApplication::nativeApplication()->exitRequested());
}

TEST_F(StartupGameStage, ReturningRestoresThePlayersMusicVolume)
{
    auto& settings = lumo::common::VQGameSetting::getInstance();
    // Zero is the telling case, as a chosen silence equals the muted state and must still come
    // back as zero; 0.4 goes to 0 and returns to 0.4.
    for (double chosen : { 0.4, 0.0, 1.0 }) {
        settings.setBgm_volumn(chosen);
        runtime::events::Event deactivate("deactivate");
        nativeStage->dispatchEvent(deactivate);
        EXPECT_EQ(settings.bgm_volumn(), 0);
        runtime::events::Event activate("activate");
        nativeStage->dispatchEvent(activate);
        EXPECT_EQ(settings.bgm_volumn(), chosen);
    }
}
