#include <atomic>

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "engine/text/TextField.h"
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
#include "support/ZipBuilder.h"
#include "toplevel/AppConfig.h"
#include "toplevel/GameContainer.h"
#include "toplevel/Welcome.h"

using lumo::welcome::Constants_Welcome;
using lumo::welcome::LocalParams_Welcome;
using lumo::welcome::VersionPage;
using Texts = lumo::welcome::VersionPage::Texts;
using runtime::Ref;
using testing_support::HttpServer;
using testing_support::TempDir;
using testing_support::ZipBuilder;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 480;

// The welcome stage on a headless engine, its entrance, version list and files served on
// loopback, its packaged archive in the application folder.
class StartupFlow : public welcome_test::UpdaterTest, protected testing_support::HeadlessEngine {
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        Constants_Welcome::reset();
        lumo::welcome::FontSize_Welcome::reset();
        Constants_Welcome::StageWidth = kWidth;
        Constants_Welcome::StageHeight = kHeight;
        Constants_Welcome::refreshRatioScreen();
        platforms::PlatformConstants::platformFlag = 1001;
        platforms::PlatformConstants::logoType = 5;
        AppConfig::isDebug = true;
        RequestConfig::setEntranceOrigin(server.url(""));
        TempDir::write(app + "/appConfig.json", R"({"cid":"pp7"})");
        Welcome::gameClass = [this](int32_t mode, const std::string& cid) {
            gameArgs = std::to_string(mode) + "," + cid;
            return runtime::make<engine::display::Sprite>();
        };
        runtime::net::setNavigateHandler([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override
    {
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
            return HttpServer::Response { 200, body, "text/plain", entranceHeld ? 60000 : 0 };
        });
    }
    void packaged(const ZipBuilder& zip) { zip.writeTo(app + "/vqResources.zip"); }
    static ZipBuilder packagedArchive()
    {
        ZipBuilder zip;
        zip.add("vqResources/", "", 0).add("vqResources/a.png", "packaged-a").add("vqResources/dat/b.dat", "packaged-b");
        return zip;
    }

    void launch()
    {
        ASSERT_TRUE(HeadlessEngine::launch(kWidth, kHeight, engine::core::RootClass::of<GameContainer>("GameContainer")))
            << engine->fatalError();
    }
    GameContainer& container() { return static_cast<GameContainer&>(*engine->root()); }
    VersionPage* page()
    {
        auto welcome = std::dynamic_pointer_cast<Welcome>(container().welcomeSprite());
        return welcome ? welcome->versionPage().get() : nullptr;
    }
    std::string status()
    {
        auto* p = page();
        return p && p->statusLine() ? p->statusLine()->text() : std::string();
    }
    bool statusIs(const std::string& text, double stepMs = 50) { return waitFor([&] { return status() == text; }, stepMs); }
    bool statusStarts(const std::string& text, double stepMs = 50)
    {
        return waitFor([&] { return status().rfind(text, 0) == 0; }, stepMs);
    }
    void tap(engine::display::DisplayObject& target)
    {
        auto bounds = target.getBounds(engine->stage().get());
        double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        engine->touchProcessor()->enqueue(0, engine::events::TouchPhase::BEGAN, x, y);
        loop().runFrames(1);
        engine->touchProcessor()->enqueue(0, engine::events::TouchPhase::ENDED, x, y);
        loop().runFrames(2);
    }
    runtime::Ref<runtime::display::BitmapData> picture()
    {
        loop().runFrames(1);
        // The emblem turns once per frame; pictures show it at rest.
        if (page() && page()->emblem())
            page()->emblem()->setRotation(0);
        engine->render();
        auto bitmap = runtime::make<runtime::display::BitmapData>(kWidth, kHeight, true, 0);
        engine->context()->drawToBitmapData(*bitmap);
        return bitmap;
    }
    void expectGolden(const std::string& name)
    {
        EXPECT_EQ(testing_support::compareWithGolden(*picture(), "lumo/welcome/golden/" + name + ".png", 4), "");
    }

    std::atomic<bool> entranceHeld { false };
    std::string gameArgs;
    std::vector<std::string> opened;
};

}

TEST_F(StartupFlow, FirstRunUnpacksChecksUpdatesAndHandsOverToTheGame)
{
    entrance();
    packaged(packagedArchive());
    ZipBuilder update;
    update.add("u1.txt", "U1").add("u2.txt", "U2");
    publish({ { "a.png", "updated-a" }, { "pack/up.zip", update.build() } });
    entranceHeld = true;
    launch();
    expectGolden("first_frame");
    server.server().release();
    ASSERT_TRUE(statusStarts(Texts::UNPACKING_FIRST));
    ASSERT_TRUE(waitFor([&] { return page()->okButton() != nullptr; }, 50));
    EXPECT_EQ(read("vqResources/a.png"), "packaged-a");
    EXPECT_EQ(read("vqResources/dat/b.dat"), "packaged-b");
    EXPECT_FALSE(exists("vqResources.zip"));
    auto& params = LocalParams_Welcome::getInstance();
    EXPECT_EQ(params.readInt("finishMoveQEZip"), 1);
    EXPECT_EQ(params.readInt("appVersion"), 1000003);
    EXPECT_NE(page()->promptText()->text().find("KB的更新资源"), std::string::npos);

    tap(*page()->okButton());
    ASSERT_TRUE(waitFor([&] { return !gameArgs.empty(); }, 50)) << status();
    EXPECT_EQ(gameArgs, "0,pp7");
    EXPECT_EQ(read("vqResources/a.png"), "updated-a");
    EXPECT_EQ(read("vqResources/pack/u1.txt"), "U1");
    EXPECT_FALSE(exists("vqResources/pack/up.zip"));
    EXPECT_TRUE(exists("version.json"));
    // The game stage is drawn over the welcome stage until the login.
    EXPECT_EQ(container().numChildren(), 2);
    container().gameSprite()->dispatchEventWith("eventGameLogined");
    EXPECT_EQ(container().welcomeSprite(), nullptr);
    EXPECT_EQ(container().numChildren(), 1);
}

TEST_F(StartupFlow, NoEntranceEndsOnTheNetworkText)
{
    RequestConfig::setEntranceOrigin("http://127.0.0.1:" + std::to_string(testing_support::unusedLoopbackPort()));
    launch();
    ASSERT_TRUE(statusIs(Texts::NETWORK_TIMEOUT));
    expectGolden("network_failure");
}

TEST_F(StartupFlow, AnUnreadablePackagedArchiveEndsOnTheReinstallText)
{
    entrance();
    for (std::string bytes : { std::string("garbage"), ZipBuilder().build(), ZipBuilder().add("elsewhere/a.png", "x").build() }) {
        TempDir::write(app + "/vqResources.zip", bytes);
        LocalParams_Welcome::resetInstance();
        if (engine)
            engine->dispose();
        launch();
        ASSERT_TRUE(statusIs(Texts::INIT_FAILED));
        EXPECT_FALSE(exists("vqResources"));
        EXPECT_NE(LocalParams_Welcome::getInstance().readInt("finishMoveQEZip"), 1);
    }
}

TEST_F(StartupFlow, WithoutAPackagedArchiveTheCheckFollowsAndNothingIsMarked)
{
    entrance();
    publish({});
    launch();
    ASSERT_TRUE(waitFor([&] { return !gameArgs.empty(); }, 50));
    EXPECT_EQ(LocalParams_Welcome::getInstance().readInt("appVersion"), -1);
}

TEST_F(StartupFlow, AnApplicationUpdateUnpacksAgainOverTheStoredFiles)
{
    entrance();
    packaged(packagedArchive());
    publish({});
    TempDir::write(storage + "/localParams.json", R"({"finishMoveQEZip":1,"appVersion":1000002,"account":"me"})");
    TempDir::write(storage + "/vqResources/a.png", "older");
    TempDir::write(storage + "/vqResources/extra.png", "kept");
    launch();
    ASSERT_TRUE(waitFor([&] { return !gameArgs.empty(); }, 50));
    EXPECT_EQ(read("vqResources/a.png"), "packaged-a");
    EXPECT_EQ(read("vqResources/extra.png"), "kept");
    EXPECT_EQ(read("localParams.json"), R"({"finishMoveQEZip":1,"appVersion":1000003,"account":"me"})");
}

TEST_F(StartupFlow, ForcedUpdatePromptCancelEndsTheApplication)
{
    entrance();
    publish({ { "a.png", std::string(2000000, 'a') } }, [](runtime::Value& reply) { reply["version"][size_t(0)].set("qz", true); });
    launch();
    ASSERT_TRUE(waitFor([&] { return page()->cancelButton() != nullptr; }, 50));
    EXPECT_EQ(page()->promptText()->text(), "发现1.91M的更新资源,建议在wifi环境下载，是否更新?\n此次更新为强制更新！");
    expectGolden("prompt_forced");
    tap(*page()->cancelButton());
    EXPECT_TRUE(runtime::desktop::NativeApplication::nativeApplication()->exitRequested());
    EXPECT_TRUE(gameArgs.empty());
}

TEST_F(StartupFlow, UnforcedUpdateCancelStartsTheGameWithoutIt)
{
    entrance();
    publish({ { "a.png", "A" } });
    launch();
    ASSERT_TRUE(waitFor([&] { return page()->cancelButton() != nullptr; }, 50));
    tap(*page()->cancelButton());
    ASSERT_TRUE(waitFor([&] { return !gameArgs.empty(); }, 50));
    EXPECT_FALSE(exists("vqResources/a.png"));
}

TEST_F(StartupFlow, ANewPackagePromptOpensOnlyWebAddresses)
{
    entrance();
    publish({}, [](runtime::Value& reply) {
        reply.set("openDownload", true);
        reply.set("versionNumber", "2.0.0");
        reply.set("downloadUrl", "https://example.invalid/new.ipa");
    });
    launch();
    ASSERT_TRUE(waitFor([&] { return page()->okButton() != nullptr; }, 50));
    EXPECT_EQ(page()->cancelButton(), nullptr);
    expectGolden("prompt_new_package");
    tap(*page()->okButton());
    tap(*page()->okButton());
    EXPECT_EQ(opened, (std::vector<std::string> { "https://example.invalid/new.ipa", "https://example.invalid/new.ipa" }));
    EXPECT_TRUE(gameArgs.empty());
}

TEST_F(StartupFlow, NonWebPackageAddressesAreNotOpened)
{
    entrance();
    publish({}, [](runtime::Value& reply) {
        reply.set("openDownload", true);
        reply.set("versionNumber", "2.0.0");
        reply.set("downloadUrl", "file:///etc/passwd");
    });
    launch();
    ASSERT_TRUE(waitFor([&] { return page()->okButton() != nullptr; }, 50));
    tap(*page()->okButton());
    EXPECT_TRUE(opened.empty());
}

TEST_F(StartupFlow, FiftyOneRetriesOneSecondApartThenTheDownloadStops)
{
    entrance();
    publish({ { "a.png", "A" } });
    server.on("GET", "/files/a.png", [](const HttpServer::Request&) {
        HttpServer::Response r;
        r.status = 503;
        return r;
    });
    launch();
    ASSERT_TRUE(waitFor([&] { return page()->okButton() != nullptr; }, 50));
    tap(*page()->okButton());
    ASSERT_TRUE(statusIs(Texts::DOWNLOAD_FAILED, 250));
    EXPECT_EQ(page()->downloadRetries(), 51);
    size_t downloads = 0;
    for (auto& r : server.requests())
        downloads += r.path == "/files/a.png";
    EXPECT_EQ(downloads, 52u);
    EXPECT_TRUE(gameArgs.empty());
}

TEST_F(StartupFlow, ADamagedUpdateArchiveEndsOnTheDamagedText)
{
    entrance();
    publish({ { "u.zip", "this is not an archive" } });
    launch();
    ASSERT_TRUE(waitFor([&] { return page()->okButton() != nullptr; }, 50));
    tap(*page()->okButton());
    ASSERT_TRUE(statusIs(Texts::DAMAGED));
    EXPECT_FALSE(exists("version.json"));
    EXPECT_FALSE(exists("vqResources/u.zip"));
}

TEST_F(StartupFlow, TheBarShowsItsCurve)
{
    entrance();
    publish({});
    server.on("GET", "/version.json", [](const HttpServer::Request&) {
        HttpServer::Response r;
        r.delayMs = 3000;
        r.body = "{}";
        return r;
    });
    launch();
    ASSERT_TRUE(statusIs(Texts::CHECKING));
    page()->progressBar()->setValue(10);
    expectGolden("bar_40");
    page()->progressBar()->setValue(60);
    expectGolden("bar_90");
}

// A kill while the packaged archive is being unpacked leaves no half tree: the next start
// removes the staging copy and unpacks again.
TEST_F(StartupFlow, AKillDuringTheFirstRunUnpackingIsRepairedByTheNextStart)
{
    entrance();
    ZipBuilder zip = packagedArchive();
    for (int i = 0; i < 20; ++i)
        zip.add("vqResources/many/" + std::to_string(i) + ".txt", std::to_string(i));
    packaged(zip);
    publish({});
    launch();
    ASSERT_TRUE(statusStarts(Texts::UNPACKING_FIRST));
    engine->dispose();
    engine = nullptr;
    EXPECT_TRUE(exists("vqResources.staging"));
    EXPECT_FALSE(exists("vqResources"));

    LocalParams_Welcome::resetInstance();
    RequestConfig::resetInstance();
    launch();
    ASSERT_TRUE(waitFor([&] { return !gameArgs.empty(); }, 50));
    EXPECT_FALSE(exists("vqResources.staging"));
    EXPECT_EQ(read("vqResources/many/19.txt"), "19");
    EXPECT_EQ(LocalParams_Welcome::getInstance().readInt("finishMoveQEZip"), 1);
}

// A start closed while the unpacked tree is being switched in goes no further: the switch is
// dropped with the page, whose parts are gone, and the next start unpacks again.
TEST_F(StartupFlow, AStartClosedDuringTheFirstRunSwitchGoesNoFurther)
{
    entrance();
    packaged(packagedArchive());
    publish({});
    launch();
    // The last entry's step shows 100% and starts the switch.
    ASSERT_TRUE(waitFor([&] { return status() == std::string(Texts::UNPACKING_FIRST) + "100%"; }, 1));
    size_t requests = server.requestCount();
    page()->dispose();
    loop().advance(lumo::welcome::ResourceStaging::STEP_DELAY * 5);
    EXPECT_EQ(server.requestCount(), requests) << "no version check for a closed page";
    EXPECT_FALSE(exists("vqResources"));
    EXPECT_EQ(LocalParams_Welcome::getInstance().readInt("finishMoveQEZip"), 0);
}
