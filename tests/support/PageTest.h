#pragma once

// The fixture of every page test: a headless 640 x 960 engine driven by the manual clock, the
// resource pack as the application folder with every loader in strict mode, the real hub and
// UI shell (started up to the login page), scripted touches. Only the game layer's tests link
// it (game_test_support).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/display/Stage.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/PageClass.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "runtime/display/Stage.h"
#include "support/HeadlessEngine.h"
#include "support/ManualLoop.h"
#include "support/StrictMode.h"
#include "support/TempDir.h"
#include "toolkit/core/PopUpManager.h"
#include "toplevel/Game.h"

namespace testing_support {

class PageTest : public ManualLoopTest, protected HeadlessEngine {
protected:
    using GameHandle = lumo::game::handlers::GameHandle;
    using Loading = lumo::ui::common::Loading;

    void SetUp() override;
    void TearDown() override;

    const runtime::Ref<GameHandle>& hub() const { return GameHandle::getInstance(); }
    const runtime::Ref<lumo::ui::GameUI>& ui() const;

    // Runs the loop a millisecond of game time at a time until `done` (frames, timers and
    // loads come); see advanceUntil.
    bool waitFor(const std::function<bool()>& done, double realMs = 60000);
    void frames(int n = 1);

    // Switches and waits until the new page reported (indicator hidden).
    bool openPage(const std::string& code);
    // Registers a page class under a code of its own (tests' sample pages).
    template <class T>
    void registerPage(const std::string& code, int32_t type = lumo::ui::GameUI::NORMAL, bool isCache = false)
    {
        ui()->registerUiType(code, { lumo::ui::components::PageClass::of<T>(), type, isCache, 0, "", -1 });
    }
    template <class T>
    runtime::Ref<T> page() const { return hub()->getUiFromStage<T>(); }

    // Shows a dialog through the pop-up manager and waits until it has built.
    bool showPopUp(const runtime::Ref<lumo::ui::components::VQToolkitControl>& window);

    // Scripted touches in stage pixels; each step is processed on the next frame.
    void touch(const char* phase, double x, double y, int32_t id = 0);
    void tap(double x, double y, int32_t id = 0);
    void drag(double x0, double y0, double x1, double y1, int steps = 4, int32_t id = 0);

    // Measures the stage as start-up would on a screen of this size.
    static void useScreen(int32_t width, int32_t height)
    {
        lumo::common::Constants::setStageWidth(width);
        lumo::common::Constants::StageHeight = height;
        lumo::common::Constants::refreshRatioScreen();
    }
    // What loaders and builders report missing from now on, kept instead of failing the case.
    std::vector<std::string>& collectReports() { return strict.collect(); }

    StrictModeScope strict;
    TempDir dir;
    runtime::Ref<Game> game;
};

}
