#include <gtest/gtest.h>

#include <sys/stat.h>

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
    EXPECT_EQ(SecureStore::getItem("password")->toString(), "a");
    SecureStore::setItem("password", bytes("b"));
    struct stat st {};
    ASSERT_EQ(::stat(SecureStore::path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SecureStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty)
{
    TempDir::write(SecureStore::path(), std::string("LSS1\0\0\0\x09pass", 12));
    EXPECT_EQ(SecureStore::getItem("pass"), nullptr);
    EXPECT_EQ(TempDir::read(SecureStore::path() + ".damaged").size(), 12u);
    SecureStore::setItem("pass", bytes("new"));
    EXPECT_EQ(SecureStore::getItem("pass")->toString(), "new");
}
