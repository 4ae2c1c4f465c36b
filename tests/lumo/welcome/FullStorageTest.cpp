#include <filesystem>

#include "lumo/welcome/StartupFixture.h"
#include "runtime/filesystem/StorageWrites.h"

using lumo::welcome::LocalParams_Welcome;
using lumo::welcome::VersionPage;
using Texts = lumo::welcome::VersionPage::Texts;
using testing_support::ZipBuilder;

namespace {

// What the status line says when the update needs `bytes` free.
std::string fullText(uint64_t bytes)
{
    std::string text = Texts::STORAGE_FULL;
    return text.replace(text.find("%num%"), 5, VersionPage::sizeText(int32_t(bytes)));
}

// Bytes that do not shrink when packed, so the archive is as large as what it holds.
std::string noise(size_t size, uint32_t seed)
{
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    return bytes;
}

// The storage fills up during the update: its writes stop with ENOSPC past a budget.
class FullStorage : public welcome_test::StartupTest {
protected:
    void TearDown() override
    {
        runtime::filesystem::limitStorageWritesForTesting(std::nullopt);
        StartupTest::TearDown();
    }
    size_t requestsFor(const std::string& path)
    {
        size_t count = 0;
        for (auto& r : server.requests())
            count += r.path == path;
        return count;
    }
    void restart()
    {
        engine->dispose();
        engine = nullptr;
        LocalParams_Welcome::resetInstance();
        RequestConfig::resetInstance();
        launch();
    }
    // Whatever the stopped update left beside the live tree.
    std::vector<std::string> leftovers()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(storage)) {
            std::string name = entry.path().filename().string();
            if (name != "vqResources" && name != "localParams.json")
                names.push_back(name);
        }
        return names;
    }
};

}

// Whether the download's file or an unpacked entry finds no room, the update stops at once
// (no retry, however long the player waits) on the storage text with what the update needs:
// the archive and, once it is known, what it unpacks to. Nothing of it stays to hold the
// space, and the next start, once there is room, installs it.
TEST_F(FullStorage, TheUpdateStopsOnTheStorageTextAndTheNextStartWithRoomInstallsIt)
{
    ZipBuilder zip;
    const std::string a = noise(200 << 10, 1), b = noise(200 << 10, 2);
    zip.add("a.bin", a, 0).add("b.bin", b, 0);
    const std::string archive = zip.build();
    const uint64_t unpacked = a.size() + b.size();
    struct Case {
        const char* where;
        uint64_t room;
        uint64_t needed;
    } cases[] = {
        { "the download", 100 << 10, archive.size() },
        { "the unpacking", archive.size() + (50 << 10), archive.size() + unpacked },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        if (engine)
            engine->dispose();
        engine = nullptr;
        LocalParams_Welcome::resetInstance();
        RequestConfig::resetInstance();
        const size_t asked = requestsFor("/files/pack/up.zip");
        traces.clear();
        gameArgs.clear();
        entrance();
        publish({ { "pack/up.zip", archive } });
        runtime::filesystem::limitStorageWritesForTesting(c.room);
        launch();
        ASSERT_TRUE(waitFor([&] { return page()->okButton() != nullptr; }, 50));
        tap(*page()->okButton());
        ASSERT_TRUE(waitFor([&] { return status() == fullText(c.needed) || status() == Texts::RECONNECTING || status() == Texts::DAMAGED; }, 50));
        EXPECT_EQ(status(), fullText(c.needed));
        // Ten seconds later: still the one request, the text unchanged.
        for (int i = 0; i < 20; ++i)
            loop().advance(500);
        EXPECT_EQ(status(), fullText(c.needed));
        EXPECT_EQ(requestsFor("/files/pack/up.zip") - asked, 1u);
        EXPECT_EQ(page()->downloadRetries(), 0);
        EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [&](const std::string& line) {
            return line.find("storage is full") != std::string::npos && line.find(std::to_string(c.needed)) != std::string::npos;
        }));
        EXPECT_EQ(leftovers(), std::vector<std::string>());
        EXPECT_TRUE(gameArgs.empty());

        runtime::filesystem::limitStorageWritesForTesting(std::nullopt);
        restart();
        ASSERT_TRUE(waitFor([&] { return page()->okButton() != nullptr; }, 50));
        tap(*page()->okButton());
        ASSERT_TRUE(waitFor([&] { return !gameArgs.empty(); }, 50)) << status();
        EXPECT_TRUE(read("vqResources/pack/a.bin") == a);
        EXPECT_TRUE(read("vqResources/pack/b.bin") == b);
        EXPECT_TRUE(exists("version.json"));
    }
}
