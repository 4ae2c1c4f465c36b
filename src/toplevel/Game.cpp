/*
 * Runs the game stage from the moment it is put on the display list until the application exits.
 * Being added to the stage triggers the setup: screen constants first, then the handover of this
 * container to GameHandle and the listener for deactivation. Deactivate and activate then work as
 * a pair around mPaused and the saved volume. The back key goes through a chain of checks that
 * ends in an exit question or the platform's own exit. Callbacks that may run later hold a
 * lifetime token and do nothing once this object is gone.
 */
#include "toplevel/Game.h"

#include <cmath>

#include "engine/display/ScreenRatios.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQGameSetting.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/system/Capabilities.h"
#include "toolkit/system/DeviceCapabilities.h"

using runtime::Listener;

Game::Game(int32_t mode, std::string cid)
    : _gameMode(mode)
{
    instance = this;
    CID = std::move(cid);
    // The stage is not available in the constructor, so all setup that reads its size waits for
    // this event.
    addEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &Game::onAddToStage));
}

Game::~Game()
{
    // A newer Game may have taken over the pointer; only the one it still names may clear it.
    if (instance == this)
        instance = nullptr;
}

void Game::onAddToStage()
{
    // Setup is meant to run once; without the removal, adding the sprite to a stage again would
    // repeat it.
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &Game::onAddToStage));
    // The back key is listened for only on ARM devices; on other processors onKeyDown is not
    // registered here.
    if (runtime::system::Capabilities::cpuArchitecture() == "ARM") {
        if (auto* native = runtime::display::Stage::current())
            native->addEventListener(runtime::events::KeyboardEvent::KEY_DOWN, Listener(this, &Game::onKeyDown));
    }
    // The measures have to be in place before init hands the container on, because what is built
    // in it may read them.
    initConstants();
    init();
}

void Game::initConstants()
{
    using lumo::common::Constants;
    Constants::setStageWidth(int32_t(stage()->stageWidth()));
    Constants::StageHeight = int32_t(stage()->stageHeight());
    Constants::refreshRatioScreen();
    // A start without the welcome stage (develop mode, tests) has not measured the engine's
    // design ratios, which the pages' margins read; the same stage gives them.
    if (std::isnan(engine::display::ScreenRatios::RationScreenWidth) || std::isnan(engine::display::ScreenRatios::RationScreenHeight)) {
        engine::display::ScreenRatios::RationScreenWidth = Constants::RationScreenWidth;
        engine::display::ScreenRatios::RationScreenHeight = Constants::RationScreenHeight;
    }
    Constants::DeviceDPI = toolkit::system::DeviceCapabilities::dpi();
    // The ratios scale from reference densities of 326 and 72: a device of 163 dpi gives 326 / 163
    // = 2 here and about 0.44 below.
    Constants::RatioDPI = 326.0 / Constants::DeviceDPI;
    Constants::RatioDPIPC = 72.0 / Constants::DeviceDPI;
}

void Game::init()
{
    lumo::game::handlers::GameHandle::getInstance()->init(
        std::static_pointer_cast<engine::display::DisplayObjectContainer>(selfRef()), _gameMode);
    if (auto* native = runtime::display::Stage::current())
        native->addEventListener("deactivate", Listener(this, &Game::stage_deactivateHandler), false, 0, true);
    platforms::PlatformConfig::platform()->onResume();
}

// The volume the player chose is kept and given back on return, also a muted one.
void Game::stage_deactivateHandler()
{
    auto& platform = *platforms::PlatformConfig::platform();
    platform.onPause();
    platform.hideUI();
    auto& settings = lumo::common::VQGameSetting::getInstance();
    // A second deactivate without an activate between would otherwise save the 0 set below and
    // lose the player's volume.
    if (!mPaused)
        mVolumeBeforePause = settings.bgm_volumn();
    mPaused = true;
    settings.setBgm_volumn(0);
    // This listener exists only while the game is paused; the activate handler takes it off again.
    if (auto* native = runtime::display::Stage::current())
        native->addEventListener("activate", Listener(this, &Game::stage_activateHandler), false, 0, true);
}

void Game::stage_activateHandler()
{
    auto& platform = *platforms::PlatformConfig::platform();
    platform.onResume();
    platform.showUI();
    if (auto* native = runtime::display::Stage::current())
        native->removeEventListener("activate", Listener(this, &Game::stage_activateHandler));
    // Without a preceding pause there is no saved volume, and full volume is used.
    lumo::common::VQGameSetting::getInstance().setBgm_volumn(mPaused ? mVolumeBeforePause : 1);
    mPaused = false;
}

void Game::onKeyDown(runtime::events::KeyboardEvent& event)
{
    // The default action is stopped for every key that arrives, before the key is looked at.
    event.preventDefault();
    if (event.keyCode() != BACK_KEY)
        return;
    // The order decides what one press does: nothing during loading, else closing one panel, else
    // nothing while the exit window is open, and only then leaving the game.
    if (lumo::ui::common::Loading::isLoading())
        return;
    if (lumo::ui::common::ReturnPanelHandler::inst().removeOne())
        return;
    if (exitPopUpPnl_ && !exitPopUpPnl_->isDisposed())
        return;
    if (platforms::PlatformConstants::platformFlag >= 1) {
        auto& platform = *platforms::PlatformConfig::platform();
        // The callback is registered before exit is called, so it is already in place when the
        // platform answers. The platform can either confirm through it or have the game ask its
        // own question through the function given to exit.
        platform.setExitCallback([this, token = lifetimeToken()](const runtime::ValueArray&) {
            if (!token.expired())
                exitNow();
        });
        platform.exit([this, token = lifetimeToken()] {
            if (!token.expired())
                exitPrompt();
        });
    } else {
        exitPrompt();
    }
}

void Game::exitNow()
{
    // The platform is shut down first, since the process ends with the next call.
    platforms::PlatformConfig::platform()->destroy();
    runtime::desktop::NativeApplication::nativeApplication()->exit(0);
}

void Game::exitPrompt()
{
    // The platform may call this some time after the key press, when a window could already be
    // open, so the check of onKeyDown is repeated.
    if (exitPopUpPnl_ && !exitPopUpPnl_->isDisposed())
        return;
    exitPopUpPnl_ = lumo::game::handlers::GameHandle::getInstance()->addPopNoticeWindow(EXIT_TITLE, EXIT_QUESTION,
        [this, token = lifetimeToken()] {
            if (!token.expired())
                exitNow();
        },
        0);
}
