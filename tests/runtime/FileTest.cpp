/*
 * Checks File and FileStream: path and URL handling first, then real work on disk. Disk tests use
 * a fixture that places their files under a TempDir. Asynchronous calls report through events that
 * arrive when the test runs a frame of the loop, so these tests check that nothing has fired
 * before the frame and look at the result after it. Writes in WRITE mode go to a temporary file
 * that replaces the target on close, and the later tests check what survives when that step is not
 * reached.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "runtime/Errors.h"
#include "runtime/filesystem/AtomicWrite.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/FileStream.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

using namespace runtime;
using namespace runtime::filesystem;
using runtime::events::IOErrorEvent;
using runtime::utils::ByteArray;
using testing_support::TempDir;

// Gives each disk test its own directory and a loop that advances when the test says so.
class Files : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        // Application storage is moved into the temporary directory, so that tests do not touch
        // the user's real one.
        File::setApplicationStorageDirectoryPath(dir / "storage");
    }
    // File refuses relative paths, so names are joined to the temporary directory first.
    Ref<File> at(const std::string& relative) const { return make<File>(dir / relative); }

    TempDir dir;
};

TEST(FilePaths, ResolveFoldsDotsAndKeepsAbsolutePaths)
{
    // Paths are folded as text, without needing to exist. A ".." at the root stays there, so four
    // of them from /a/b give "/", and an absolute second path replaces the base.
    struct Case {
        const char* base;
        const char* relative;
        const char* expected;
    } cases[] = {
        { "/a/b", "c/d.txt", "/a/b/c/d.txt" },
        { "/a/b", "c/../d", "/a/b/d" },
        { "/a/b", "./c//d/", "/a/b/c/d" },
        { "/a/b", "../../../..", "/" },
        { "/a/b", "/x/./y/../z", "/x/z" },
        { "/a/b", "", "/a/b" },
    };
    for (auto& c : cases)
        EXPECT_EQ(File(c.base).resolvePath(c.relative)->nativePath(), c.expected) << c.base << " + " << c.relative;
}

TEST(FilePaths, NameExtensionAndParent)
{
    File file("/data/pack/ui.atlas.xml");
    EXPECT_EQ(file.name(), "ui.atlas.xml");
    EXPECT_EQ(file.extension(), "xml");
    EXPECT_EQ(file.parent()->nativePath(), "/data/pack");
    EXPECT_EQ(File("/data").parent()->nativePath(), "/");
    // The root has no parent, so a walk upwards ends at null.
    EXPECT_EQ(File("/").parent(), nullptr);
    EXPECT_EQ(File("/data/README").extension(), "");
}

TEST(FilePaths, UrlIsPercentEncodedAndRoundTrips)
{
    File file("/tmp/my files/é#1.txt");
    // é is two bytes in UTF-8, C3 A9, and each is escaped by itself. An unescaped # would start a
    // URL fragment and cut the path short.
    EXPECT_EQ(file.url(), "file:///tmp/my%20files/%C3%A9%231.txt");
    EXPECT_EQ(File(file.url()).nativePath(), file.nativePath());
    EXPECT_EQ(File("file://localhost/a/b").nativePath(), "/a/b");
}

TEST(FilePaths, RejectsRelativePathsAndForeignUrls)
{
    // In order: no base to resolve against, another host, an escape with one digit missing, and a
    // NUL byte, which would end the path early in C calls.
    for (const char* bad : { "relative/path", "file://server/share/x", "file:///a%2", "file:///a%00b" })
        EXPECT_THROW(File { bad }, ArgumentError) << bad;
}

TEST(FilePaths, DirectoriesAreSettingsAndDocumentsFollowStorage)
{
    File::setApplicationDirectoryPath("/opt/game");
    File::setApplicationStorageDirectoryPath("/var/lib/game-user");
    EXPECT_EQ(File::applicationDirectory()->nativePath(), "/opt/game");
    // Until it is set by itself, the documents directory is derived from storage, so this check
    // has to come before the setter below.
    EXPECT_EQ(File::documentsDirectory()->nativePath(), "/var/lib/game-user/Documents");
    File::setDocumentsDirectoryPath("/home/u/Docs");
    EXPECT_EQ(File::documentsDirectory()->nativePath(), "/home/u/Docs");
}

// The directory settings are static, so this default shows in a process where no storage path has
// been set before.
TEST(FilePaths, DefaultStorageFollowsXdgDataHome)
{
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(File::applicationStorageDirectoryPath(), "/xdg/data/lumo");
}

TEST_F(Files, StorageDirectoryIsCreatedOwnerOnly)
{
    // Nothing here calls createDirectory; setting the path and asking for the directory have to be
    // enough to create it.
    auto storage = File::applicationStorageDirectory();
    ASSERT_TRUE(storage->isDirectory());
    struct stat st {};
    ASSERT_EQ(::stat(storage->nativePath().c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(Files, CreateListAndDeleteDirectories)
{
    auto nested = at("a/b/c");
    nested->createDirectory();
    EXPECT_TRUE(nested->isDirectory());
    TempDir::write(dir / "a/z.txt", "z");
    TempDir::write(dir / "a/m.txt", "mm");

    std::vector<std::string> names;
    for (auto& f : at("a")->getDirectoryListing())
        names.push_back(f->name());
    // The listing is sorted by name: z.txt was written before m.txt, and the file system itself
    // promises no order.
    EXPECT_EQ(names, (std::vector<std::string> { "b", "m.txt", "z.txt" }));
    EXPECT_EQ(at("a/m.txt")->size(), 2);

    // Without the recursive flag a directory with entries stays, and deleteFile does not accept a
    // directory at all.
    EXPECT_THROW(at("a")->deleteDirectory(), IOError);
    EXPECT_THROW(at("a")->deleteFile(), IOError);
    at("a/z.txt")->deleteFile();
    EXPECT_FALSE(at("a/z.txt")->exists());
    at("a")->deleteDirectory(true);
    EXPECT_FALSE(at("a")->exists());
    EXPECT_THROW(at("missing")->deleteFile(), IOError);
}

TEST_F(Files, RecursiveDeleteRemovesLinksWithoutFollowingThem)
{
    TempDir::write(dir / "keep/precious.txt", "p");
    at("doomed")->createDirectory();
    // The link leads out of the doomed tree. Since isDirectory follows links, a delete that asked
    // only that would descend into keep and remove the file there.
    ASSERT_EQ(::symlink((dir / "keep").c_str(), (dir / "doomed/link").c_str()), 0);
    EXPECT_TRUE(at("doomed/link")->isSymbolicLink());
    EXPECT_TRUE(at("doomed/link")->isDirectory());
    EXPECT_FALSE(at("keep")->isSymbolicLink());

    at("doomed")->deleteDirectory(true);
    EXPECT_FALSE(at("doomed")->exists());
    EXPECT_EQ(TempDir::read(dir / "keep/precious.txt"), "p");
}

TEST_F(Files, CopyToAsyncCompletesOnALaterIteration)
{
    TempDir::write(dir / "src.bin", "payload");
    auto source = at("src.bin");
    std::vector<std::string> events;
    source->addEventListener("complete", Listener::fn([&] { events.push_back("complete"); }));
    source->addEventListener("ioError", Listener::fn([&](IOErrorEvent& e) { events.push_back("ioError " + std::to_string(e.errorID())); }));

    source->copyToAsync(at("out/dst.bin"));
    // Nothing is dispatched inside the call itself; the outcome waits for the next frame.
    EXPECT_TRUE(events.empty());
    loop().runFrames(1);
    EXPECT_EQ(events, (std::vector<std::string> { "complete" }));
    EXPECT_EQ(TempDir::read(dir / "out/dst.bin"), "payload");

    TempDir::write(dir / "src.bin", "newer");
    // The target now exists and overwriting is off by default, so this ends in error 3002 and
    // leaves the earlier content.
    source->copyToAsync(at("out/dst.bin"));
    loop().runFrames(1);
    EXPECT_EQ(events.back(), "ioError 3002");
    EXPECT_EQ(TempDir::read(dir / "out/dst.bin"), "payload");

    source->copyToAsync(at("out/dst.bin"), true);
    loop().runFrames(1);
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(TempDir::read(dir / "out/dst.bin"), "newer");
}

TEST_F(Files, CopyToAsyncOfAMissingSourceIsAnIOErrorEvent)
{
    auto missing = at("nothing");
    int errorID = 0;
    missing->addEventListener("ioError", Listener::fn([&](IOErrorEvent& e) { errorID = e.errorID(); }));
    missing->copyToAsync(at("x"));
    loop().runFrames(1);
    // The failure arrives as an event with the same number a synchronous open of a missing file
    // throws, and no empty target is left behind.
    EXPECT_EQ(errorID, 3003);
    EXPECT_FALSE(at("x")->exists());
}

TEST_F(Files, CopyToCopiesDirectoryTrees)
{
    TempDir::write(dir / "tree/a/1.txt", "1");
    TempDir::write(dir / "tree/2.txt", "2");
    at("tree")->copyTo(*at("copy"));
    EXPECT_EQ(TempDir::read(dir / "copy/a/1.txt"), "1");
    EXPECT_EQ(TempDir::read(dir / "copy/2.txt"), "2");
    // A copy into its own subtree would keep meeting the files it had just made, so it is refused.
    EXPECT_THROW(at("tree")->copyTo(*at("tree/inner")), IOError);
}

TEST_F(Files, WriteCreatesParentsAndReadsBackEveryKind)
{
    auto file = at("deep/er/data.bin");
    FileStream out;
    out.open(file, FileMode::WRITE);
    out.writeInt(-2);
    // The file does not record the byte order, so the reader below has to switch at this same
    // point, after the first int.
    out.setEndian(utils::Endian::LITTLE);
    out.writeShort(0x1234);
    out.writeUnsignedInt(0xA1B2C3D4);
    out.writeDouble(0.5);
    out.writeUTF("héllo");
    out.writeMultiByte("中文", "utf-8");
    ByteArray raw;
    // The length is given because the first byte is NUL, which would end a C string at once.
    raw.writeBytes("\x00\xFF\x7F", 3);
    out.writeBytes(raw);
    out.close();
    // int 4, short 2, unsigned int 4, double 8, a 2-byte length before the 6 bytes of "héllo", two
    // characters of 3 bytes each, and 3 raw bytes: 35 in all.
    EXPECT_EQ(file->size(), 4 + 2 + 4 + 8 + 2 + 6 + 6 + 3);

    FileStream in;
    in.open(file, FileMode::READ);
    EXPECT_EQ(in.readInt(), -2);
    in.setEndian(utils::Endian::LITTLE);
    EXPECT_EQ(in.readUnsignedShort(), 0x1234u);
    EXPECT_EQ(in.readUnsignedInt(), 0xA1B2C3D4u);
    EXPECT_EQ(in.readDouble(), 0.5);
    EXPECT_EQ(in.readUTF(), "héllo");
    EXPECT_EQ(in.readMultiByte(6, "utf-8"), "中文");
    EXPECT_EQ(in.bytesAvailable(), 3u);
    ByteArray tail;
    // A length of 0 asks for everything left, here 3 bytes.
    in.readBytes(tail, 0, 0);
    EXPECT_EQ(tail.length(), 3u);
    EXPECT_EQ(tail.at(1), 0xFF);
    EXPECT_EQ(in.bytesAvailable(), 0u);
    EXPECT_THROW(in.readByte(), EOFError);
    // Offset 4 is the short after the int. Little-endian 0x1234 is stored as 34 12, so the first
    // byte is 0x34.
    in.setPosition(4);
    EXPECT_EQ(in.readUnsignedByte(), 0x34u);
    in.close();
}

TEST_F(Files, ReadObjectDecodesAmf3StraightFromTheFile)
{
    Value record = Value::newObject();
    record.set("id", 7);
    record.set("name", "sword");
    FileStream out;
    out.open(at("table.amf"), FileMode::WRITE);
    out.writeObject(record);
    out.close();

    FileStream in;
    in.open(at("table.amf"), FileMode::READ);
    Value back = in.readObject();
    EXPECT_EQ(back["id"].toInt32(), 7);
    EXPECT_EQ(back["name"].toString(), "sword");
    // Decoding has to consume exactly the object's bytes; reading ahead without giving the rest
    // back would put later reads in the wrong place.
    EXPECT_EQ(in.bytesAvailable(), 0u);
}

TEST_F(Files, AppendAndUpdateModes)
{
    TempDir::write(dir / "log.txt", "one\n");
    FileStream log;
    log.open(at("log.txt"), FileMode::APPEND);
    log.writeUTFBytes("two\n");
    log.close();
    EXPECT_EQ(TempDir::read(dir / "log.txt"), "one\ntwo\n");

    FileStream update;
    update.open(at("log.txt"), FileMode::UPDATE);
    EXPECT_EQ(update.readUTFBytes(3), "one");
    // Reading and writing share one position. After 3 bytes it stands on the newline, which "!"
    // replaces; the rest of the file is kept, not truncated.
    update.writeUTFBytes("!");
    update.close();
    EXPECT_EQ(TempDir::read(dir / "log.txt"), "one!two\n");
}

TEST_F(Files, MisuseAndMissingFilesRaiseIOError)
{
    FileStream stream;
    // The exception is caught by hand because its number and the path in its message are checked
    // too.
    try {
        stream.open(at("absent.txt"), FileMode::READ);
        FAIL() << "opened a missing file";
    } catch (const IOError& e) {
        EXPECT_EQ(e.errorID(), 3003);
        EXPECT_NE(e.message().find(dir / "absent.txt"), std::string::npos);
    }
    // A failed open leaves the stream closed, so using it is an IOError; an unknown mode is a
    // caller's mistake and raises ArgumentError instead.
    EXPECT_THROW(stream.readByte(), IOError);
    EXPECT_THROW(stream.open(at("x"), "readwrite"), ArgumentError);

    TempDir::write(dir / "r.txt", "r");
    stream.open(at("r.txt"), FileMode::READ);
    EXPECT_THROW(stream.writeByte(1), IOError);
    stream.close();
    stream.open(at("a.txt"), FileMode::APPEND);
    EXPECT_THROW(stream.readByte(), IOError);
}

TEST_F(Files, WriteStreamDroppedWithoutCloseKeepsTheOldContent)
{
    TempDir::write(dir / "save.json", "old");
    {
        // The stream is destroyed at the end of this block without close, so the half-written
        // content must not reach save.json.
        FileStream stream;
        stream.open(at("save.json"), FileMode::WRITE);
        stream.writeUTFBytes("half");
    }
    EXPECT_EQ(TempDir::read(dir / "save.json"), "old");
}

TEST_F(Files, WriteInterruptedAfterTheTemporaryFileLeavesTheOldContent)
{
    TempDir::write(dir / "save.json", "old");
    // The block runs in a child process, so neither the hook nor the exit touches this one. Code 7
    // proves that the hook ran and found the temporary file complete; code 0 would mean that close
    // returned normally.
    EXPECT_EXIT(
        {
            setBeforeRenameHook([](const std::string& temp) {
                // The new content is complete on disk; the process dies before the rename.
                if (TempDir::read(temp) == "new content")
                    ::_exit(7);
            });
            FileStream stream;
            stream.open(at("save.json"), FileMode::WRITE);
            stream.writeUTFBytes("new content");
            stream.close();
            ::_exit(0);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(TempDir::read(dir / "save.json"), "old");

    // The hook was set in the child alone, so here the same write goes through to the rename.
    FileStream stream;
    stream.open(at("save.json"), FileMode::WRITE);
    stream.writeUTFBytes("new content");
    stream.close();
    EXPECT_EQ(TempDir::read(dir / "save.json"), "new content");
}

TEST_F(Files, WholeFileWriteKeepsTheModeOfTheFileItReplaces)
{
    TempDir::write(dir / "script.sh", "old");
    // The rename puts a new file in place of the old, so the mode has to be carried over. 0750 is
    // set with chmod, which ignores the umask.
    ASSERT_EQ(::chmod((dir / "script.sh").c_str(), 0750), 0);
    writeFileAtomically(dir / "script.sh", "new");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "script.sh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
}

TEST_F(Files, AsyncAppendStreamClosesWithAnEvent)
{
    auto file = at("sdk/log.txt");
    auto stream = make<FileStream>();
    std::vector<std::string> events;
    stream->addEventListener("close", Listener::fn([&] { events.push_back("close"); }));
    stream->openAsync(file, FileMode::APPEND);
    stream->writeUTFBytes("record 1\n");
    stream->close();
    // The close event waits for the next frame, even though close has already returned.
    EXPECT_TRUE(events.empty());
    loop().runFrames(1);
    EXPECT_EQ(events, (std::vector<std::string> { "close" }));
    EXPECT_EQ(TempDir::read(file->nativePath()), "record 1\n");
}

TEST_F(Files, AsyncOpenOfAMissingFileIsAnIOErrorEvent)
{
    auto stream = make<FileStream>();
    int errorID = 0;
    stream->addEventListener("ioError", Listener::fn([&](IOErrorEvent& e) { errorID = e.errorID(); }));
    EXPECT_NO_THROW(stream->openAsync(at("missing.bin"), FileMode::READ));
    // The open neither throws nor reports at once, so a caller learns of the missing file from the
    // event alone.
    EXPECT_EQ(errorID, 0);
    loop().runFrames(1);
    EXPECT_EQ(errorID, 3003);
}
