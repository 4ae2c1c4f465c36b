#include "lumo/welcome/ResourceStaging.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "com/zipreader/ZipEvent.h"
#include "com/zipreader/ZipFileReader.h"
#include "lumo/welcome/ArchiveCopy.h"
#include "runtime/Errors.h"
#include "runtime/filesystem/File.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

using com::zipreader::ZipFileReader;
using lumo::welcome::ArchiveCopy;
using lumo::welcome::ResourceStaging;
using testing_support::TempDir;

namespace {

std::span<const uint8_t> bytesOf(const std::string& text) { return { reinterpret_cast<const uint8_t*>(text.data()), text.size() }; }

class UpdaterStaging : public testing_support::ManualLoopTest {
protected:
    bool exists(const std::string& relative) { return std::filesystem::exists(std::filesystem::symlink_status(dir / relative)); }
    std::string read(const std::string& relative) { return TempDir::read(dir / relative); }

    TempDir dir;
};

}

// The switch waits for the sync at one step and reports at the next, after the replaced tree
// is gone; until the switch the live tree, whose files the staged copy shares, is untouched.
TEST_F(UpdaterStaging, TheSwitchComesAtAStepAfterTheSyncAndTheReplacedTreeGoesAtTheNext)
{
    TempDir::write(dir / "vqResources/a.txt", "old-a");
    TempDir::write(dir / "vqResources/keep/b.txt", "old-b");
    auto staging = std::make_shared<ResourceStaging>(dir.path());
    staging->begin();
    staging->writeFile("a.txt", bytesOf("new-a"));
    staging->writeFile("more/deep/c.txt", bytesOf("new-c"));
    staging->createFolder("empty/");
    EXPECT_EQ(read("vqResources/a.txt"), "old-a");

    std::optional<std::string> result;
    staging->commitAsync([&](const std::string& error) { result = error; });
    loop().advance(ResourceStaging::STEP_DELAY - 1);
    EXPECT_FALSE(result);
    EXPECT_EQ(read("vqResources/a.txt"), "old-a");

    loop().advance(1);
    EXPECT_FALSE(result);
    EXPECT_EQ(read("vqResources/a.txt"), "new-a");
    EXPECT_FALSE(staging->active());

    loop().advance(ResourceStaging::STEP_DELAY);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, "");
    EXPECT_EQ(read("vqResources/keep/b.txt"), "old-b");
    EXPECT_EQ(read("vqResources/more/deep/c.txt"), "new-c");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "vqResources/empty"));
    EXPECT_FALSE(exists("vqResources.staging"));
}

// The road the game takes on the real clock: a reader's workers write an archive's entries
// into the staged tree from their threads, then the switch polls its work step by step while
// the loop goes on.
TEST_F(UpdaterStaging, AnArchiveWrittenByTheReadersWorkersGoesLiveOnTheRealClock)
{
    TempDir::write(dir / "vqResources/old.txt", "old");
    testing_support::ZipBuilder zip;
    constexpr int kEntries = 40;
    for (int i = 0; i < kEntries; ++i)
        zip.add("d" + std::to_string(i % 7) + "/f" + std::to_string(i) + ".txt", std::string(3000 + i, char('a' + i % 26)));
    zip.writeTo(dir / "pack.zip");
    auto staging = std::make_shared<ResourceStaging>(dir.path());
    staging->begin();
    auto reader = runtime::make<ZipFileReader>();
    reader->open(runtime::make<runtime::filesystem::File>(dir / "pack.zip"));
    auto entries = reader->getEntries();
    ASSERT_TRUE(entries);
    reader->setEntryWriter(ResourceStaging::entryWriter(staging, "", ""));
    int delivered = 0;
    reader->addEventListener(com::zipreader::ZipEvent::ZIP_DATA_UNCOMPRESS, runtime::Listener::fn([&] { ++delivered; }));
    for (auto& entry : *entries)
        reader->unzipAsync(entry);
    loop().advance(ZipFileReader::FIRST_STEP_DELAY + kEntries * ZipFileReader::NEXT_STEP_DELAY);
    ASSERT_EQ(delivered, kEntries);
    reader->close();
    reader = nullptr;

    loop().setManualClock(false);
    std::optional<std::string> result;
    staging->commitAsync([&](const std::string& error) {
        result = error;
        staging = nullptr;
    });
    ASSERT_TRUE(loop().runUntil([&] { return result.has_value(); }, 30000));
    EXPECT_EQ(*result, "");
    EXPECT_EQ(read("vqResources/old.txt"), "old");
    EXPECT_EQ(read("vqResources/d4/f39.txt"), std::string(3039, char('a' + 13)));
    EXPECT_FALSE(exists("vqResources.staging"));
}

// A staged tree that cannot be synced never goes live, and the failure is what is reported.
TEST_F(UpdaterStaging, AFailedSyncIsReportedAndLeavesTheLiveTree)
{
    TempDir::write(dir / "vqResources/a.txt", "old-a");
    auto staging = std::make_shared<ResourceStaging>(dir.path());
    staging->begin();
    staging->writeFile("a.txt", bytesOf("new-a"));
    std::filesystem::remove_all(dir / "vqResources.staging");

    std::optional<std::string> result;
    staging->commitAsync([&](const std::string& error) { result = error; });
    loop().advance(ResourceStaging::STEP_DELAY * 2);
    ASSERT_TRUE(result);
    EXPECT_NE(*result, "");
    EXPECT_EQ(read("vqResources/a.txt"), "old-a");
}

// Dropping the staging object while its work runs waits for the work and reports nothing.
TEST_F(UpdaterStaging, DroppedWhileSwitchingItReportsNothing)
{
    auto staging = std::make_shared<ResourceStaging>(dir.path());
    staging->begin();
    staging->writeFile("a.txt", bytesOf("A"));
    bool called = false;
    staging->commitAsync([&](const std::string&) { called = true; });
    staging = nullptr;
    loop().advance(ResourceStaging::STEP_DELAY * 3);
    EXPECT_FALSE(called);
}

// Nothing is written through a link or over a file standing where a folder belongs, however
// the link got into the staged tree.
TEST_F(UpdaterStaging, WritesNeverFollowALinkOrPassAFile)
{
    std::filesystem::create_directories(dir / "outside");
    ResourceStaging staging(dir.path());
    staging.begin();
    std::filesystem::create_directory_symlink(dir / "outside", dir / "vqResources.staging/link");
    TempDir::write(dir / "vqResources.staging/plain", "file");
    std::filesystem::create_symlink(dir / "outside/target.txt", dir / "vqResources.staging/file-link.txt");

    for (const char* name : { "link/x.txt", "link/deeper/x.txt", "plain/x.txt" }) {
        SCOPED_TRACE(name);
        EXPECT_THROW(staging.writeFile(name, bytesOf("X")), runtime::IOError);
    }
    EXPECT_THROW(staging.createFolder("link/sub/"), runtime::IOError);
    // A link standing for a file is replaced, not written through.
    staging.writeFile("file-link.txt", bytesOf("X"));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "vqResources.staging/file-link.txt")));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "outside"));
    EXPECT_EQ(read("vqResources.staging/plain"), "file");
}

// More folders than are kept open still each get their files.
TEST_F(UpdaterStaging, ManyFoldersEachGetTheirFiles)
{
    ResourceStaging staging(dir.path());
    staging.begin();
    for (int i = 0; i < 300; ++i)
        staging.writeFile("f" + std::to_string(i) + "/g/h.txt", bytesOf(std::to_string(i)));
    for (int i = 0; i < 300; i += 37)
        EXPECT_EQ(read("vqResources.staging/f" + std::to_string(i) + "/g/h.txt"), std::to_string(i));
    staging.writeFile("f299/g/h.txt", bytesOf("again"));
    EXPECT_EQ(read("vqResources.staging/f299/g/h.txt"), "again");
}

namespace {

// A chain of folders whose full path is far past the system's limit, made one level at a
// time as only a descriptor walk can, with a file at every tenth level.
void makeDeepTree(const std::string& root, int levels)
{
    std::filesystem::create_directories(root);
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    std::string name(200, 'd');
    for (int i = 0; i < levels; ++i) {
        ASSERT_EQ(::mkdirat(fd, name.c_str(), 0755), 0);
        int child = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        ASSERT_GE(child, 0);
        fd = child;
        if (i % 10 == 0) {
            int file = ::openat(fd, "f.txt", O_WRONLY | O_CREAT, 0644);
            ASSERT_GE(file, 0);
            ASSERT_EQ(::write(file, "deep", 4), 4);
            ::close(file);
        }
    }
    ::close(fd);
}

}

// Trees whose paths pass the system's limit (left by an older client, or by hand) are copied,
// switched and removed all the same: nothing walks them by full path.
TEST_F(UpdaterStaging, TreesDeeperThanThePathLimitAreStagedSwitchedAndRemoved)
{
    constexpr int kLevels = 40;
    makeDeepTree(dir / "vqResources.staging", kLevels);
    makeDeepTree(dir / "vqResources.parts", 3);
    ResourceStaging(dir.path()).removeLeftover();
    EXPECT_FALSE(exists("vqResources.staging"));
    EXPECT_FALSE(exists("vqResources.parts"));

    makeDeepTree(dir / "vqResources", kLevels);
    TempDir::write(dir / "vqResources/top.txt", "old");
    auto staging = std::make_shared<ResourceStaging>(dir.path());
    staging->begin();
    staging->writeFile("top.txt", bytesOf("new"));
    std::optional<std::string> result;
    staging->commitAsync([&](const std::string& error) { result = error; });
    loop().advance(ResourceStaging::STEP_DELAY * 2);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, "");
    EXPECT_EQ(read("vqResources/top.txt"), "new");
    EXPECT_FALSE(exists("vqResources.staging"));
    // The copy kept every level and its files.
    int files = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(dir / "vqResources"); it != std::filesystem::recursive_directory_iterator(); ++it)
        files += it->path().filename() == "f.txt";
    EXPECT_EQ(files, kLevels / 10);
}

// A replacement goes through a folder no entry name can reach, so an entry named like a
// temporary file is an entry like any other.
TEST_F(UpdaterStaging, ReplacementsNeverClashWithEntryNames)
{
    TempDir::write(dir / "vqResources/x.png", "old-x");
    ResourceStaging staging(dir.path());
    staging.begin();
    for (const char* name : { "x.png.part", "x.png", "x.png.part", "0", "x.png" })
        staging.writeFile(name, bytesOf(std::string("content of ") + name));
    EXPECT_EQ(read("vqResources.staging/x.png"), "content of x.png");
    EXPECT_EQ(read("vqResources.staging/x.png.part"), "content of x.png.part");
    EXPECT_EQ(read("vqResources.staging/0"), "content of 0");
    EXPECT_EQ(read("vqResources/x.png"), "old-x");
    staging.checkFile("x.png", 16);
    EXPECT_THROW(staging.checkFile("x.png", 3), runtime::IOError);
    EXPECT_THROW(staging.checkFile("missing", 0), runtime::IOError);
}

// An archive larger than the storage's free space is refused before a byte is written,
// with both figures in the error.
TEST_F(UpdaterStaging, RoomIsCheckedAgainstTheFreeSpace)
{
    ResourceStaging staging(dir.path());
    uint64_t free = staging.freeSpace();
    EXPECT_GT(free, 0u);
    staging.ensureRoom(0);
    try {
        staging.ensureRoom(free + (uint64_t(1) << 30));
        FAIL() << "no error";
    } catch (const runtime::IOError& error) {
        EXPECT_NE(error.message().find("not enough free space"), std::string::npos) << error.message();
    }
}

// A file handed on in pieces counts once finished: one dropped before (a failed check)
// leaves neither a new name nor a changed file, in the staged tree or beside it.
TEST_F(UpdaterStaging, AFileDroppedBeforeItsFinishLeavesTheStagedTreeAsItWas)
{
    TempDir::write(dir / "vqResources/old.txt", "old");
    auto staging = std::make_shared<ResourceStaging>(dir.path());
    staging->begin();
    for (const char* name : { "old.txt", "new/n.txt" })
        staging->openFile(name)->write(bytesOf("half"));
    EXPECT_EQ(read("vqResources.staging/old.txt"), "old");
    EXPECT_FALSE(exists("vqResources.staging/new/n.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "vqResources.parts"));

    auto file = staging->openFile("old.txt");
    file->write(bytesOf("ne"));
    file->write(bytesOf("w"));
    file->finish();
    EXPECT_EQ(read("vqResources.staging/old.txt"), "new");
    EXPECT_EQ(read("vqResources/old.txt"), "old");
}

// The packaged archive's copy reports at the next turn of the manual clock, whole, or with
// an error that names the file and leaves nothing behind; a copy dropped reports nothing.
TEST_F(UpdaterStaging, TheArchiveIsCopiedOnItsOwnThreadAndReportsAtTheNextTurn)
{
    std::string content;
    for (int i = 0; i < 400000; ++i)
        content += char('a' + i * 7 % 26);
    TempDir::write(dir / "app/pack.zip", content);
    std::optional<std::string> result;
    auto copy = std::make_unique<ArchiveCopy>(dir / "app/pack.zip", dir / "store/pack.zip",
        [&](const std::string& error) { result = error; });
    EXPECT_FALSE(result);
    loop().iterate();
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, "");
    EXPECT_EQ(read("store/pack.zip"), content);
    copy = nullptr;

    result.reset();
    copy = std::make_unique<ArchiveCopy>(dir / "app/none.zip", dir / "store/none.zip",
        [&](const std::string& error) { result = error; });
    loop().iterate();
    ASSERT_TRUE(result);
    EXPECT_NE(result->find("app/none.zip"), std::string::npos) << *result;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "store"), {}), 1);

    result.reset();
    copy = std::make_unique<ArchiveCopy>(dir / "app/pack.zip", dir / "store/again.zip",
        [&](const std::string& error) { result = error; });
    copy = nullptr;
    loop().iterate();
    EXPECT_FALSE(result);

    // On the real clock the loop goes on until the copy is found finished.
    loop().setManualClock(false);
    copy = std::make_unique<ArchiveCopy>(dir / "app/pack.zip", dir / "store/real.zip",
        [&](const std::string& error) { result = error; });
    ASSERT_TRUE(loop().runUntil([&] { return result.has_value(); }, 30000));
    EXPECT_EQ(*result, "");
    EXPECT_EQ(read("store/real.zip"), content);
}
