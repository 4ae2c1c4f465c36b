/*
 * Exercises the local settings from first start to failed write, comparing the exact text of
 * localParams.json after each step. LocalParams keeps the values in memory, fills in defaults on
 * reads, and passes changes on to the file, except for the password, which goes to SecureStore. A
 * settings file that a test needs must be put in place before its first call of store(), since
 * that loads it. LocalParamsFile is also called directly, to try several broken files in one test.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "CommonFixture.h"
#include "lumo/common/LocalParams.h"
#include "lumo/common/LocalParamsFile.h"
#include "runtime/JSON.h"
#include "runtime/SecureStore.h"

using lumo::common::LocalParams;
using testing_support::TempDir;

namespace {

class LocalParamsTest : public common_test::CommonTest {
protected:
    // Reads the raw text from disk, so it shows what was really written and not what the store has
    // in memory.
    std::string file() { return TempDir::read(storagePath("localParams.json")); }
    LocalParams& store() { return LocalParams::getInstance(); }
};

// Compared as text, so the order of the keys matters as well as their values.
constexpr const char* DEFAULTS = R"({"finishMoveQEZip":0,"bgmMute":0,"bgmVolumn":100,"btnSoundOpen":1,"buffOpen":1})";

TEST_F(LocalParamsTest, FirstRunWritesExactlyTheDefaults)
{
    // Creating the instance is enough to write the file; no setting has been read or changed yet.
    store();
    EXPECT_EQ(file(), DEFAULTS);
    EXPECT_THROW(LocalParams(), runtime::Error);
}

TEST_F(LocalParamsTest, ReadsFillDefaultsOnlyForKeysThatHaveOne)
{
    put("storage/localParams.json", R"({"appVersion":7,"bgmMute":1})");
    EXPECT_EQ(store().readInt("bgmMute"), 1);
    // "debuger" has no default, so the read answers -1 and must leave the file as it is. The same
    // goes for the text read of "account", which answers with no value.
    EXPECT_EQ(store().readInt("debuger"), -1);
    EXPECT_EQ(store().readString("account"), std::nullopt);
    EXPECT_EQ(file(), R"({"appVersion":7,"bgmMute":1})");
    // A missing key that has a default is added to the file by the read itself. It gets the type
    // of the read: readInt stores the number 100, while readString below stores "1" as text for
    // "buffOpen".
    EXPECT_EQ(store().readInt("bgmVolumn"), 100);
    EXPECT_EQ(store().readString("bgmVolumn"), "100");
    EXPECT_EQ(store().readString("buffOpen"), "1");
    EXPECT_EQ(file(), R"({"appVersion":7,"bgmMute":1,"bgmVolumn":100,"buffOpen":"1"})");
}

TEST_F(LocalParamsTest, UnknownKeysSurviveEveryWrite)
{
    put("storage/localParams.json", R"({"appVersion":7,"finishMoveQEZip":1})");
    // "appVersion" is not among the defaults and yet has to stay, with new keys added after the
    // existing ones.
    store().writeString("account", "captain");
    store().writeInt("debuger", 1);
    EXPECT_EQ(file(), R"({"appVersion":7,"finishMoveQEZip":1,"account":"captain","debuger":1})");
    // A text that is no number reads as 0, unlike a missing key, which reads as -1.
    EXPECT_EQ(store().readInt("account"), 0);
}

TEST_F(LocalParamsTest, PasswordLivesInTheSecureStoreOnly)
{
    store().writeString("password", "s3cret");
    EXPECT_EQ(file().find("s3cret"), std::string::npos);
    EXPECT_EQ(store().readString("password"), "s3cret");
    EXPECT_TRUE(runtime::SecureStore::getItem("password"));
}

TEST_F(LocalParamsTest, PasswordInAnOlderFileMovesToTheSecureStore)
{
    put("storage/localParams.json", R"({"account":"a","password":"old"})");
    // The first read takes the value out of the file and rewrites the file without it; the other
    // keys stay.
    EXPECT_EQ(store().readString("password"), "old");
    EXPECT_EQ(file(), R"({"account":"a"})");
}

TEST_F(LocalParamsTest, BrokenFilesAreKeptAsideAndReplacedByDefaults)
{
    struct Case {
        const char* name;
        std::string content;
    } cases[] = { { "not json", "{\"account\": \"a\"," }, { "not an object", "[1,2]" }, { "empty", "" } };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own storage directory, so that files set aside by one case cannot
        // influence the next.
        TempDir fresh;
        runtime::filesystem::File::setApplicationStorageDirectoryPath(fresh.path());
        // The name for the broken file is already taken, so the new one must go to ".broken.1" and
        // the earlier one must survive.
        TempDir::write(fresh / "localParams.json.broken", "earlier");
        TempDir::write(fresh / "localParams.json", c.content);
        traced.clear();
        // Loads through the file class, since the LocalParams instance would load only once for
        // the three cases.
        runtime::Value loaded = lumo::common::LocalParamsFile::load(runtime::JSON::parse(DEFAULTS));
        EXPECT_EQ(runtime::JSON::stringify(loaded), DEFAULTS) << c.name;
        EXPECT_EQ(TempDir::read(fresh / "localParams.json"), DEFAULTS) << c.name;
        EXPECT_EQ(TempDir::read(fresh / "localParams.json.broken"), "earlier");
        EXPECT_EQ(TempDir::read(fresh / "localParams.json.broken.1"), c.content) << c.name;
        EXPECT_NE(traced.find("kept as"), std::string::npos) << c.name;
        ++n;
    }
    EXPECT_EQ(n, 3);
}

TEST_F(LocalParamsTest, ByteOrderMarkIsAccepted)
{
    // The UTF-8 byte order mark comes before the brace and is no part of JSON, so it has to be
    // skipped before parsing.
    put("storage/localParams.json", "\xEF\xBB\xBF{\"account\":\"bom\"}");
    EXPECT_EQ(store().readString("account"), "bom");
}

TEST_F(LocalParamsTest, FailedWriteKeepsMemoryAndRetriesOnTheNextChange)
{
    store();
    std::string path = storagePath("localParams.json");
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // the rename onto a directory fails
    traced.clear();
    store().writeString("account", "a");
    EXPECT_NE(traced.find("not written"), std::string::npos);
    EXPECT_EQ(store().readString("account"), "a");
    std::filesystem::remove(path);
    // Changing another key writes the whole state again, so "account" from the failed write
    // reaches the disk together with "debuger".
    store().writeInt("debuger", 0);
    EXPECT_EQ(file(), R"({"finishMoveQEZip":0,"bgmMute":0,"bgmVolumn":100,"btnSoundOpen":1,"buffOpen":1,"account":"a","debuger":0})");
}

}
