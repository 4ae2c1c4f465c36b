#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <thread>

#include "FixtureServer.h"
#include "WorldClient.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ImageCodec.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// scripts/run as a user starts it on a machine without a display, on what the build made.
class EndToEndRun : public ::testing::Test {
protected:
    // A run of its own name (`name`) has its own run folder and output, so runs can play at once.
    // `runName` names the run folder when it is another run's.
    pid_t start(const std::string& gameArgs, std::vector<std::string> args = {}, const std::string& script = "scripts/run",
        const std::string& name = "", std::optional<std::string> runName = std::nullopt)
    {
        const std::string folder = runName.value_or(name);
        const std::string run = dir / (folder.empty() ? "run" : folder + "-run");
        const std::string printedTo = outputOf(name);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("WAYLAND_DISPLAY=", 0) != 0)
                env.push_back(entry);
        }
        std::string build = std::filesystem::path(testing_support::respackPath("")).parent_path().parent_path().string();
        env.push_back("BUILD_DIR=" + build);
        env.push_back("RUN_DIR=" + run);
        env.push_back("SKIP_BUILD=1");
        env.push_back("GAME_ARGS=" + gameArgs);
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string path = testing_support::sourcePath(script);
        std::vector<char*> argv { path.data() };
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, printedTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // Its own process group, so a Ctrl-C can reach the script and the game as a terminal would.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        return pid;
    }
    // The exit status, or -1 when it has not ended within the time.
    static int finish(pid_t pid, std::chrono::seconds within)
    {
        auto end = std::chrono::steady_clock::now() + within;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (::waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    std::string outputOf(const std::string& name) const { return name.empty() ? output : dir / (name + "-output.txt"); }
    std::string printed(const std::string& name = "") const { return testing_support::TempDir::read(outputOf(name)); }
    std::string origin() const
    {
        std::smatch match;
        std::string text = printed();
        return std::regex_search(text, match, std::regex("Fixture world on (http://127\\.0\\.0\\.1:[0-9]+)")) ? match[1].str() : "";
    }
    static bool answers(const std::string& origin)
    {
        httplib::Client client(origin);
        client.set_connection_timeout(2);
        return static_cast<bool>(client.Get("/entrance/1001.html"));
    }

    testing_support::TempDir dir;
    std::string output = dir / "output.txt";
};

// How far a shot of a real-clock replay reads from its golden, taken under the manual clock at
// half the stage's size: the share of the golden's 8 x 8 blocks whose mean colour differs from
// the matching pixels of the shot by more than resampling and an animation's phase account for.
// A page that shows another state (a list at its other end, a missing panel) moves whole rows
// of blocks; a countdown a second on, or a glint further along, a few.
double blocksApart(const std::string& shotPath, const std::string& goldenPath, std::string& error)
{
    using runtime::display::ImageCodec;
    auto load = [&](const std::string& path) {
        auto bytes = testing_support::TempDir::readBytes(path);
        return ImageCodec::decode(bytes.data(), bytes.size(), error);
    };
    auto shot = load(shotPath);
    auto golden = shot ? load(goldenPath) : nullptr;
    if (!shot || !golden)
        return 1;
    const int f = shot->width() / golden->width();
    if (f < 1 || golden->width() * f != shot->width() || golden->height() * f != shot->height()) {
        error = "sizes differ";
        return 1;
    }
    constexpr int kBlock = 8;
    constexpr double kApart = 32;
    int apart = 0, all = 0;
    for (int by = 0; by + kBlock <= golden->height(); by += kBlock) {
        for (int bx = 0; bx + kBlock <= golden->width(); bx += kBlock) {
            double g[3] = {}, s[3] = {};
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x)
                    for (int k = 0; k < 3; ++k)
                        g[k] += golden->getPixel32(x, y) >> (16 - 8 * k) & 0xFF;
            for (int y = by * f; y < (by + kBlock) * f; ++y)
                for (int x = bx * f; x < (bx + kBlock) * f; ++x)
                    for (int k = 0; k < 3; ++k)
                        s[k] += shot->getPixel32(x, y) >> (16 - 8 * k) & 0xFF;
            double worst = 0;
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs(g[k] / (kBlock * kBlock) - s[k] / (kBlock * kBlock * f * f)));
            ++all;
            apart += worst > kApart;
        }
    }
    return all ? double(apart) / all : 1;
}

// A real-clock shot reads as its golden when at most this share of its blocks is apart.
constexpr double kRealClockBlocksApart = 0.04;

}

TEST_F(EndToEndRun, AHeadlessRunLeavesAPictureAndNoServer)
{
    std::string shot = dir / "shot.png";
    // The run ends once the update prompt shows, which needs the entrance and the version file
    // answered, however slowly a loaded machine draws; a frame count ran out first under load.
    std::string untilPrompt = dir / "until_prompt.json";
    testing_support::TempDir::write(untilPrompt, R"({"starts": [[{"waitFor": "prompt", "timeout": 180000}]]})");
    pid_t pid = start("--replay " + untilPrompt + " --screenshot " + shot);
    ASSERT_EQ(finish(pid, std::chrono::seconds(240)), 0) << printed();
    std::string url = origin();
    ASSERT_FALSE(url.empty()) << printed();
    EXPECT_NE(printed().find("Screenshot: " + shot), std::string::npos) << printed();
    EXPECT_FALSE(answers(url)) << "the fixture server still runs";

    std::string png = testing_support::TempDir::read(shot);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    std::string error;
    ASSERT_TRUE(runtime::display::ImageCodec::decodeRgba(reinterpret_cast<const uint8_t*>(png.data()), png.size(), rgba, width, height, error))
        << error;
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4 * 97)
        colours.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
    EXPECT_GT(colours.size(), 8u) << "a blank picture";
    // The world answered the client's first steps.
    std::string log = testing_support::TempDir::read(dir / "run/fixture_server.log");
    EXPECT_NE(log.find("GET /yunfan/entrance/"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /update/version.json"), std::string::npos) << log;
}

TEST_F(EndToEndRun, CtrlCStopsTheGameAndTheServer)
{
    pid_t pid = start("--frames 100000");
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (origin().empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::string url = origin();
    ASSERT_FALSE(url.empty()) << printed();
    ASSERT_TRUE(answers(url));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::kill(-pid, SIGINT);
    EXPECT_NE(finish(pid, std::chrono::seconds(30)), -1) << "scripts/run hangs after Ctrl-C\n" << printed();
    EXPECT_FALSE(answers(url)) << "the fixture server still runs";
}

// A second run in a run folder that a run uses is refused before it touches anything of it:
// the first run's world keeps its log whole and goes on answering.
TEST_F(EndToEndRun, ASecondRunInAFolderInUseIsRefusedAndTouchesNothingOfTheFirst)
{
    pid_t first = start("--frames 100000");
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (origin().empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::string url = origin();
    ASSERT_FALSE(url.empty()) << printed();
    const std::string logPath = dir / "run/fixture_server.log";
    const std::string before = testing_support::TempDir::read(logPath);
    ASSERT_FALSE(before.empty());

    pid_t second = start("--frames 10", {}, "scripts/run", "second", std::string());
    EXPECT_EQ(finish(second, std::chrono::seconds(60)), 1) << printed("second");
    EXPECT_NE(printed("second").find("scripts/run: another run is using " + std::string(dir / "run")), std::string::npos)
        << printed("second");
    EXPECT_EQ(printed("second").find("Fixture world on"), std::string::npos) << "the refused run started a world";
    const std::string after = testing_support::TempDir::read(logPath);
    EXPECT_EQ(after.substr(0, before.size()), before) << "the first run's log was emptied";
    EXPECT_TRUE(answers(url));

    ::kill(-first, SIGINT);
    EXPECT_NE(finish(first, std::chrono::seconds(30)), -1) << printed();
}

// The README's replay, run twice in one run folder, each from fresh storage. The first plays
// every start of its scenario: the new player's road through the update and the login to
// home and on along the tutorial, then the second start straight home with the stored
// account. The second would wait for an update prompt that the first one's accepted update
// took away, had it kept that storage.
TEST_F(EndToEndRun, AReplayPlaysEveryStartFromFreshStorageEachTime)
{
    std::string shots = dir / "shots";
    pid_t pid = start("--replay " + testing_support::sourcePath("fixtures/e2e/start_to_home.json") + " --shots " + shots);
    ASSERT_EQ(finish(pid, std::chrono::seconds(300)), 0) << printed();
    EXPECT_NE(printed().find("Replayed start 1"), std::string::npos) << printed();
    EXPECT_NE(printed().find("Replayed start 2"), std::string::npos) << printed();
    for (const char* name : { "welcome", "login", "server_list", "captain_choice", "naming_window", "announcement", "home_step0",
             "home_second", "settings" })
        EXPECT_TRUE(std::filesystem::exists(shots + "/" + name + ".png")) << name;

    // Played on the real clock, each picture reads as its golden of the manual clock.
    for (const auto& entry : std::filesystem::directory_iterator(shots)) {
        const std::string golden = testing_support::sourcePath("tests/lumo/golden/start_to_home/" + entry.path().filename().string());
        if (!std::filesystem::exists(golden))
            continue;
        std::string error;
        const double apart = blocksApart(entry.path().string(), golden, error);
        EXPECT_EQ(error, "") << entry.path();
        EXPECT_LE(apart, kRealClockBlocksApart) << entry.path().filename() << ": " << apart * 100 << "% of its blocks read apart from its golden";
    }

    pid = start("--replay " + testing_support::sourcePath("fixtures/e2e/veteran_home.json") + " --shots " + shots);
    ASSERT_EQ(finish(pid, std::chrono::seconds(300)), 0) << "the second replay in the run folder\n" << printed();
    EXPECT_NE(printed().find("Replayed start 1 of"), std::string::npos) << printed();
}

// A game that fails writes no picture: the run says so and names none (a picture at the
// path is an earlier run's).
TEST_F(EndToEndRun, AFailedGameNamesNoScreenshot)
{
    std::string unmet = dir / "unmet.json";
    testing_support::TempDir::write(unmet, R"({"starts": [[{"waitPage": "nope", "timeout": 0}]]})");
    EXPECT_EQ(finish(start("--replay " + unmet), std::chrono::seconds(180)), 1) << printed();
    EXPECT_NE(printed().find("game: --replay " + unmet + ": start 1, step 1: waited"), std::string::npos) << printed();
    EXPECT_NE(printed().find("the game failed (exit code 1)"), std::string::npos) << printed();
    EXPECT_EQ(printed().find("Screenshot:"), std::string::npos) << printed();
}

// The README's replay of a scenario that taps what a drag scrolled to and of one that waits out
// countdowns, both at once and their frames slowed on purpose, unevenly (0, 25 and 50 ms after
// successive frames): each plays to its end, as on a quiet machine, since its time follows its
// frames. Two stand for the six drag-heavy ones, which replayed slowed take half an hour of a
// two-core machine.
namespace {
// A suite of its own: whole replays at a slowed pace outlast the run suite's time.
class SlowedReplays : public EndToEndRun {};
}

TEST_F(SlowedReplays, DragHeavyScenariosReplayToTheirEndWithTheirFramesSlowed)
{
    const std::vector<std::string> scenarios { "campaign", "qiyu_games" };
    std::vector<pid_t> runs;
    for (const auto& name : scenarios)
        runs.push_back(start("--replay " + testing_support::sourcePath("fixtures/e2e/" + name + ".json") + " --frame-delay 25", {},
            "scripts/run", name));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(35);
    for (size_t i = 0; i < runs.size(); ++i) {
        auto left = std::chrono::duration_cast<std::chrono::seconds>(deadline - std::chrono::steady_clock::now());
        EXPECT_EQ(finish(runs[i], std::max(left, std::chrono::seconds(1))), 0) << scenarios[i] << "\n" << printed(scenarios[i]);
    }
}

// A replay's fault step reaches the server the script started, and a rule that server refuses
// stops the replay with its reason rather than playing on without the fault.
TEST_F(EndToEndRun, AReplaysFaultStepIsSetOnTheRunsServer)
{
    std::string taken = dir / "fault_taken.json";
    testing_support::TempDir::write(taken, R"({"starts": [[{"fault": "9/9:delay=1:1"}]]})");
    ASSERT_EQ(finish(start("--replay " + taken), std::chrono::seconds(180)), 0) << printed();
    std::string log = testing_support::TempDir::read(dir / "run/fixture_server.log");
    EXPECT_NE(log.find("POST /_fixture/faults"), std::string::npos) << log;

    std::string refused = dir / "fault_refused.json";
    testing_support::TempDir::write(refused, R"({"starts": [[{"fault": "9/9:explode"}]]})");
    EXPECT_EQ(finish(start("--replay " + refused), std::chrono::seconds(180)), 1) << printed();
    EXPECT_NE(printed().find("the fault 9/9:explode was not set: the fixture server did not take it (400"), std::string::npos)
        << printed();
    EXPECT_EQ(printed().find("Replayed start 1"), std::string::npos) << printed();
}

// The commands the README names exist, and those it shows answer as it says.
TEST_F(EndToEndRun, TheReadmesCommandsRun)
{
    std::string readme = testing_support::TempDir::read(testing_support::sourcePath("README.md"));
    std::set<std::string> named;
    std::regex script("scripts/([a-z][a-z-]*)");
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), script); it != std::sregex_iterator(); ++it)
        named.insert((*it)[1].str());
    EXPECT_GE(named.size(), 8u);
    for (const auto& name : named)
        EXPECT_EQ(::access(testing_support::sourcePath("scripts/" + name).c_str(), X_OK), 0) << "README names scripts/" << name;

    pid_t pid = start("", { "--help" });
    ASSERT_EQ(finish(pid, std::chrono::seconds(60)), 0) << printed();
    for (const char* option :
        { "--replay FILE", "--start N", "--shots DIR", "--frame-delay MS", "--headless", "--window-scale", "Escape is the back key" })
        EXPECT_NE(printed().find(option), std::string::npos) << option << "\n" << printed();

    std::string gallery = dir / "gallery-build";
    pid = start("", { "--build", gallery }, "scripts/gallery");
    ASSERT_EQ(finish(pid, std::chrono::seconds(120)), 0) << printed();
    std::string page = testing_support::TempDir::read(gallery + "/gallery/index.html");
    EXPECT_NE(page.find("start_to_home"), std::string::npos) << "the gallery shows the scenarios' goldens";
    EXPECT_NE(page.find("home_second"), std::string::npos);
}

// The world chat played on the real clock opens at its newest lines, as its golden shows under
// the manual clock: the rows' texts reach the list a frame or more after its rebuild there, and
// the list went to the end it measured before them, its top.
TEST_F(EndToEndRun, RealClockPicturesReadAsTheirGoldens)
{
    std::filesystem::copy_file(testing_support::sourcePath("fixtures/e2e/veteran_home.json"), dir / "veteran_home.json");
    const std::string scenario = dir / "chat.json";
    testing_support::TempDir::write(scenario, R"({"starts": [[
 {"include": "veteran_home.json"},
 {"tap": [464, 830]},
 {"waitPage": "0110"},
 {"waitFor": "idle"},
 {"wait": 1000},
 {"shot": "chat_world"}
]]})");
    const std::string shots = dir / "shots";
    ASSERT_EQ(finish(start("--replay " + scenario + " --shots " + shots), std::chrono::seconds(300)), 0) << printed();
    for (auto [shot, golden] : { std::pair("chat_world", "social/chat_world") }) {
        std::string error;
        const double apart = blocksApart(shots + "/" + shot + ".png", testing_support::sourcePath("tests/lumo/golden/" + std::string(golden) + ".png"), error);
        EXPECT_EQ(error, "") << shot;
        EXPECT_LE(apart, kRealClockBlocksApart) << shot << ": " << apart * 100 << "% of its blocks read apart from " << golden;
    }
}
