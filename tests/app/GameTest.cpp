/*
 * Starts the game executable as a child process and judges it from outside: by its exit status, by
 * what it printed, and by the files and folders it leaves. main keeps the path of the game, and of
 * a pack if one is given, in two globals that the fixture and one test read. The fixture gives
 * each test a fresh scratch folder, where run puts the captured output and the game's default
 * storage. In the tests below, status 2 goes with options that were refused and status 1 with a
 * failure met after the options were accepted.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "runtime/display/ImageCodec.h"

extern char** environ;

namespace {

// The game executable under test and the resource pack it was built with, from the command line.
std::string gamePath;
// Stays empty when no pack folder is given; the test that needs it then skips itself instead of
// failing.
std::string packPath;

struct Outcome {
    // Kept when the child could not be started. It lies outside 0 to 255, so it cannot pass for an
    // exit status.
    int status = -1;
    std::string output;
    std::string errors;
};

std::string readFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string and raises no failure here, so the
    // caller's own check on the content has to catch it.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string and not
        // a literal. The final name is in the pattern after the call has succeeded.
        std::string pattern = "/tmp/lumo-game-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
    }
    // One test makes a "locked" folder without write permission. It gets the permission back
    // first, since rm could not delete anything inside it otherwise. In the other tests there is
    // no such folder and the chmod just fails, which is why its result is ignored.
    void TearDown() override
    {
        ::chmod((scratch + "/locked").c_str(), 0700);
        std::string command = "rm -rf '" + scratch + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    // Runs the game as a user would and collects its exit status and what it printed.
    Outcome run(const std::vector<std::string>& arguments)
    {
        std::string out = scratch + "/stdout", err = scratch + "/stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // A test may run the game several times on the same two files. Without O_TRUNC a short
        // output would be followed by the tail of a longer one from the run before.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<char*> argv { gamePath.data() };
        // posix_spawn wants pointers to writable characters, so the arguments are copied. All
        // copies exist before the first pointer is taken: a vector that grew afterwards would move
        // its strings and leave earlier pointers dangling. The environment below is built in the
        // same two stages for the same reason.
        std::vector<std::string> copies = arguments;
        for (auto& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // Its own default storage: the one in the home folder is locked by any other game
        // running on the machine (another suite, another checkout), which would end this one.
        std::vector<std::string> env { "XDG_DATA_HOME=" + scratch + "/data" };
        // The rest of the environment is passed on as it is at the time of the call, so a test can
        // change a variable before run and the child sees it. An inherited XDG_DATA_HOME is
        // dropped, since with two entries of one name it would be open which of them the game
        // reads. rfind with position 0 matches at the start of the entry and nowhere else.
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).rfind("XDG_DATA_HOME=", 0) != 0)
                env.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t pid = 0;
        Outcome outcome;
        // posix_spawn returns the error number itself. On failure there is no child and pid may
        // still be 0, for which waitpid would wait for any child of the process group, so the
        // function has to return before that call.
        int spawned = posix_spawn(&pid, gamePath.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << gamePath;
            return outcome;
        }
        // The wait has no time limit, so a game that hangs hangs the test. Once it returns the
        // child has ended, and both files can be read in full.
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A normal end gives the exit code, such as 2 for a refused option. A child killed by a
        // signal, as after a crash, gives -1 and so fails a comparison with 0, 1 or 2.
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.output = readFile(out);
        outcome.errors = readFile(err);
        return outcome;
    }

    std::string scratch;
};

}

TEST_F(GameTest, PathsItCannotUseAreRefusedNamingThePathAndTheReason)
{
    std::string file = scratch + "/file";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the game starts.
    std::ofstream(file) << "not a folder";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // A relative path is refused with the path in quotes, an absolute one without them. For file +
    // "/saves" the parent is a regular file, so the folder cannot be made and the system's own
    // reason, "Not a directory", ends the message.
    const Case cases[] = {
        { { "--app-dir", "res" }, "game: --app-dir 'res': not an absolute path" },
        { { "--app-dir", scratch + "/missing" }, "game: --app-dir " + scratch + "/missing: No such file or directory" },
        { { "--app-dir", file }, "game: --app-dir " + file + ": not a folder" },
        { { "--storage-dir", "saves" }, "game: --storage-dir 'saves': not an absolute path" },
        { { "--storage-dir", file }, "game: --storage-dir " + file + ": not a folder" },
        { { "--storage-dir", file + "/saves" },
            "game: --storage-dir " + file + "/saves: cannot make " + file + "/saves: Not a directory" },
        { { "--screenshot", "" }, "game: --screenshot needs a file name, not an empty one" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        // The newline belongs to the match: the message has to end its line, with nothing after
        // the reason. Other text before it is allowed.
        EXPECT_NE(outcome.errors.find(c.message + "\n"), std::string::npos) << outcome.errors;
    }
}

TEST_F(GameTest, ReplayOptionsThatCannotServeAreRefusedWithTheReason)
{
    std::string bad = scratch + "/bad.json";
    // This is valid JSON, but the tap has one coordinate where two are needed. It is the first
    // step of the first start, and the message counts both from 1.
    std::ofstream(bad) << R"({"starts":[[{"tap":[1]}]]})";
    std::string good = scratch + "/good.json";
    // This script has one start with one step, so it serves the cases where another option is at
    // fault, and "--start 2" asks for one more start than it has.
    std::ofstream(good) << R"({"starts":[[{"wait":1}]]})";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The bounds differ by option: -1 is in the range named for --channel, but not in the one for
    // --frame-delay. "1001a" and "5ms" begin with a good number, so they show that the whole text
    // must be one. --shots names a folder that exists, which leaves the absent --replay as the
    // reason for its refusal.
    const Case cases[] = {
        { { "--channel", "x" }, "game: --channel takes a whole number from -1 to 99999" },
        { { "--channel", "1001a" }, "game: --channel takes a whole number from -1 to 99999" },
        { { "--start", "0", "--replay", good }, "game: --start takes a whole number from 1" },
        { { "--shots", scratch }, "game: --shots, --start and --frame-delay go with --replay" },
        { { "--frame-delay", "20" }, "game: --shots, --start and --frame-delay go with --replay" },
        { { "--frame-delay", "-1", "--replay", good }, "game: --frame-delay takes a whole number of milliseconds from 0 to 10000" },
        { { "--frame-delay", "5ms", "--replay", good }, "game: --frame-delay takes a whole number of milliseconds from 0 to 10000" },
        { { "--headless", "--replay", scratch + "/missing.json" }, "game: --replay " + scratch + "/missing.json: cannot read " + scratch + "/missing.json" },
        { { "--headless", "--replay", bad }, "game: --replay " + bad + ": start 1, step 1: a tap is [x, y] in design units" },
        { { "--headless", "--replay", good, "--start", "2" }, "game: --replay " + good + ": it has no start 2" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.errors.find(c.message + "\n"), std::string::npos) << outcome.errors;
    }
}

TEST_F(GameTest, StorageFolderItCannotWriteInIsRefused)
{
    // Permissions do not bind the superuser; a read-only system folder does.
    std::string locked = scratch + "/locked";
    // Mode 0500 lets the owner list and enter the folder but not create anything in it.
    ASSERT_EQ(::mkdir(locked.c_str(), 0500), 0);
    if (::geteuid() == 0)
        locked = "/sys";
    Outcome outcome = run({ "--storage-dir", locked });
    EXPECT_EQ(outcome.status, 2);
    // The match stops before the system's reason, because that can differ between the locked
    // folder and /sys.
    EXPECT_NE(outcome.errors.find("game: --storage-dir " + locked + ": cannot write in it: "), std::string::npos)
        << outcome.errors;
}

TEST_F(GameTest, MissingStorageFolderIsMadeForTheOwnerOnly)
{
    // Neither a nor b exists yet, so the game has to make the parent as well as the folder itself.
    std::string storage = scratch + "/a/b";
    Outcome outcome = run({ "--headless", "--frames", "1", "--storage-dir", storage });
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    struct stat info {};
    ASSERT_EQ(::stat(storage.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask keeps the nine permission bits. The exact match means that neither the group nor
    // others got any of them.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// Two clients on one storage would each take the other's staged update for a leftover: the
// second start is refused while the first holds the folder.
TEST_F(GameTest, AStorageFolderInUseIsRefused)
{
    std::string storage = scratch + "/storage";
    ASSERT_EQ(::mkdir(storage.c_str(), 0700), 0);
    // An flock belongs to the open file description, not to the folder's path or the user. The
    // game opens the folder anew and so meets this lock as held, even though the child inherits
    // this descriptor too.
    int held = ::open(storage.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    Outcome outcome = run({ "--headless", "--frames", "1", "--storage-dir", storage });
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("game: the storage folder " + storage + " is in use by another running game"), std::string::npos)
        << outcome.errors;
    ::close(held);
    // Closing the descriptor released the lock. The same command now succeeds, which shows that
    // the lock, and not the folder, caused the refusal.
    EXPECT_EQ(run({ "--headless", "--frames", "1", "--storage-dir", storage }).status, 0);
}

// The setting that chooses how compressed textures reach the GPU runs either way and refuses
// any other word.
TEST_F(GameTest, TextureUploadTakesBlocksPlainOrAuto)
{
    // The three runs share one storage folder, so each of them must also have let go of it for the
    // next to start.
    for (const char* upload : { "blocks", "plain", "auto" }) {
        Outcome outcome = run({ "--headless", "--frames", "1", "--texture-upload", upload, "--storage-dir", scratch + "/storage" });
        EXPECT_EQ(outcome.status, 0) << upload << ": " << outcome.errors;
    }
    // "Plain" shows that case counts, and the empty word shows that an empty value is not taken as
    // the default.
    for (const char* bad : { "fast", "Plain", "" }) {
        Outcome outcome = run({ "--headless", "--texture-upload", bad });
        EXPECT_EQ(outcome.status, 2) << bad;
        EXPECT_NE(outcome.errors.find("game: --texture-upload takes auto, blocks or plain\n"), std::string::npos) << outcome.errors;
    }
}

TEST_F(GameTest, VersionIsTheProjectVersion)
{
    Outcome outcome = run({ "--version" });
    EXPECT_EQ(outcome.status, 0);
    // The whole output is compared, so a further line on standard output would fail the test, even
    // a harmless one.
    EXPECT_EQ(outcome.output, std::string("game ") + LUMO_VERSION + "\n");
}

// A window user learns the back key from the help text.
TEST_F(GameTest, HelpNamesTheBackKey)
{
    Outcome outcome = run({ "--help" });
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.output.find("Escape is the back key"), std::string::npos) << outcome.output;
}

// Without a display and without --headless no window can open: the game says so and runs
// headless rather than on as if a window were shown.
TEST_F(GameTest, NoDisplayWithoutHeadlessSaysNoWindowOpened)
{
    // The values are copied into strings because the pointers from getenv need not stay valid once
    // the variables are unset.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // run reads the environment of this process, so unsetting the variables here is enough to hide
    // the display from the child. They are put back before the checks, for the tests that follow
    // in the same process.
    Outcome outcome = run({ "--frames", "1", "--storage-dir", scratch + "/storage" });
    if (!display.empty())
        ::setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty())
        ::setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_NE(outcome.errors.find("game: no window could open; running headless instead"), std::string::npos)
        << outcome.errors;
}

// A picture of the stage's size with the page's panel, text, pictures and controls: far more
// than a cleared screen's colour.
void expectPicture(const std::string& shot, int stageWidth = 640, int stageHeight = 960)
{
    std::string png = readFile(shot);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    std::string error;
    // A failed ASSERT returns from this helper and not from the test that called it; the test is
    // marked as failed but goes on.
    ASSERT_TRUE(runtime::display::ImageCodec::decodeRgba(reinterpret_cast<const uint8_t*>(png.data()), png.size(), rgba,
        width, height, error))
        << error;
    EXPECT_EQ(width, stageWidth);
    EXPECT_EQ(height, stageHeight);
    // Each pixel's red, green and blue are packed into one number, so (255, 128, 0) becomes
    // 0xff8000. Alpha is left out: pixels that differ in nothing else count as one colour. At
    // least 65 different colours are needed to pass.
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        colours.insert(uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2]);
    EXPECT_GT(colours.size(), 64u);
}

TEST_F(GameTest, HeadlessRunWritesAScreenshotThatIsNotBlank)
{
    std::string shot = scratch + "/shot.png";
    Outcome outcome = run({ "--headless", "--frames", "3", "--screenshot", shot });
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    expectPicture(shot);
}

// The stage takes the phone screen's size, and so does the picture written of it.
TEST_F(GameTest, AScreenGivenMakesAStageAndAPictureOfThatSize)
{
    // Each size writes to a file of its own, so the second run cannot pass on the picture left by
    // the first.
    for (auto [screen, width, height] : { std::tuple { "720x1280", 720, 1280 }, std::tuple { "480x800", 480, 800 } }) {
        SCOPED_TRACE(screen);
        std::string shot = scratch + "/" + screen + ".png";
        Outcome outcome = run({ "--headless", "--frames", "3", "--screen", screen, "--screenshot", shot });
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        expectPicture(shot, width, height);
    }
}

TEST_F(GameTest, AScreenThatIsNoSizeIsRefusedSayingWhatItTakes)
{
    // Each text is a near miss: a missing half, a wrong or capital separator, a third number, a
    // sign or a leading space. 119 is one below the range and 4097 one above it. The last width
    // does not fit in 64 bits, so it also checks that an overflow is refused and does not wrap
    // into the range.
    for (const char* screen : { "720", "720x", "x1280", "720*1280", "720x1280x2", "-720x1280", "+720x1280", " 720x1280",
             "119x960", "640x4097", "0x0", "720X1280", "99999999999999999999x960" }) {
        SCOPED_TRACE(screen);
        Outcome outcome = run({ "--headless", "--frames", "1", "--screen", screen });
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.errors.find("game: --screen takes WIDTHxHEIGHT in pixels, each from 120 to 4096 (as 720x1280), not '"
                      + std::string(screen) + "'\n"),
            std::string::npos)
            << outcome.errors;
    }
    // With the option as the last argument there is no value to quote, so this case has a message
    // of its own.
    Outcome missing = run({ "--screen" });
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.errors.find("game: --screen needs a value\n"), std::string::npos) << missing.errors;
}

TEST_F(GameTest, StartsOnTheBuiltPackNamedAsItsApplicationFolder)
{
    if (packPath.empty())
        GTEST_SKIP() << "no pack given";
    std::string shot = scratch + "/pack.png";
    // The game refuses a relative --app-dir, so the pack folder on the command line has to be an
    // absolute path for this test to pass.
    Outcome outcome = run({ "--headless", "--frames", "3", "--app-dir", packPath + "/app", "--screenshot", shot });
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    expectPicture(shot);
}

TEST_F(GameTest, ScreenshotThatCannotBeWrittenSaysWhy)
{
    // The folder "missing" is never made. The option itself is acceptable, so the failure comes
    // when the picture is written and the status is 1, not 2.
    std::string shot = scratch + "/missing/shot.png";
    Outcome outcome = run({ "--headless", "--frames", "1", "--screenshot", shot });
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("game: cannot write the screenshot " + shot + ": No such file or directory\n"),
        std::string::npos)
        << outcome.errors;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own options out of argv, so what is left is the program
    // name and one or two paths. Counting before that call would take an option such as
    // --gtest_filter for a path.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: game_tests [gtest options] PATH_OF_GAME [PACK_FOLDER]\n");
        return 2;
    }
    gamePath = argv[1];
    if (argc == 3)
        packPath = argv[2];
    return RUN_ALL_TESTS();
}
