/*
 * Checks the secure store both as a map from names to bytes and as files on disk: round trips,
 * file modes, sealing and recovery from damage. The store is reached through static functions, so
 * the fixtures point the application storage directory into a temporary folder before a test
 * touches it. Items are sealed into one file there, while the key lies in a separate configuration
 * folder, and reading an item back needs both. A file that cannot be opened moves to a ".damaged"
 * name beside it, and the store goes on empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/Errors.h"
#include "runtime/SecureStore.h"
#include "runtime/filesystem/File.h"
#include "support/TempDir.h"

using namespace runtime;
using runtime::utils::ByteArray;
using testing_support::TempDir;

class SecureStoreTest : public ::testing::Test {
protected:
    void SetUp() override { filesystem::File::setApplicationStorageDirectoryPath(dir / "storage"); }
    static Ref<ByteArray> bytes(std::string_view text) { return ByteArray::fromString(text); }
    TempDir dir;
};

TEST_F(SecureStoreTest, ItemsRoundTripInAnOwnerOnlyFile)
{
    EXPECT_EQ(SecureStore::getItem("password"), nullptr);
    SecureStore::setItem("password", bytes("s3cret"));
    // The length is given because the value starts with a zero byte, where a plain C string would
    // end. The length of 2 read back below shows that the zero is kept.
    SecureStore::setItem("token", bytes(std::string("\0\x01", 2)));

    struct stat st {};
    ASSERT_EQ(::stat(SecureStore::path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(SecureStore::path(), dir / "storage/secure-store.bin");

    EXPECT_EQ(SecureStore::getItem("password")->toString(), "s3cret");
    EXPECT_EQ(SecureStore::getItem("token")->length(), 2u);
    SecureStore::removeItem("password");
    EXPECT_EQ(SecureStore::getItem("password"), nullptr);
    EXPECT_NE(SecureStore::getItem("token"), nullptr);
    EXPECT_THROW(SecureStore::setItem("", bytes("x")), ArgumentError);
}

TEST_F(SecureStoreTest, ReplacingAWorldReadableFileLeavesItOwnerOnly)
{
    SecureStore::setItem("password", bytes("a"));
    ASSERT_EQ(::chmod(SecureStore::path().c_str(), 0644), 0);
    // The wider mode does not stop a read. The mode is checked after the next write, which has to
    // bring 0600 back.
    EXPECT_EQ(SecureStore::getItem("password")->toString(), "a");
    SecureStore::setItem("password", bytes("b"));
    struct stat st {};
    ASSERT_EQ(::stat(SecureStore::path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SecureStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty)
{
    // Four bytes of "LSS1", then a big-endian length of 9 with only four bytes behind it: 4 + 4 +
    // 4 = 12. The size is passed because the length field holds zero bytes.
    TempDir::write(SecureStore::path(), std::string("LSS1\0\0\0\x09pass", 12));
    EXPECT_EQ(SecureStore::getItem("pass"), nullptr);
    // The damaged copy has its full 12 bytes, so nothing of the old file is lost when the store
    // starts over.
    EXPECT_EQ(TempDir::read(SecureStore::path() + ".damaged").size(), 12u);
    SecureStore::setItem("pass", bytes("new"));
    EXPECT_EQ(SecureStore::getItem("pass")->toString(), "new");
}

namespace {

// Every file below `dir`, with its content.
std::vector<std::pair<std::string, std::string>> filesBelow(const std::string& dir)
{
    std::vector<std::pair<std::string, std::string>> out;
    // Walking the folder, instead of naming the store's file, also takes in copies or temporary
    // files left beside it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file())
            out.emplace_back(entry.path().string(), TempDir::read(entry.path().string()));
    }
    return out;
}

unsigned modeOf(const std::string& path)
{
    struct stat st {};
    // A helper that returns a value cannot use ASSERT, which returns nothing. If stat fails, the
    // zeroed struct gives mode 0, which matches no mode the tests expect.
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
}

}

// The store's file in the storage folder, its key in a configuration folder of the test's own.
class SecureStoreAtRest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old value is copied before setenv replaces it, since the pointer from getenv may not
        // stay valid after that.
        const char* config = std::getenv("XDG_CONFIG_HOME");
        if (config)
            mConfig = config;
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        filesystem::File::setApplicationStorageDirectoryPath(dir / "storage");
    }
    void TearDown() override
    {
        if (mConfig)
            ::setenv("XDG_CONFIG_HOME", mConfig->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

    void expectNoSecretIn(const std::string& folder, std::string_view secret)
    {
        for (const auto& [path, content] : filesBelow(folder))
            EXPECT_EQ(content.find(secret), std::string::npos) << path << " holds the secret";
    }

    // The text is 15 bytes long, and the hand-built store below writes that length as 0x0F, so the
    // two must change together.
    static constexpr std::string_view SECRET = "Zq7-only-here-9";
    TempDir dir;

private:
    // Empty when the variable was not set, which differs from set to an empty string: TearDown
    // unsets it in the first case and restores the empty string in the second.
    std::optional<std::string> mConfig;
};

TEST_F(SecureStoreAtRest, NoSecretBytesInAnyFileOfTheStorageFolder)
{
    // Adding, removing and replacing items rewrites the store several times, so a clear copy left
    // behind by one of these steps would be found.
    SecureStore::setItem("password", ByteArray::fromString(SECRET));
    SecureStore::setItem("token", ByteArray::fromString("other"));
    SecureStore::removeItem("token");
    SecureStore::setItem("password", ByteArray::fromString(SECRET));
    expectNoSecretIn(dir / "storage", SECRET);
    EXPECT_EQ(SecureStore::getItem("password")->toString(), SECRET);

    EXPECT_EQ(SecureStore::keyPath(), dir / "config/lumo/secure-store.key");
    EXPECT_EQ(modeOf(SecureStore::keyPath()), 0600u);
    EXPECT_EQ(modeOf(dir / "config/lumo"), 0700u);
    EXPECT_EQ(TempDir::read(SecureStore::keyPath()).size(), 32u);
    EXPECT_EQ(modeOf(SecureStore::path()), 0600u);
}

TEST_F(SecureStoreAtRest, AClearStoreOfAnEarlierVersionIsSealedWhenFirstRead)
{
    std::string clear = "LSS1";
    // After "LSS1" come the name and the value, each behind a four-byte big-endian length: 8 for
    // "password", 15 for the secret.
    clear += std::string("\0\0\0\x08", 4) + "password" + std::string("\0\0\0\x0F", 4) + std::string(SECRET);
    TempDir::write(SecureStore::path(), clear);
    EXPECT_EQ(SecureStore::getItem("password")->toString(), SECRET);
    expectNoSecretIn(dir / "storage", SECRET);
    // The first read replaced the clear file, so this one shows that the item survives in its
    // sealed form.
    EXPECT_EQ(SecureStore::getItem("password")->toString(), SECRET);
}

TEST_F(SecureStoreAtRest, AStoreTheKeyCannotOpenIsSetAsideAndTheStoreStartsAgain)
{
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    // "another key" has the right length of 32, so its size cannot give it away, while "key cut
    // short" has only 16 bytes. The last two leave the key alone and spoil the sealed file, by one
    // flipped bit or by dropping its last 16 bytes.
    const Case cases[] = {
        { "key removed", [] { ::unlink(SecureStore::keyPath().c_str()); } },
        { "another key", [] { TempDir::write(SecureStore::keyPath(), std::string(32, 'k')); } },
        { "key cut short", [] { TempDir::write(SecureStore::keyPath(), std::string(16, 'k')); } },
        { "sealed byte changed", [] {
             std::string sealed = TempDir::read(SecureStore::path());
             sealed[sealed.size() / 2] ^= 1;
             TempDir::write(SecureStore::path(), sealed);
         } },
        { "tag cut off", [] {
             std::string sealed = TempDir::read(SecureStore::path());
             TempDir::write(SecureStore::path(), sealed.substr(0, sealed.size() - 16));
         } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(SecureStore::keyPath().c_str());
        ::unlink((SecureStore::path() + ".damaged").c_str());
        SecureStore::setItem("password", ByteArray::fromString(SECRET));
        c.spoil();
        EXPECT_EQ(SecureStore::getItem("password"), nullptr);
        EXPECT_FALSE(TempDir::read(SecureStore::path() + ".damaged").empty());
        SecureStore::setItem("password", ByteArray::fromString("again"));
        EXPECT_EQ(SecureStore::getItem("password")->toString(), "again");
    }
}

TEST_F(SecureStoreAtRest, AKeyFileOpenedToOthersIsClosedAgain)
{
    SecureStore::setItem("password", ByteArray::fromString(SECRET));
    ASSERT_EQ(::chmod(SecureStore::keyPath().c_str(), 0644), 0);
    // No write comes between the chmod and the check, so reading an item has to be enough to
    // narrow the key file's mode.
    EXPECT_EQ(SecureStore::getItem("password")->toString(), SECRET);
    EXPECT_EQ(modeOf(SecureStore::keyPath()), 0600u);
}
