/*
 * Plays complete starts of the application, from the entrance request through unpacking, version
 * check and download to the game or a closing error text. Each test arranges the server, the
 * packaged archive and the stored files, launches, and waits for a button, a status text or
 * gameArgs. What it then checks is mostly the state on disk: the live tree vqResources, the
 * staging copy beside it, version.json and the marks in localParams.json, since these decide what
 * the next start does. Tests that start more than once reset the singletons in between, so the new
 * start reads its state from disk again.
 */
#include <algorithm>
#include <filesystem>

#include "lumo/welcome/StartupFixture.h"

using lumo::welcome::Constants_Welcome;
using lumo::welcome::LocalParams_Welcome;
using lumo::welcome::VersionPage;
using Texts = lumo::welcome::VersionPage::Texts;
using runtime::Ref;
using testing_support::HttpServer;
using testing_support::TempDir;
using testing_support::ZipBuilder;

namespace {

class StartupFlow : public welcome_test::StartupTest {
};

}

TEST_F(StartupFlow, FirstRunUnpacksChecksUpdatesAndHandsOverToTheGame)
{
    entrance();
    packaged(packagedArchive());
    ZipBuilder update;
    update.add("u1.txt", "U1").add("u2.txt", "U2");
    publish({ { "a.png", "updated-a" }, { "pack/up.zip", update.build() } });
    // Set before launch(), so that the first request is already held and the picture shows the
    // page before any reply.
    entranceHeld = true;
    launch();
    expectGolden("first_frame");
    server.server().release();
    ASSERT_TRUE(statusStarts(Texts::UNPACKING_FIRST));
    ASSERT_TRUE(waitFor([&] { return page()->okButton() != nullptr; }, 50));
    // The packaged files are live before the update is offered, and their archive is gone from
    // storage.
    EXPECT_EQ(read("vqResources/a.png"), "packaged-a");
    EXPECT_EQ(read("vqResources/dat/b.dat"), packagedTable());
    EXPECT_FALSE(exists("vqResources.zip"));
    auto& params = LocalParams_Welcome::getInstance();
    EXPECT_EQ(params.readInt("finishMoveQEZip"), 1);
    EXPECT_EQ(params.readInt("appVersion"), 1000003);
    // The size is given in KB for this small update; the forced update further down is large
    // enough for M.
    EXPECT_NE(page()->promptText()->text().find("KB的更新资源"), std::string::npos);

    tap(*page()->okButton());
    ASSERT_TRUE(waitFor([&] { return !gameArgs.empty(); }, 50)) << status();
    EXPECT_EQ(gameArgs, "0,pp7");
    EXPECT_EQ(read("vqResources/a.png"), "updated-a");
    // An update archive unpacks into the folder it is listed in, so pack/up.zip yields
    // pack/u1.txt, and the archive itself is removed afterwards.
    EXPECT_EQ(read("vqResources/pack/u1.txt"), "U1");
    EXPECT_FALSE(exists("vqResources/pack/up.zip"));
    EXPECT_TRUE(exists("version.json"));
    // The game stage is drawn over the welcome stage until the login.
    EXPECT_EQ(container().numChildren(), 2);
    // The welcome stage lives on beneath the game until this event, which removes it and leaves
    // the game as the only child.
    container().gameSprite()->dispatchEventWith("eventGameLogined");
    EXPECT_EQ(container().welcomeSprite(), nullptr);
    EXPECT_EQ(container().numChildren(), 1);
}

// Nothing listens on the entrance's port: the connection is refused at once, no time-out.
TEST_F(StartupFlow, NoEntranceEndsOnTheConnectionText)
{
    RequestConfig::setEntranceOrigin("http://127.0.0.1:" + std::to_string(testing_support::unusedLoopbackPort()));
    launch();
    ASSERT_TRUE(statusIs(Texts::CONNECTION_FAILED)) << status();
    expectGolden("network_failure");
}

TEST_F(StartupFlow, AnUnreadablePackagedArchiveEndsOnTheReinstallText)
{
    entrance();
    // Three ways to be unusable: bytes that are no archive, an archive without entries, and one
    // whose only entry lies outside vqResources/.
    for (std::string bytes : { std::string("garbage"), ZipBuilder().build(), ZipBuilder().add("elsewhere/a.png", "x").build() }) {
        TempDir::write(app + "/vqResources.zip", bytes);
        // The parameters are a singleton, so without this reset a case would see the values held
        // in memory by the one before.
        LocalParams_Welcome::resetInstance();
        if (engine)
            engine->dispose();
        launch();
        ASSERT_TRUE(statusIs(Texts::INIT_FAILED));
        EXPECT_FALSE(exists("vqResources"));
        // Without the mark, a failed unpacking is not taken for a finished one.
        EXPECT_NE(LocalParams_Welcome::getInstance().readInt("finishMoveQEZip"), 1);
    }
}

TEST_F(StartupFlow, WithoutAPackagedArchiveTheCheckFollowsAndNothingIsMarked)
{
    entrance();
    publish({});
    launch();
    // An empty update list brings no prompt, so the game starts without a tap.
    ASSERT_TRUE(waitFor([&] { return !gameArgs.empty(); }, 50));
    // With no unpacking recorded, appVersion reads as -1.
    EXPECT_EQ(LocalParams_Welcome::getInstance().readInt("appVersion"), -1);
}

TEST_F(StartupFlow, AnApplicationUpdateUnpacksAgainOverTheStoredFiles)
{
    entrance();
    packaged(packagedArchive());
    publish({});
    // The unpacking is marked as finished, but for version 1000002 while the application reports
    // 1000003; that difference alone brings the packaged files back.
    TempDir::write(storage + "/localParams.json", R"({"finishMoveQEZip":1,"appVersion":1000002,"account":"me"})");
    TempDir::write(storage + "/vqResources/a.png", "older");
    TempDir::write(storage + "/vqResources/extra.png", "kept");
    launch();
    ASSERT_TRUE(waitFor([&] { return !gameArgs.empty(); }, 50));
    EXPECT_EQ(read("vqResources/a.png"), "packaged-a");
    // The archive is laid over the stored tree, not put in its place: a file it does not contain
    // survives.
    EXPECT_EQ(read("vqResources/extra.png"), "kept");
    // The whole text is compared, so the account entry and the order of the keys must survive the
    // change of appVersion.
    EXPECT_EQ(read("localParams.json"), R"({"finishMoveQEZip":1,"appVersion":1000003,"account":"me"})");
}

TEST_F(StartupFlow, ForcedUpdatePromptCancelEndsTheApplication)
{
    entrance();
    // The hook edits the reply before it is served; qz on the first version entry is what makes
    // the update a forced one.
    publish({ { "a.png", std::string(2000000, 'a') } }, [](runtime::Value& reply) { reply["version"][size_t(0)].set("qz", true); });
    launch();
    ASSERT_TRUE(waitFor([&] { return page()->cancelButton() != nullptr; }, 50));
    // 2000000 bytes divided by 1048576 is 1.907, shown as 1.91M.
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
    // The game starts on the files already there; nothing of the declined update is stored.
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
    // This prompt offers no way past it: there is no cancel button, and the game stays unstarted
    // after both taps.
    EXPECT_EQ(page()->cancelButton(), nullptr);
    expectGolden("prompt_new_package");
    tap(*page()->okButton());
    // The prompt stays up after the first tap, and each tap opens the address again.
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
    // The tap is accepted but a file address never reaches the navigate handler, unlike the https
    // address in the test above.
    EXPECT_TRUE(opened.empty());
}

TEST_F(StartupFlow, FiftyOneRetriesOneSecondApartThenTheDownloadStops)
{
    entrance();
    publish({ { "a.png", "A" } });
    // The list still names a.png, so the prompt appears as usual and only the download of the file
    // fails.
    server.on("GET", "/files/a.png", [](const HttpServer::Request&) {
        HttpServer::Response r;
        r.status = 503;
        return r;
    });
    launch();
    ASSERT_TRUE(waitFor([&] { return page()->okButton() != nullptr; }, 50));
    tap(*page()->okButton());
    // The larger step gets through the waits between retries in fewer polls.
    ASSERT_TRUE(statusIs(Texts::DOWNLOAD_FAILED, 250));
    EXPECT_EQ(page()->downloadRetries(), 51);
    size_t downloads = 0;
    for (auto& r : server.requests())
        downloads += r.path == "/files/a.png";
    // The first attempt is not a retry: 1 + 51 = 52 requests.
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
    // The download itself succeeds and the failure comes at unpacking. The list is then not
    // stored, so storage does not record the update as installed, and the archive is not left in
    // the tree.
    EXPECT_FALSE(exists("version.json"));
    EXPECT_FALSE(exists("vqResources/u.zip"));
}

TEST_F(StartupFlow, TheBarShowsItsCurve)
{
    entrance();
    publish({});
    server.on("GET", "/version.json", [](const HttpServer::Request&) {
        HttpServer::Response r;
        // The late reply keeps the page at the checking text while both pictures are taken.
        r.delayMs = 3000;
        r.body = "{}";
        return r;
    });
    launch();
    ASSERT_TRUE(statusIs(Texts::CHECKING));
    // The pictures are named for 40 and 90, not for the values 10 and 60 passed in.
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
    // The extra entries stretch the unpacking over more steps, so that it is still under way when
    // the engine is disposed of.
    for (int i = 0; i < 20; ++i)
        zip.add("vqResources/many/" + std::to_string(i) + ".txt", std::to_string(i));
    packaged(zip);
    publish({});
    launch();
    ASSERT_TRUE(statusStarts(Texts::UNPACKING_FIRST));
    engine->dispose();
    engine = nullptr;
    // Only the staging copy exists at this point; the live tree appears with the switch, which was
    // not reached.
    EXPECT_TRUE(exists("vqResources.staging"));
    EXPECT_FALSE(exists("vqResources"));

    // Dropping both singletons makes the second launch behave like a new process, with only the
    // files on disk carried over.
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
    // A switch left running would need two steps, one to switch and one to report, so five leave
    // ample time for a stray one to show.
    loop().advance(lumo::welcome::ResourceStaging::STEP_DELAY * 5);
    EXPECT_EQ(server.requestCount(), requests) << "no version check for a closed page";
    EXPECT_FALSE(exists("vqResources"));
    EXPECT_EQ(LocalParams_Welcome::getInstance().readInt("finishMoveQEZip"), 0);
}

// A data table damaged in storage after the install (cut short, overwritten) is found before
// the game starts, whose pages would open empty on it: the packaged resources unpack again,
// every listed file is fetched again, and the game starts on the sound table. With no sound
// copy to be had the start ends on the damaged text, and the game does not start.
TEST_F(StartupFlow, ADamagedTableInStorageIsInstalledAgainBeforeTheGameStarts)
{
    const std::string sound = packagedTable();
    std::string overwritten = sound;
    // Six bytes from one third of the way in are overwritten, for example bytes 30 to 35 of 90.
    // The length stays the same, so the size alone does not give the damage away.
    std::fill(overwritten.begin() + long(sound.size() / 3), overwritten.begin() + long(sound.size() / 3) + 6, '\xff');
    const struct {
        const char* damage;
        std::string table;
        bool packagedCopy;
    } cases[] = {
        { "cut short", sound.substr(0, sound.size() / 2), true },
        { "overwritten", overwritten, true },
        { "cut short, no packaged copy", sound.substr(0, sound.size() - 3), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // The engine of the previous case is closed before its storage is deleted.
        if (engine)
            engine->dispose();
        engine = nullptr;
        std::filesystem::remove_all(storage);
        // The archive from an earlier case must go, or the last case would find a packaged copy to
        // repair from.
        std::filesystem::remove(app + "/vqResources.zip");
        LocalParams_Welcome::resetInstance();
        RequestConfig::resetInstance();
        traces.clear();
        gameArgs.clear();
        entrance();
        if (c.packagedCopy)
            packaged(packagedArchive());
        std::map<std::string, std::string> files;
        if (c.packagedCopy)
            files["a.png"] = "updated-a";
        // The returned text is the list as served. Stored below as version.json, it makes the
        // installation look up to date.
        std::string list = publish(files);
        // Installed and up to date, but for the table.
        TempDir::write(storage + "/localParams.json", R"({"finishMoveQEZip":1,"appVersion":1000003})");
        TempDir::write(storage + "/version.json", list);
        TempDir::write(storage + "/vqResources/a.png", "updated-a");
        TempDir::write(storage + "/vqResources/dat/b.dat", c.table);
        launch();
        if (c.packagedCopy) {
            // Unpacked again, the update is offered again.
            ASSERT_TRUE(waitFor([&] { return page()->okButton() != nullptr || !gameArgs.empty(); }, 50)) << status();
            ASSERT_TRUE(page()->okButton());
            // Unpacking has put the older packaged file back, so the stored list no longer fits
            // the tree and the update must be fetched again.
            EXPECT_EQ(read("vqResources/a.png"), "packaged-a");
            tap(*page()->okButton());
            ASSERT_TRUE(waitFor([&] { return !gameArgs.empty(); }, 50)) << status();
            // Compared inside EXPECT_TRUE, so a mismatch does not print the binary table.
            EXPECT_TRUE(read("vqResources/dat/b.dat") == sound);
            EXPECT_EQ(read("vqResources/a.png"), "updated-a");
        } else {
            ASSERT_TRUE(waitFor([&] { return status() == Texts::DAMAGED || !gameArgs.empty(); }, 50)) << status();
            EXPECT_EQ(status(), Texts::DAMAGED);
            EXPECT_TRUE(gameArgs.empty());
        }
        // Each case must name the damaged table in the debug output, whether or not it could be
        // repaired.
        EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const std::string& line) {
            return line.find("data table damaged in storage: dat/b.dat") != std::string::npos;
        }));
    }
}
