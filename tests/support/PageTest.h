#pragma once

// The fixture of every page test: a headless 640 x 960 engine driven by the manual clock, the
// resource pack as the application folder with every loader in strict mode, the real hub and
// UI shell (started up to the login page), scripted touches. Header-only, so the layers below
// the game never link it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/display/ScreenRatios.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/common/CommonReset.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/UICacheManager2.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "platforms/PlatformConfig.h"
#include "runtime/display/Stage.h"
#include "runtime/filesystem/File.h"
#include "runtime/storesdk/StoreSdk.h"
#include "support/ManualLoop.h"
#include "support/StrictMode.h"
#include "support/TempDir.h"
#include "toolkit/core/PopUpManager.h"
#include "toplevel/Game.h"

namespace testing_support {

class PageTest : public ManualLoopTest {
protected:
    using GameHandle = lumo::game::handlers::GameHandle;
    using Loading = lumo::ui::common::Loading;

    void SetUp() override
    {
        ManualLoopTest::SetUp();
        runtime::filesystem::File::setApplicationStorageDirectoryPath(dir.path());
        runtime::filesystem::File::setDocumentsDirectoryPath(dir / "Documents");
        runtime::filesystem::File::setApplicationDirectoryPath(testing_support::respackPath("unpacked"));
        nativeStage = runtime::display::Stage::create(640, 960);
        engine = runtime::make<engine::core::Engine>(
            engine::core::RootClass::of<engine::display::Sprite>("engine.display::Sprite"), nativeStage);
        for (int i = 0; i < 20 && !engine->context(); ++i)
            loop().advance(1);
        ASSERT_TRUE(engine->context()) << engine->fatalError();
        engine->makeCurrent();
        engine->start();
        lumo::common::Constants::setStageWidth(640);
        lumo::common::Constants::StageHeight = 960;
        lumo::common::Constants::refreshRatioScreen();
        // The welcome stage gives the display objects their design units in the game.
        engine::display::ScreenRatios::RationScreenWidth = lumo::common::Constants::RationScreenWidth;
        engine::display::ScreenRatios::RationScreenHeight = lumo::common::Constants::RationScreenHeight;
        game = runtime::make<Game>(Game::DEVELOP_MOD, "VQ");
        engine->stage()->addChild(game);
        ASSERT_TRUE(waitFor([&] { return ui() && ui()->nowPageIndex() == "00" && !Loading::isLoading(); }))
            << "the shell did not open the login page";
    }

    void TearDown() override
    {
        Loading::hideLoading();
        lumo::ui::common::VQPopUpManager::delayPopWindow.clear();
        lumo::ui::common::UICacheManager2::resetInstance();
        lumo::game::GameClient::resetInstance();
        GameHandle::resetInstance();
        platforms::PlatformConfig::reset();
        runtime::storesdk::StoreSdk::reset();
        lumo::ui::common::DataPersistenceServer::reset();
        lumo::net::client::UiHooks::showLoading = nullptr;
        lumo::net::client::UiHooks::hideLoading = nullptr;
        lumo::net::client::UiHooks::addSystemNotice = nullptr;
        lumo::net::client::UiHooks::findUiOnStage = nullptr;
        lumo::net::client::UiHooks::setJumpRound = nullptr;
        for (auto* atlas : { &lumo::ui::GameUI::atlas_head, &lumo::ui::GameUI::atlas_index, &lumo::ui::GameUI::atlas_icon,
                 &lumo::ui::GameUI::atlas_equip, &lumo::ui::GameUI::atlas_number, &lumo::ui::GameUI::atlas_czyl_icon,
                 &lumo::ui::GameUI::atlas_equip_jinglian, &lumo::ui::GameUI::atlas_popupwindow,
                 &lumo::ui::GameUI::atlas_popupwindow2 })
            *atlas = nullptr;
        if (engine)
            engine->dispose();
        // The next case of the suite starts from fresh common services.
        lumo::common::resetCommonServices();
    }

    const runtime::Ref<GameHandle>& hub() const { return GameHandle::getInstance(); }
    const runtime::Ref<lumo::ui::GameUI>& ui() const
    {
        static const runtime::Ref<lumo::ui::GameUI> none;
        return hub() ? hub()->ui() : none;
    }

    // Runs the loop a millisecond of game time at a time until `done` (frames, timers and
    // loads come); see advanceUntil.
    bool waitFor(const std::function<bool()>& done, double realMs = 60000) { return advanceUntil(done, 1, realMs); }
    void frames(int n = 1) { loop().runFrames(n); }

    // Switches and waits until the new page reported (indicator hidden).
    bool openPage(const std::string& code)
    {
        ui()->swapPage(code);
        return waitFor([&] { return ui()->nowPageIndex() == code && !Loading::isLoading(); });
    }
    // Registers a page class under a code of its own (tests' sample pages).
    template <class T>
    void registerPage(const std::string& code, int32_t type = lumo::ui::GameUI::NORMAL, bool isCache = false)
    {
        ui()->registerUiType(code, { lumo::ui::components::PageClass::of<T>(), type, isCache, 0, "", -1 });
    }
    template <class T>
    runtime::Ref<T> page() const { return hub()->getUiFromStage<T>(); }

    // Shows a dialog through the pop-up manager and waits until it has built.
    template <class T>
    bool showPopUp(const runtime::Ref<T>& window)
    {
        lumo::ui::common::VQPopUpManager::addPopUp(window, true);
        return waitFor([&] { return window->atlasLoadComplete() || !Loading::isLoading(); });
    }

    // Scripted touches in stage pixels; each step is processed on the next frame.
    void touch(const char* phase, double x, double y, int32_t id = 0)
    {
        engine->touchProcessor()->enqueue(id, phase, x, y);
        frames(1);
    }
    void tap(double x, double y, int32_t id = 0)
    {
        touch("began", x, y, id);
        touch("ended", x, y, id);
    }
    void drag(double x0, double y0, double x1, double y1, int steps = 4, int32_t id = 0)
    {
        touch("began", x0, y0, id);
        for (int i = 1; i <= steps; ++i)
            touch("moved", x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, id);
        touch("ended", x1, y1, id);
    }

    StrictModeScope strict;
    TempDir dir;
    runtime::Ref<runtime::display::Stage> nativeStage;
    runtime::Ref<engine::core::Engine> engine;
    runtime::Ref<Game> game;
};

}
