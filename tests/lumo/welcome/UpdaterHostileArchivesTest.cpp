#include <filesystem>
#include <map>
#include <sys/statvfs.h>

#include "FixtureServer.h"
#include "com/zipreader/ZipFileReader.h"
#include "lumo/welcome/StartupFixture.h"
#include "runtime/Errors.h"

using com::zipreader::ZipFileReader;
using lumo::welcome::LocalParams_Welcome;
using lumo::welcome::ResourceStaging;
using Texts = lumo::welcome::VersionPage::Texts;
using testing_support::TempDir;
using testing_support::ZipBuilder;

namespace {

namespace fs = std::filesystem;

// Where the world's update archive unpacks, below the resource folder.
const std::string kFolder = "fixture/";
const std::string kOldList = R"({"version":[{"path":"fixture/x.png","md5":"old"}]})";

// The whole start-up against a copy of the fixture world whose release serves one update
// archive, built by the test; the storage holds a live tree and the list it was made from.
class UpdaterHostileArchives : public welcome_test::StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        world = dir / "world";
        fs::copy(testing_support::sourcePath("fixtures/server"), world, fs::copy_options::recursive);
        TempDir::write(world + "/releases/hostile/version.json",
            R"({"version":[{"path":"fixture/update.zip","file":"files/update.zip"}]})");
    }
    void TearDown() override
    {
        ResourceStaging::setStepHook(nullptr);
        StartupTest::TearDown();
    }

    // NoRoom: refused on the storage text, which names what the update needs.
    enum class Outcome { Installed, Refused, NoRoom };
    static bool noRoom(const std::string& text)
    {
        std::string full = Texts::STORAGE_FULL;
        return text.rfind(full.substr(0, full.find("%num%")), 0) == 0;
    }

    // A fresh storage and client, the archive released, the update accepted; what came of it.
    Outcome update(const std::string& archive)
    {
        if (engine)
            engine->dispose();
        engine = nullptr;
        fs::remove_all(storage);
        TempDir::write(storage + "/vqResources/fixture/x.png", "old-x");
        TempDir::write(storage + "/vqResources/keep.png", "kept");
        TempDir::write(storage + "/version.json", kOldList);
        before = tree();
        LocalParams_Welcome::resetInstance();
        RequestConfig::resetInstance();
        gameArgs.clear();
        TempDir::write(world + "/releases/hostile/files/update.zip", archive);
        fixture::FixtureServer::Options options;
        options.worldRoot = world;
        options.release = "hostile";
        server = std::make_unique<fixture::FixtureServer>(options);
        RequestConfig::setEntranceOrigin(server->origin());
        launch();
        EXPECT_TRUE(waitFor([&] { return page()->okButton() != nullptr; }, 50)) << status();
        if (!page()->okButton())
            return Outcome::Refused;
        tap(*page()->okButton());
        EXPECT_TRUE(waitFor([&] { return !gameArgs.empty() || status() == Texts::DAMAGED || noRoom(status()); }, 50)) << status();
        return !gameArgs.empty() ? Outcome::Installed : noRoom(status()) ? Outcome::NoRoom : Outcome::Refused;
    }

    // Every file below the storage folder but the parameters, with its content.
    std::map<std::string, std::string> tree()
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(storage))
            if (entry.is_regular_file() && entry.path().filename() != "localParams.json")
                files[fs::relative(entry.path(), storage).string()] = TempDir::read(entry.path().string());
        return files;
    }

    void expectRefusedUntouched()
    {
        EXPECT_TRUE(status() == Texts::DAMAGED || noRoom(status())) << status();
        // The next start removes what the refused update staged; the live tree and the
        // stored list are as they were.
        ResourceStaging(storage).removeLeftover();
        EXPECT_EQ(tree(), before);
    }

    void expectInstalled(const std::string& archive, const std::map<std::string, std::string>& files)
    {
        for (const auto& [name, content] : files)
            EXPECT_EQ(read("vqResources/" + kFolder + name), content) << name;
        EXPECT_EQ(read("vqResources/keep.png"), "kept");
        EXPECT_FALSE(exists("vqResources/fixture/update.zip"));
        EXPECT_FALSE(exists("vqResources.staging"));
        EXPECT_FALSE(exists("vqResources.parts"));
        runtime::Value list = runtime::JSON::parse(read("version.json"));
        EXPECT_EQ(list["version"][size_t(0)]["md5"].toString(),
            com::toolbox::crypto::MD5::hashBinary(*runtime::utils::ByteArray::fromString(archive)));
    }

    std::string world;
    std::unique_ptr<fixture::FixtureServer> server;
    std::map<std::string, std::string> before;
};

std::string levels(size_t count)
{
    std::string name;
    for (size_t i = 0; i < count; ++i)
        name += "d/";
    return name + "f.txt";
}

// A name of exactly `bytes` bytes below the resource folder, in segments the system takes.
std::string longName(size_t bytes)
{
    std::string name = kFolder;
    while (name.size() + 201 < bytes)
        name += std::string(200, 'n') + "/";
    return (name + std::string(bytes - name.size(), 'f')).substr(kFolder.size());
}

}

TEST_F(UpdaterHostileArchives, EachShapeIsInstalledExactlyOrRefusedWithTheLiveTreeUntouched)
{
    struct statvfs info {};
    ASSERT_EQ(::statvfs(storage.c_str(), &info), 0);
    uint64_t freeBytes = uint64_t(info.f_bavail) * info.f_frsize;

    struct Case {
        const char* shape;
        std::function<void(ZipBuilder&, std::map<std::string, std::string>&)> build;
        Outcome outcome;
        // What the trace of a refusal names.
        const char* why = "";
    };
    std::vector<Case> cases = {
        { "the deepest path allowed",
            [](ZipBuilder&, auto& files) { files[levels(ZipFileReader::MAX_NAME_DEPTH - 2)] = "deep"; }, Outcome::Installed },
        { "one level deeper than allowed",
            [](ZipBuilder& z, auto&) { z.add(levels(ZipFileReader::MAX_NAME_DEPTH - 1), "deep"); }, Outcome::Refused,
            "names an unsafe place" },
        { "the longest name allowed", [](ZipBuilder&, auto& files) { files[longName(ZipFileReader::MAX_NAME_LENGTH)] = "long"; },
            Outcome::Installed },
        { "a name one byte too long", [](ZipBuilder& z, auto&) { z.add(longName(ZipFileReader::MAX_NAME_LENGTH + 1), "long"); },
            Outcome::Refused, "names an unsafe place" },
        { "an entry named like the temporary of a replaced one",
            [](ZipBuilder&, auto& files) {
                files["x.png"] = "new-x";
                files["x.png.part"] = "part";
            },
            Outcome::Installed },
        { "two entries on the same bytes",
            [](ZipBuilder& z, auto&) {
                z.add("a.txt", std::string(5000, 'a'));
                ZipBuilder::Entry twin;
                twin.name = "b.txt";
                twin.content = std::string(5000, 'a');
                twin.localOffset = 0;
                z.add(twin);
            },
            Outcome::Refused, "entries overlap" },
        { "declared sizes over the free space",
            [freeBytes](ZipBuilder& z, auto&) {
                // Twice the free space, so other work on the machine freeing some meanwhile
                // cannot make it fit.
                for (uint64_t declared = 0; declared <= 2 * freeBytes; declared += 0xFFFFFFFFu) {
                    ZipBuilder::Entry e;
                    e.name = "big" + std::to_string(declared) + ".bin";
                    e.content = "x";
                    e.uncompressSize = 0xFFFFFFFFu;
                    z.add(e);
                }
            },
            Outcome::NoRoom, "storage is full" },
        { "many one-byte entries",
            [](ZipBuilder&, auto& files) {
                for (int i = 0; i < 3000; ++i)
                    files["tiny/" + std::to_string(i % 30) + "/" + std::to_string(i)] = std::string(1, char('a' + i % 26));
            },
            Outcome::Installed },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        ZipBuilder zip;
        std::map<std::string, std::string> files;
        c.build(zip, files);
        for (const auto& [name, content] : files)
            zip.add(name, content);
        std::string archive = zip.build();
        traces.clear();
        Outcome outcome = update(archive);
        EXPECT_EQ(outcome, c.outcome);
        bool named = std::any_of(traces.begin(), traces.end(), [&](const std::string& line) { return line.find(c.why) != std::string::npos; });
        EXPECT_TRUE(named) << c.why;
        if (outcome != Outcome::Installed)
            expectRefusedUntouched();
        else
            expectInstalled(archive, files);
    }
}

// Whichever step of staging, unpacking or switching fails, the update ends on the damaged text
// with the live tree and its list as they were; the next start offers the update again.
TEST_F(UpdaterHostileArchives, AFailingStorageStepEndsTheUpdateAsDamaged)
{
    ZipBuilder zip;
    zip.add("x.png", "new-x").add("y.png", "new-y");
    std::string archive = zip.build();
    for (const char* failing : { "begin", "write", "sync", "exchange" }) {
        SCOPED_TRACE(failing);
        ResourceStaging::setStepHook([failing](std::string_view step) {
            if (step == failing)
                throw runtime::IOError("Error #2038: File I/O Error. read-only file system", 2038);
        });
        EXPECT_EQ(update(archive), Outcome::Refused);
        expectRefusedUntouched();
        ResourceStaging::setStepHook(nullptr);
    }
    EXPECT_EQ(update(archive), Outcome::Installed);
    expectInstalled(archive, { { "x.png", "new-x" }, { "y.png", "new-y" } });
}
