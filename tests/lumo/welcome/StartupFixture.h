/*
 * Starts the whole application on a headless engine against a loopback server and gives tests the
 * means to drive and observe it. A test first prepares what the start will find, with entrance(),
 * packaged() and files in storage, then calls launch(), polls the status line or the page's
 * buttons, and taps. The end of a start shows in gameArgs, which the game factory fills, or in
 * opened, which collects the addresses handed to the browser. SetUp() resets the static settings
 * that would otherwise carry over from one test to the next.
 */
#pragma once

#include <atomic>

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "lumo/common/DatFixtures.h"
#include "lumo/welcome/FontSize_Welcome.h"
#include "lumo/welcome/ResourceStaging.h"
#include "lumo/welcome/UpdaterFixture.h"
#include "lumo/welcome/VersionPage.h"
#include "lumo/welcome/WelcomeProgressBar.h"
#include "platforms/PlatformConstants.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/net/navigateToURL.h"
#include "support/GoldenImage.h"
#include "support/HeadlessEngine.h"
#include "support/RasterSkip.h"
#include "support/ZipBuilder.h"
#include "toplevel/AppConfig.h"
#include "toplevel/GameContainer.h"
#include "toplevel/Welcome.h"

namespace welcome_test {

using lumo::welcome::Constants_Welcome;
using lumo::welcome::LocalParams_Welcome;
using lumo::welcome::VersionPage;
using runtime::Ref;
using testing_support::HttpServer;
using testing_support::TempDir;
using testing_support::ZipBuilder;

constexpr int kStageWidth = 320;
constexpr int kStageHeight = 480;

// The welcome stage on a headless engine, its entrance, version list and files served on
// loopback, its packaged archive in the application folder.
class StartupTest : public UpdaterTest, protected testing_support::HeadlessEngine {
protected:
    void SetUp() override
    {
        // The base goes first: the lines below already use its server and application folder.
        UpdaterTest::SetUp();
        Constants_Welcome::reset();
        lumo::welcome::FontSize_Welcome::reset();
        Constants_Welcome::StageWidth = kStageWidth;
        Constants_Welcome::StageHeight = kStageHeight;
        Constants_Welcome::refreshRatioScreen();
        platforms::PlatformConstants::platformFlag = 1001;
        platforms::PlatformConstants::logoType = 5;
        AppConfig::isDebug = true;
        RequestConfig::setEntranceOrigin(server.url(""));
        // This cid comes back as the second argument of the game factory, so a started game leaves
        // "0,pp7" in gameArgs when its mode is 0.
        TempDir::write(app + "/appConfig.json", R"({"cid":"pp7"})");
        // The game is only an empty sprite here. A non-empty gameArgs is how tests see that it was
        // started.
        Welcome::gameClass = [this](int32_t mode, const std::string& cid) {
            gameArgs = std::to_string(mode) + "," + cid;
            return runtime::make<engine::display::Sprite>();
        };
        runtime::net::setNavigateHandler([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is removed before the fixture goes away. The
        // engine may already be null, since some tests dispose of it themselves.
        runtime::net::setNavigateHandler(nullptr);
        if (engine)
            engine->dispose();
        UpdaterTest::TearDown();
    }

    void entrance()
    {
        std::string body = R"({"version":")" + server.url("/version.json") + R"(","static":")" + server.url("/files/")
            + R"(","channel":"c","notice":"n"})";
        // Held back while `entranceHeld`, until releaseEntrance(), so a picture of the first
        // frame never races the reply.
        server.on("GET", "/yunfan/entrance/1001.html", [this, body](const HttpServer::Request&) {
            // The flag is read when the request arrives, not when entrance() is called, so it can
            // be set at any time before launch().
            return HttpServer::Response { 200, body, "text/plain", entranceHeld ? 60000 : 0 };
        });
    }
    void packaged(const ZipBuilder& zip) { zip.writeTo(app + "/vqResources.zip"); }
    static ZipBuilder packagedArchive()
    {
        ZipBuilder zip;
        zip.add("vqResources/", "", 0).add("vqResources/a.png", "packaged-a").add("vqResources/dat/b.dat", packagedTable());
        return zip;
    }
    // A data table as the game reads it, which the start checks before the game begins.
    static std::string packagedTable(int32_t level = 1)
    {
        // The same record is stored twice, once plain and once packed. Tests compare stored files
        // with the result of a new call, so equal levels must give equal bytes.
        runtime::Value record = runtime::Value::newObject();
        record.set("level", level);
        runtime::Value table = runtime::Value::newObject();
        table.set("b", record);
        table.set("packed", common_test::packed(record));
        return common_test::amf3(table);
    }

    void launch()
    {
        // A failed assertion here leaves only launch(); the calling test goes on.
        ASSERT_TRUE(HeadlessEngine::launch(kStageWidth, kStageHeight, engine::core::RootClass::of<GameContainer>("GameContainer")))
            << engine->fatalError();
        testing_support::rasterSomeFrames(nativeStage);
    }
    GameContainer& container() { return static_cast<GameContainer&>(*engine->root()); }
    // Null when there is no welcome sprite, as after the login. The pointer is borrowed from the
    // Welcome object, so fetch it anew after the loop has run.
    VersionPage* page()
    {
        auto welcome = std::dynamic_pointer_cast<Welcome>(container().welcomeSprite());
        return welcome ? welcome->versionPage().get() : nullptr;
    }
    // Gives an empty text while the page or its status line is missing, so waiting on it can begin
    // right after launch().
    std::string status()
    {
        auto* p = page();
        return p && p->statusLine() ? p->statusLine()->text() : std::string();
    }
    bool statusIs(const std::string& text, double stepMs = 50) { return waitFor([&] { return status() == text; }, stepMs); }
    bool statusStarts(const std::string& text, double stepMs = 50)
    {
        // Matches the beginning only, because a percentage may follow the text, as in the
        // unpacking status.
        return waitFor([&] { return status().rfind(text, 0) == 0; }, stepMs);
    }
    void tap(engine::display::DisplayObject& target)
    {
        // The touch goes to the middle of the target in stage coordinates: x 100 and width 40 give
        // 120. A frame runs between press and release, so the two phases are not handled in one
        // go.
        auto bounds = target.getBounds(engine->stage().get());
        double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        engine->touchProcessor()->enqueue(0, engine::events::TouchPhase::BEGAN, x, y);
        loop().runFrames(1);
        engine->touchProcessor()->enqueue(0, engine::events::TouchPhase::ENDED, x, y);
        loop().runFrames(2);
    }
    runtime::Ref<runtime::display::BitmapData> picture()
    {
        // The frame has to run before the emblem is set back, since it turns the emblem again.
        // Each picture therefore moves the application on by one frame.
        loop().runFrames(1);
        // The emblem turns once per frame; pictures show it at rest.
        if (page() && page()->emblem())
            page()->emblem()->setRotation(0);
        engine->render();
        auto bitmap = runtime::make<runtime::display::BitmapData>(kStageWidth, kStageHeight, true, 0);
        engine->context()->drawToBitmapData(*bitmap);
        return bitmap;
    }
    void expectGolden(const std::string& name)
    {
        // The comparison returns an empty text on a match and otherwise a description, which then
        // appears in the failure message.
        EXPECT_EQ(testing_support::compareWithGolden(*picture(), "lumo/welcome/golden/" + name + ".png", 4), "");
    }

    std::atomic<bool> entranceHeld { false };
    std::string gameArgs;
    std::vector<std::string> opened;
};

}

