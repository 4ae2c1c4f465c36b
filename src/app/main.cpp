/*
 * Runs the game from the command line. parse() fills an Options, checkOptions() tests paths and
 * combinations, and run() does the rest: scenario, storage lock, host and stage, engine, then a
 * loop of single frames until something ends it. Many settings go to static state of other
 * classes, so they are put in place before the engine starts. Exit code 2 stands for a command
 * line that cannot be used and 1 for a later failure, unless the game asked for an exit code of
 * its own.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/kvr2_PP.h"
#include "engine/core/Engine.h"
#include "lumo/common/Constants.h"
#include "lumo/common/PaymentConfig.h"
#include "lumo/ui/common/UICacheManager2.h"
#include "lumo/welcome/StorageLock.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/GpuDevice.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Host.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/Stage.h"
#include "runtime/filesystem/File.h"
#include "runtime/storesdk/StoreSdk.h"
#include "runtime/system/Heap.h"
#include "toplevel/FixtureFault.h"
#include "toplevel/WorldState.h"
#include "toplevel/Game.h"
#include "toplevel/RequestConfig.h"
#include "toplevel/Scenario.h"
#include "toplevel/Welcome.h"
#include "platforms/PlatformConstants.h"
#include "runtime/utils/Timing.h"

#ifndef LUMO_VERSION
#define LUMO_VERSION "unknown"
#endif

namespace {

// Goes to stdout for --help and to stderr after a bad command line. The bounds and defaults are
// written out by hand, so they have to change together with Options and parse().
const char* USAGE =
    "Usage: game [options]\n"
    "  --headless           no window; the GPU runs on EGL without a display\n"
    "  --frames N           stop after N drawn frames\n"
    "  --screenshot FILE    write the back buffer after the last frame as PNG\n"
    "  --app-dir DIR        the application directory (packaged resources), an absolute path\n"
    "                       (default: the resource pack of the build, build/respack/app)\n"
    "  --storage-dir DIR    the per-user storage directory, an absolute path (made if missing)\n"
    "  --screen WxH         the phone screen the game runs on, in pixels (default 640x960): the stage\n"
    "                       has that size and the layout's ratios are measured from it; headless, the\n"
    "                       pictures have that size, in a window the stage is scaled to fit\n"
    "  --window-scale S     window pixels per stage pixel (default: the largest that fits the display)\n"
    "  --texture-upload M   how compressed textures reach the GPU: blocks, plain (decoded once at\n"
    "                       upload) or auto (default: plain on a software renderer, else blocks;\n"
    "                       the environment's LUMO_TEXTURE_UPLOAD gives it too)\n"
    "  --server ORIGIN      the host of the entrance mirrors, the update files' addresses,\n"
    "                       push registration and the store SDK stand-in\n"
    "                       (default http://127.0.0.1:8080)\n"
    "  --channel N          the distribution channel id (default 1001, the store; 0 an own account)\n"
    "  --replay FILE        plays a scenario (taps, typed text, waits, pictures) and ends after it\n"
    "  --start N            with --replay: the scenario's start to play (default 1)\n"
    "  --shots DIR          with --replay: where its pictures go, as NAME.png (made if missing)\n"
    "  --frame-delay MS     with --replay: sleeps 0, MS and 2 x MS after successive frames, playing\n"
    "                       as a loaded machine would (a replay's time follows its frames: alike)\n"
    "  --version            the version of the game\n"
    "  --help               this text\n"
    "In the window the mouse is the finger and Escape is the back key: it closes the web payment\n"
    "page, else the last opened of the panels that take the back key (the recharge pages, web\n"
    "page windows, the seven-day sign-in, the realm help, the stake game's windows, the results\n"
    "of training, the feast, the dice board and the dig); anywhere else it asks whether to quit.\n"
    "Other pages and pop-ups close by their close or return button or the bottom menu.\n";

// An empty optional means the option was not given, which leaves the choice to later code. Two
// numbers do the same with a value no option can set: frames -1 is no limit, and windowScale 0,
// below the accepted 0.1, leaves the scale to the host.
struct Options {
    bool headless = false;
    long frames = -1;
    std::optional<std::string> screenshot;
    std::optional<std::string> appDir;
    std::optional<std::string> storageDir;
    std::optional<std::string> server;
    double windowScale = 0;
    int screenWidth = 640;
    int screenHeight = 960;
    std::optional<runtime::gpu::GpuDevice::TextureUpload> textureUpload;
    std::optional<int32_t> channel;
    std::optional<std::string> replay;
    long start = 1;
    std::optional<std::string> shots;
    long frameDelayMs = 0;
};

// A whole number within the bounds, or nullopt.
std::optional<long> wholeNumber(const std::string& text, long min, long max)
{
    char* end = nullptr;
    // strtol reports overflow through errno but does not clear it on success, hence the reset.
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    // *end is not zero when text is left over: "12x" stops at the x. Leading blanks and a sign
    // pass, which lets --channel take -1.
    if (text.empty() || *end || errno || value < min || value > max)
        return std::nullopt;
    return value;
}

// "WIDTHxHEIGHT", each a whole number of pixels from 120 to 4096, or false.
bool screenSize(const std::string& text, int& width, int& height)
{
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    // "720x1280" gives 720 and 1280. A second x, as in "720x12x8", stays in the height and fails
    // the digit test.
    const std::string w = text.substr(0, x), h = text.substr(x + 1);
    // strtol would take a sign or leading spaces.
    auto digits = [](const std::string& part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(w) || !digits(h))
        return false;
    auto width_ = wholeNumber(w, 120, 4096), height_ = wholeNumber(h, 120, 4096);
    if (!width_ || !height_)
        return false;
    // Written only once both parts have passed, so a rejected text leaves the caller's size as it
    // was.
    width = static_cast<int>(*width_);
    height = static_cast<int>(*height_);
    return true;
}

enum class Request { Run, Help, Version, Invalid };

// Stops at the first bad option but reads on after --help and --version, so "--help --bogus" is
// still Invalid. Help outranks Version in either order. An option given twice keeps its last
// value. Number ranges are checked here, while paths and options that depend on each other wait
// for checkOptions().
Request parse(int argc, char** argv, Options& o)
{
    Request request = Request::Run;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument whatever it looks like and moves i past it: "--screenshot
        // --headless" names a file "--headless". The auto parameter lets it fill a plain string as
        // well as an optional one.
        auto value = [&](auto& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "game: %s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            request = Request::Help;
        } else if (a == "--version") {
            if (request == Request::Run)
                request = Request::Version;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v))
                return Request::Invalid;
            char* end = nullptr;
            // No errno test is needed: on overflow strtol returns the largest or smallest long,
            // which the bounds below reject.
            o.frames = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || o.frames < 1 || o.frames > 100000000) {
                std::fprintf(stderr, "game: --frames takes a positive whole number\n");
                return Request::Invalid;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot))
                return Request::Invalid;
        } else if (a == "--app-dir") {
            if (!value(o.appDir))
                return Request::Invalid;
        } else if (a == "--server") {
            if (!value(o.server))
                return Request::Invalid;
            if (o.server->rfind("http://", 0) != 0 && o.server->rfind("https://", 0) != 0) {
                std::fprintf(stderr, "game: --server takes an http or https origin\n");
                return Request::Invalid;
            }
        } else if (a == "--storage-dir") {
            if (!value(o.storageDir))
                return Request::Invalid;
        } else if (a == "--window-scale") {
            if (!value(v))
                return Request::Invalid;
            char* end = nullptr;
            o.windowScale = std::strtod(v.c_str(), &end);
            // Put as a negated range so that "nan", which strtod accepts, fails as well: both
            // comparisons with it are false.
            if (v.empty() || *end || !(o.windowScale >= 0.1 && o.windowScale <= 8)) {
                std::fprintf(stderr, "game: --window-scale takes a number from 0.1 to 8\n");
                return Request::Invalid;
            }
        } else if (a == "--screen") {
            if (!value(v))
                return Request::Invalid;
            if (!screenSize(v, o.screenWidth, o.screenHeight)) {
                std::fprintf(stderr, "game: --screen takes WIDTHxHEIGHT in pixels, each from 120 to 4096 (as 720x1280), not '%s'\n",
                    v.c_str());
                return Request::Invalid;
            }
        } else if (a == "--texture-upload") {
            if (!value(v))
                return Request::Invalid;
            o.textureUpload = runtime::gpu::GpuDevice::parseTextureUpload(v);
            if (!o.textureUpload) {
                std::fprintf(stderr, "game: --texture-upload takes auto, blocks or plain\n");
                return Request::Invalid;
            }
        } else if (a == "--channel") {
            if (!value(v))
                return Request::Invalid;
            auto channel = wholeNumber(v, -1, 99999);
            if (!channel) {
                std::fprintf(stderr, "game: --channel takes a whole number from -1 to 99999\n");
                return Request::Invalid;
            }
            o.channel = static_cast<int32_t>(*channel);
        } else if (a == "--replay") {
            if (!value(o.replay))
                return Request::Invalid;
        } else if (a == "--start") {
            if (!value(v))
                return Request::Invalid;
            // Checks only the form and an upper bound; whether the scenario has such a start is
            // known in run(), once it is loaded.
            auto start = wholeNumber(v, 1, 1000);
            if (!start) {
                std::fprintf(stderr, "game: --start takes a whole number from 1\n");
                return Request::Invalid;
            }
            o.start = *start;
        } else if (a == "--shots") {
            if (!value(o.shots))
                return Request::Invalid;
        } else if (a == "--frame-delay") {
            if (!value(v))
                return Request::Invalid;
            auto delay = wholeNumber(v, 0, 10000);
            if (!delay) {
                std::fprintf(stderr, "game: --frame-delay takes a whole number of milliseconds from 0 to 10000\n");
                return Request::Invalid;
            }
            o.frameDelayMs = *delay;
        } else {
            std::fprintf(stderr, "game: unknown option %s\n", a.c_str());
            return Request::Invalid;
        }
    }
    return request;
}

// Each check prints why the path cannot serve and returns false.
bool fail(const char* option, const std::string& path, const std::string& reason)
{
    std::fprintf(stderr, "game: %s %s: %s\n", option, path.c_str(), reason.c_str());
    return false;
}

bool checkAppDir(const std::string& path)
{
    const char* option = "--app-dir";
    if (path.empty() || path[0] != '/')
        return fail(option, "'" + path + "'", "not an absolute path");
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return fail(option, path, std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        return fail(option, path, "not a folder");
    if (::access(path.c_str(), R_OK | X_OK) != 0)
        return fail(option, path, std::string("cannot read it: ") + std::strerror(errno));
    return true;
}

// The storage folder is made (owner-only) when missing, then written to once, so a folder
// the game cannot use is reported now and not at the first save.
// A folder the game writes in: made when missing.
bool checkWritableDir(const std::string& path, const char* option)
{
    if (path.empty() || path[0] != '/')
        return fail(option, "'" + path + "'", "not an absolute path");
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        std::string made;
        // Makes the parents one by one: for "/a/b/c" it tries /a, /a/b and /a/b/c. The search
        // starts at 1 to step over the root slash, and when no slash is left, npos makes substr
        // return the whole path, which is the last round. Folders that exist already answer EEXIST
        // and are passed over.
        for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
            made = path.substr(0, slash);
            if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
                return fail(option, path, "cannot make " + made + ": " + std::strerror(errno));
            if (slash == std::string::npos)
                break;
        }
    } else if (!S_ISDIR(info.st_mode)) {
        return fail(option, path, "not a folder");
    }
    // mkstemp replaces the six X in place with a unique ending, so the probe cannot overwrite a
    // file, and the string then holds the name to unlink. Creating a file also shows what mode
    // bits do not, such as a read-only mount.
    std::string probe = path + "/.write-check-XXXXXX";
    int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return fail(option, path, std::string("cannot write in it: ") + std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Rewrites o.shots to an absolute path, which checkWritableDir demands: from /work, "pics" becomes
// "/work/pics". An empty --shots is left alone and refused there. The tests that only look at the
// options come before those that may make folders.
bool checkOptions(Options& o)
{
    // Pictures may go to a folder named from where the game was started.
    if (o.shots && !o.shots->empty())
        o.shots = std::filesystem::absolute(*o.shots).lexically_normal().string();
    if (o.screenshot && o.screenshot->empty()) {
        std::fprintf(stderr, "game: --screenshot needs a file name, not an empty one\n");
        return false;
    }
    // Judged by value, not by presence: "--start 1" and "--frame-delay 0" equal the defaults and
    // pass without --replay.
    if ((o.shots || o.start != 1 || o.frameDelayMs) && !o.replay) {
        std::fprintf(stderr, "game: --shots, --start and --frame-delay go with --replay\n");
        return false;
    }
    if (o.shots && !checkWritableDir(*o.shots, "--shots"))
        return false;
    if (o.appDir && !checkAppDir(*o.appDir))
        return false;
    return !o.storageDir || checkWritableDir(*o.storageDir, "--storage-dir");
}

bool writeScreenshot(const engine::core::Engine& engine, const std::string& path)
{
    const auto& context = engine.context();
    if (!context || context->isDisposed() || context->backBufferWidth() == 0) {
        std::fprintf(stderr, "game: cannot write the screenshot %s: nothing was drawn\n", path.c_str());
        return false;
    }
    auto shot = runtime::make<runtime::display::BitmapData>(context->backBufferWidth(), context->backBufferHeight(), false, 0);
    context->drawToBitmapData(*shot);
    auto png = runtime::display::ImageCodec::encodePng(*shot);
    std::FILE* out = std::fopen(path.c_str(), "wb");
    bool written = out && std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // Saved at once, since fclose may change errno. It also holds the reason when fopen failed.
    int error = errno;
    // Buffered bytes may reach the disk only on closing, so a full disk can first show up here. An
    // open file is closed in any case, but the close error counts only if the writing had gone
    // well; otherwise the earlier reason is kept.
    if (out && std::fclose(out) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        std::fprintf(stderr, "game: cannot write the screenshot %s: %s\n", path.c_str(), std::strerror(error));
        return false;
    }
    return true;
}

// The document class of this channel starts the engine with the container root once the
// application has loaded (the next loop turn); the welcome stage hands over to the game.
// A channel given on the command line replaces the one the document class records.
runtime::Ref<engine::core::Engine> startEngine(const runtime::Ref<runtime::display::Stage>& stage, runtime::Ref<kvr2_PP>& document,
    std::optional<int32_t> channel)
{
    Welcome::gameClass = [](int32_t mode, const std::string& cid) { return runtime::make<Game>(mode, cid); };
    document = runtime::make<kvr2_PP>(stage);
    // Has to stand between the steps around it: the kvr2_PP constructor writes its own channel to
    // platformFlag, and the loop turn below starts the engine.
    if (channel)
        platforms::PlatformConstants::platformFlag = *channel;
    stage->addChild(document);
    // Runs the start that the EntranceMain constructor posted; before this turn document->engine()
    // is null.
    runtime::MainLoop::instance().iterate();
    return document->engine();
}

// Gives the exit code. The early returns come before the host opens, so they have no display to
// tear down; after that, each break out of the loop leads to the teardown at the end.
int run(const Options& options, const std::vector<std::string>& arguments)
{
    using namespace runtime;
    if (options.appDir)
        filesystem::File::setApplicationDirectoryPath(*options.appDir);
    if (options.storageDir)
        filesystem::File::setApplicationStorageDirectoryPath(*options.storageDir);
    // A scenario that cannot serve is a command-line error, told as one whatever the storage
    // or the display: before the lock, which another running game may hold.
    std::optional<Scenario> scenario;
    std::optional<int32_t> channel = options.channel;
    if (options.replay) {
        std::string error;
        scenario = Scenario::load(*options.replay, error);
        // Starts are counted from 1 on the command line: --start 3 needs at least three entries.
        // parse() lets no start below 1 through, so the cast cannot wrap.
        if (scenario && static_cast<size_t>(options.start) > scenario->starts.size())
            error = "it has no start " + std::to_string(options.start);
        // A load that fails has to leave a text in error, since scenario is dereferenced after
        // this test.
        if (!error.empty()) {
            std::fprintf(stderr, "game: --replay %s: %s\n", options.replay->c_str(), error.c_str());
            return 2;
        }
        if (!channel)
            channel = scenario->channel;
        // A drag's moves come a frame at a time and its throw is measured on the game's clock;
        // countdowns tick on its timers: on a clock that follows the frames, a slow frame
        // makes no other throw and no countdown falls behind the waits.
        MainLoop::instance().setFrameClock(true);
    }
    std::string lockError;
    auto storageLock = lumo::welcome::StorageLock::acquire(filesystem::File::applicationStorageDirectory()->nativePath(), lockError);
    if (!storageLock) {
        std::fprintf(stderr, "game: %s; close it first or give another --storage-dir\n", lockError.c_str());
        return 1;
    }

    if (options.textureUpload)
        gpu::GpuDevice::setTextureUpload(*options.textureUpload);
    display::HostOptions hostOptions;
    hostOptions.headless = options.headless;
    hostOptions.windowScale = options.windowScale;
    hostOptions.width = options.screenWidth;
    hostOptions.height = options.screenHeight;
    auto& host = display::Host::instance();
    auto stage = host.open(hostOptions);
    // The host may turn out headless without being asked to. That is told but is no error, and the
    // run goes on.
    if (!options.headless && host.headless())
        std::fprintf(stderr, "game: no window could open; running headless instead (--headless says so, "
                             "--frames N bounds the run, --screenshot FILE keeps the last frame)\n");
    stage->setColor(0x1E283C);

    auto app = desktop::NativeApplication::nativeApplication();
    app->setVersionNumber(LUMO_VERSION);
    app->invoke(arguments);

    if (options.server) {
        RequestConfig::setEntranceOrigin(*options.server);
        // The store SDK stand-in asks the same host for its login data and pay codes.
        std::string source = *options.server;
        // Two forms are kept: source ends in a slash, and origin is the same text with that one
        // slash cut off, whether or not it was typed. The entrance origin is passed on just as
        // typed.
        if (!source.ends_with('/'))
            source += '/';
        storesdk::StoreSdk::getInstance()->script.source = source;
        // The account scripts, the Alipay pages and the card gateway are on the same host.
        std::string origin = source.substr(0, source.size() - 1);
        lumo::common::Constants::buildSettings().accountServer = origin;
        lumo::common::PaymentConfig::setCardGateway(origin);
    }
    Ref<kvr2_PP> document;
    auto lumoEngine = startEngine(stage, document, channel);
    std::optional<ScenarioPlayer> player;
    if (scenario) {
        ScenarioPlayer::ShotFn shot;
        if (options.shots) {
            // Holds a bare engine pointer and so does not keep the engine alive; this works
            // because the player is advanced only inside the loop below, ahead of the teardown.
            // Without --shots the function stays empty.
            shot = [folder = *options.shots, engine = lumoEngine.get()](const std::string& name) {
                return writeScreenshot(*engine, folder + "/" + name + ".png");
            };
        }
        player.emplace(std::move(*scenario), std::move(shot));
        // The server the game plays against is the one a fault step makes misbehave.
        player->setFaultHandler([](const std::string& rule) { return setFixtureFault(RequestConfig::entranceOrigin(), rule); });
        player->setWorldState([](const std::string& openId) { return world_state::fetch(RequestConfig::entranceOrigin(), openId); });
        // For --start 3 this steps twice, past the first two starts.
        for (long i = 1; i < options.start; ++i)
            player->nextStart();
    }
    long framesDrawn = 0;
    // Frames before the engine has a root are not counted, so --frames N does not spend its count
    // on them. The lambda refers to locals of run(), lumoEngine among them, so the loop must not
    // turn again once that is cleared.
    stage->addEventListener("enterFrame", Listener::fn([&] {
        if (lumoEngine->root())
            ++framesDrawn;
    }));
    auto& loop = MainLoop::instance();
    int code = 0;
    while (!loop.quitRequested()) {
        // One frame at a time, so the stop conditions below are looked at after it. With a delay
        // of 20 ms the sleep is 0, 20 or 40 ms, by the remainder of the frame count divided by 3.
        loop.runFrames(1);
        // Unevenly, as a loaded machine's frames come: 0, MS and twice MS in turn.
        if (options.frameDelayMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(options.frameDelayMs * (loop.frameCount() % 3)));
        // Looked at before the frame limit, so a failure in the last allowed frame still gives
        // code 1.
        if (!lumoEngine->fatalError().empty()) {
            std::fprintf(stderr, "game: %s\n", lumoEngine->fatalError().c_str());
            code = 1;
            break;
        }
        // A limit of -1 never applies. With --replay as well, whichever ends first ends the run; a
        // replay cut off here prints no closing line and leaves the code at 0.
        if (options.frames > 0 && framesDrawn >= options.frames)
            break;
        if (player && lumoEngine->root()) {
            auto state = player->advance(*lumoEngine, runtime::utils::getTimer());
            if (state == ScenarioPlayer::State::Failed) {
                std::fprintf(stderr, "game: --replay %s: %s\n", options.replay->c_str(), player->error().c_str());
                code = 1;
                break;
            }
            // Neither failed nor running means the chosen start has been played to its end.
            // startIndex() counts from 0, the message from 1.
            if (state != ScenarioPlayer::State::Running) {
                std::printf("Replayed start %zu of %s\n", player->startIndex() + 1, options.replay->c_str());
                break;
            }
        }
    }
    // Taken while the engine still has its context, and only after a run without failure. A
    // picture that cannot be written turns the code to 1.
    if (code == 0 && options.screenshot && !writeScreenshot(*lumoEngine, *options.screenshot))
        code = 1;
    // An exit asked for by the game replaces the code found so far, and a lost display in turn
    // replaces that with 1.
    if (app->exitRequested())
        code = app->exitCode();
    if (!host.displayLost().empty()) {
        std::fprintf(stderr, "game: %s\n", host.displayLost().c_str());
        code = 1;
    }
    // Pages parked in the page cache hold textures: they go while the GPU context is still there.
    lumo::ui::common::UICacheManager2::getInstance().destory();
    // The document holds a second reference to the engine, so clearing lumoEngine alone would not
    // end it; dispose() is called outright, before the host closes. The EntranceMain destructor
    // calls it again on the same engine, so it has to bear a second call.
    lumoEngine->dispose();
    lumoEngine = nullptr;
    document = nullptr;
    stage = nullptr;
    host.close();
    return code;
}

}

int main(int argc, char** argv)
{
    runtime::system::keepHeap();
    Options options;
    switch (parse(argc, argv, options)) {
    case Request::Invalid:
        std::fputs(USAGE, stderr);
        return 2;
    case Request::Help:
        std::fputs(USAGE, stdout);
        return 0;
    case Request::Version:
        std::printf("game %s\n", LUMO_VERSION);
        return 0;
    case Request::Run:
        break;
    }
    // The build's default folder is filled in after these checks, so it only goes through
    // is_directory, and a missing one leaves appDir unset instead of ending the program.
    if (!checkOptions(options))
        return 2;
#ifdef LUMO_DEFAULT_APP_DIR
    // Without --app-dir the game runs on the placeholder resource pack the build wrote.
    if (!options.appDir && std::filesystem::is_directory(LUMO_DEFAULT_APP_DIR))
        options.appDir = LUMO_DEFAULT_APP_DIR;
#endif
    return run(options, std::vector<std::string>(argv + 1, argv + argc));
}
