/*
 * Starts the game headless up to its login page and takes it down again so the next case finds no
 * leftovers. SetUp builds in layers: folders, engine, screen measures, then the game. The helpers
 * act on the running game and move the manual clock, either until a condition holds or by whole
 * frames. TearDown mostly clears static state, because the cases of a suite share one process.
 */
#include "PageTest.h"

#include "support/RasterSkip.h"

#include "engine/display/ScreenRatios.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/common/CommonReset.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/common/UICacheManager2.h"
#include "platforms/PlatformConfig.h"
#include "runtime/filesystem/File.h"
#include "runtime/storesdk/StoreSdk.h"

namespace testing_support {

void PageTest::SetUp()
{
    ManualLoopTest::SetUp();
    // The folders are set before the engine starts; dir is the test's temporary folder, so files
    // saved there do not reach the resource pack.
    runtime::filesystem::File::setApplicationStorageDirectoryPath(dir.path());
    runtime::filesystem::File::setDocumentsDirectoryPath(dir / "Documents");
    runtime::filesystem::File::setApplicationDirectoryPath(respackPath("unpacked"));
    start(640, 960);
    ASSERT_TRUE(engine->context()) << engine->fatalError();
    // Needs the native stage that start() created, and replaces that stage's frame handler.
    rasterSomeFrames(nativeStage);
    engine->start();
    lumo::common::Constants::setStageWidth(640);
    lumo::common::Constants::StageHeight = 960;
    // Works from the width and height set just above, and the two ratios below are copied from its
    // result, so this order matters.
    lumo::common::Constants::refreshRatioScreen();
    // The welcome stage gives the display objects their design units in the game.
    engine::display::ScreenRatios::RationScreenWidth = lumo::common::Constants::RationScreenWidth;
    engine::display::ScreenRatios::RationScreenHeight = lumo::common::Constants::RationScreenHeight;
    game = runtime::make<Game>(Game::DEVELOP_MOD, "VQ");
    engine->stage()->addChild(game);
    // ui() is null until the hub has built its shell, hence the test for it before the page index
    // is read.
    ASSERT_TRUE(waitFor([&] { return ui() && ui()->nowPageIndex() == "00" && !Loading::isLoading(); }))
        << "the shell did not open the login page";
}

void PageTest::TearDown()
{
    Loading::hideLoading();
    lumo::ui::common::VQPopUpManager::delayPopWindow.clear();
    lumo::ui::common::UICacheManager2::resetInstance();
    lumo::game::GameClient::resetInstance();
    GameHandle::resetInstance();
    platforms::PlatformConfig::reset();
    runtime::storesdk::StoreSdk::reset();
    lumo::ui::common::DataPersistenceServer::reset();
    // The hooks are static and would otherwise keep pointing into the game that is being taken
    // down.
    lumo::net::client::UiHooks::showLoading = nullptr;
    lumo::net::client::UiHooks::hideLoading = nullptr;
    lumo::net::client::UiHooks::addSystemNotice = nullptr;
    lumo::net::client::UiHooks::findUiOnStage = nullptr;
    lumo::net::client::UiHooks::setJumpRound = nullptr;
    // These static references would keep the atlases alive past the case; they are let go before
    // the engine is disposed.
    for (auto* atlas : { &lumo::ui::GameUI::atlas_head, &lumo::ui::GameUI::atlas_index, &lumo::ui::GameUI::atlas_icon,
             &lumo::ui::GameUI::atlas_equip, &lumo::ui::GameUI::atlas_number, &lumo::ui::GameUI::atlas_czyl_icon,
             &lumo::ui::GameUI::atlas_equip_jinglian, &lumo::ui::GameUI::atlas_popupwindow,
             &lumo::ui::GameUI::atlas_popupwindow2 })
        *atlas = nullptr;
    // TearDown also runs after a SetUp that failed, when there may be no engine yet.
    if (engine)
        engine->dispose();
    // The next case of the suite starts from fresh common services.
    lumo::common::resetCommonServices();
}

const runtime::Ref<lumo::ui::GameUI>& PageTest::ui() const
{
    // The function returns a reference, so a missing hub needs a lasting null object to refer to.
    static const runtime::Ref<lumo::ui::GameUI> none;
    return hub() ? hub()->ui() : none;
}

bool PageTest::waitFor(const std::function<bool()>& done, double realMs)
{
    // One frame in a few rasterises (RasterSkip.h).
    return advanceUntil(done, 1, realMs);
}

void PageTest::frames(int n) { loop().runFrames(n); }

bool PageTest::openPage(const std::string& code)
{
    ui()->swapPage(code);
    // The index alone is not enough: the page counts as open once the loading indicator is gone
    // too.
    return waitFor([&] { return ui()->nowPageIndex() == code && !Loading::isLoading(); });
}

bool PageTest::showPopUp(const runtime::Ref<lumo::ui::components::VQToolkitControl>& window)
{
    lumo::ui::common::VQPopUpManager::addPopUp(window, true);
    return waitFor([&] { return window->atlasLoadComplete() || !Loading::isLoading(); });
}

void PageTest::touch(const char* phase, double x, double y, int32_t id)
{
    engine->touchProcessor()->enqueue(id, phase, x, y);
    // Runs one frame per phase, so a tap takes two frames and its two phases are never handled in
    // the same one.
    frames(1);
}

void PageTest::tap(double x, double y, int32_t id)
{
    touch("began", x, y, id);
    touch("ended", x, y, id);
}

void PageTest::drag(double x0, double y0, double x1, double y1, int steps, int32_t id)
{
    touch("began", x0, y0, id);
    // The last move lands on the end point before the touch ends there. From x 0 to 100 in 4 steps
    // the moves are at 25, 50, 75 and 100, six frames in all. With 0 steps the loop is skipped and
    // nothing is divided.
    for (int i = 1; i <= steps; ++i)
        touch("moved", x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, id);
    touch("ended", x1, y1, id);
}

}
