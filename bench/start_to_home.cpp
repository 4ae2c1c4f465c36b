// From the first start to the home screen, in process and headless: fresh storage, the fixture
// world in this process, the end-to-end scenario's first start, the packaged archive enlarged to
// about 3000 entries (50 MB). The manual clock moves one frame a loop turn and every frame is
// drawn. Beside it, reading and inflating the same archive alone from memory; the ratio is the
// client's own work on the way home (all but drawing) over that unpacking. Then the home page
// draws BENCH_HOME_FRAMES frames (default 300) as fast as it can, its clock moving a frame's
// time a frame: the frames a second it could draw, and the process's processor time a
// frame (the renderer's threads too). LUMO_TEXTURE_UPLOAD=blocks or plain chooses how its
// compressed atlases reach the GPU (the runtime's setting; unset, the renderer decides).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>
#include <malloc.h>
#include <zlib.h>

#include "SyntheticFiles.h"

#include "FixtureServer.h"
#include "ZipWriter.h"
#include "../tests/support/HeadlessEngine.h"
#include "engine/core/Engine.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "lumo/welcome/ResourceStaging.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/display/Stage.h"
#include "runtime/filesystem/File.h"
#include "runtime/gpu/GpuDevice.h"
#include "runtime/storesdk/StoreSdk.h"
#include "toplevel/Game.h"
#include "toplevel/GameContainer.h"
#include "toplevel/RequestConfig.h"
#include "toplevel/Scenario.h"
#include "toplevel/Welcome.h"

#ifndef LUMO_SOURCE_DIR
#define LUMO_SOURCE_DIR "."
#endif
#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

constexpr size_t ENTRIES = 3000;
constexpr double TARGET_BYTES = 50e6;

std::vector<uint8_t> readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The pack's resources and, to make up the entries, text-like files from a small vocabulary
// (about 4:1) and every fifth incompressible.
void writeArchive(const fs::path& unpacked, const fs::path& archive)
{
    respack::ZipWriter zip;
    size_t entries = 0;
    double bytes = 0;
    for (auto& entry : fs::recursive_directory_iterator(unpacked)) {
        if (!entry.is_regular_file())
            continue;
        auto data = readFile(entry.path());
        bytes += double(data.size());
        zip.add(fs::relative(entry.path(), unpacked).generic_string(), data);
        ++entries;
    }
    std::mt19937 random(7);
    const size_t fillers = ENTRIES > entries ? ENTRIES - entries : 0;
    const size_t each = fillers ? size_t(std::max(1000.0, (TARGET_BYTES - bytes) / double(fillers))) : 0;
    for (size_t i = 0; i < fillers; ++i) {
        size_t size = each / 2 + random() % each;
        std::vector<uint8_t> data = syntheticFile(random, size_t(i), size);
        zip.add("vqResources/bench/dir" + std::to_string(i % 40) + "/file" + std::to_string(i) + ".dat", data);
    }
    auto written = zip.finish();
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(written.data()), std::streamsize(written.size()));
}

uint32_t le(const uint8_t* p, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

// Reads the archive into memory and inflates every entry through its central directory.
// Returns the milliseconds, or -1 when the archive cannot be read so.
double inflateAlone(const fs::path& archive, size_t& entries, double& bytes)
{
    auto start = Clock::now();
    auto zip = readFile(archive);
    if (zip.size() < 22)
        return -1;
    size_t end = zip.size() - 22;
    while (end > 0 && le(&zip[end], 4) != 0x06054b50)
        --end;
    size_t count = le(&zip[end + 10], 2), at = le(&zip[end + 16], 4);
    std::vector<uint8_t> out;
    entries = 0;
    bytes = 0;
    for (size_t i = 0; i < count; ++i) {
        if (at + 46 > zip.size() || le(&zip[at], 4) != 0x02014b50)
            return -1;
        uint32_t method = le(&zip[at + 10], 2), packed = le(&zip[at + 20], 4), size = le(&zip[at + 24], 4);
        uint32_t nameLength = le(&zip[at + 28], 2), extra = le(&zip[at + 30], 2), comment = le(&zip[at + 32], 2);
        size_t local = le(&zip[at + 42], 4);
        at += 46 + nameLength + extra + comment;
        if (local + 30 > zip.size())
            return -1;
        size_t data = local + 30 + le(&zip[local + 26], 2) + le(&zip[local + 28], 2);
        if (data + packed > zip.size())
            return -1;
        out.resize(size + 1);
        if (method == 8) {
            z_stream zs {};
            inflateInit2(&zs, -MAX_WBITS);
            zs.next_in = &zip[data];
            zs.avail_in = packed;
            zs.next_out = out.data();
            zs.avail_out = uInt(out.size());
            int result = inflate(&zs, Z_FINISH);
            inflateEnd(&zs);
            if (result != Z_STREAM_END)
                return -1;
        } else {
            std::copy_n(&zip[data], packed, out.data());
        }
        ++entries;
        bytes += size;
    }
    return msSince(start);
}

// The resident peak since it was last reset (VmHWM), in MB, or -1.
double peakResidentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024;
    return -1;
}

// The unpacked resources' bytes on disk.
double treeMb(const fs::path& root)
{
    double bytes = 0;
    for (auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            bytes += double(entry.file_size());
    return bytes / 1e6;
}

void copyApplication(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}

int main()
{
    runtime::setTraceSink([](std::string_view) {});
    fs::path scratch = fs::temp_directory_path() / ("bench_start_to_home-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::path app = scratch / "app", storage = scratch / "storage";
    copyApplication(fs::path(LUMO_RESPACK_DIR) / "app", app);
    writeArchive(fs::path(LUMO_RESPACK_DIR) / "unpacked", app / "vqResources.zip");
    fs::create_directories(storage);

    std::string error;
    auto scenario = Scenario::load(std::string(LUMO_SOURCE_DIR) + "/fixtures/e2e/start_to_home.json", error);
    if (!scenario) {
        std::fprintf(stderr, "bench_start_to_home: %s\n", error.c_str());
        return 1;
    }
    scenario->starts.resize(1);
    // The scenario goes on past home; the figure is of the road to home alone.
    auto& road = scenario->starts.front();
    auto home = std::find_if(road.begin(), road.end(),
        [](const Scenario::Step& step) { return step.kind == Scenario::Step::Kind::WaitPage && step.text == "01"; });
    if (home != road.end())
        road.erase(home + 1, road.end());

    fixture::FixtureServer::Options options;
    options.worldRoot = std::string(LUMO_SOURCE_DIR) + "/fixtures/server";
    fixture::FixtureServer server(options);

    // What the document class and the executable set before the first frame.
    auto& loop = runtime::MainLoop::instance();
    loop.setManualClock(true);
    using runtime::filesystem::File;
    File::setApplicationStorageDirectoryPath(storage.string());
    File::setDocumentsDirectoryPath((storage / "Documents").string());
    File::setApplicationDirectoryPath(app.string());
    runtime::desktop::NativeApplication::nativeApplication()->setVersionNumber("1.0.0");
    platforms::PlatformConstants::platformFlag = scenario->channel.value_or(0);
    platforms::PlatformConstants::logoType = 5;
    lumo::welcome::Constants_Welcome::StageWidth = 640;
    lumo::welcome::Constants_Welcome::StageHeight = 960;
    lumo::welcome::Constants_Welcome::refreshRatioScreen();
    RequestConfig::setEntranceOrigin(server.origin());
    runtime::storesdk::StoreSdk::getInstance()->script.source = server.origin() + "/";
    Welcome::gameClass = [](int32_t mode, const std::string& cid) { return runtime::make<Game>(mode, cid); };

    // The first unpack's span (its first file written to its exchange) and the time all
    // commits waited for their sync, so that a slow run shows whether the disk took it.
    std::atomic<int64_t> firstWrite {0}, lastWrite {0}, unpackEnd {0}, syncStart {0}, firstSync {0}, syncTotal {0};
    // Loop turns, so that the unpack's frames show apart from what each frame cost.
    std::atomic<long> frame {0}, firstWriteFrame {-1}, unpackEndFrame {-1};
    auto stamp = [] { return int64_t(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count()); };
    lumo::welcome::ResourceStaging::setStepHook([&](std::string_view step) {
        int64_t none = 0;
        if (step == "write") {
            int64_t now = stamp();
            if (firstWrite.compare_exchange_strong(none, now))
                firstWriteFrame = frame.load();
            if (!unpackEnd)
                lastWrite = now;
        } else if (step == "sync") {
            syncStart = stamp();
            firstSync.compare_exchange_strong(none, syncStart.load());
        } else if (step == "exchange" && syncStart) {
            syncTotal += stamp() - syncStart.exchange(0);
            if (unpackEnd.compare_exchange_strong(none, stamp()))
                unpackEndFrame = frame.load();
        }
    });

    // The peak counts from here: the archive this program built to start from is none of the
    // client's, and the allocator gives its freed pages back first (they stayed resident).
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    auto wallStart = Clock::now();
    const double simStart = loop.now();
    testing_support::HeadlessEngine headless;
    const bool started = headless.launch(640, 960, engine::core::RootClass::of<GameContainer>("GameContainer"));
    auto& nativeStage = headless.nativeStage;
    auto& engine = headless.engine;
    if (!started) {
        std::fprintf(stderr, "bench_start_to_home: the engine did not start: %s\n", engine->fatalError().c_str());
        return 1;
    }
    // The loop below moves the engine itself, so that its drawing (on the native frame) is
    // timed apart from the rest of the frame.
    engine->stop();
    Clock::time_point drawStart;
    double drawMs = 0;
    nativeStage->addEventListener("enterFrame", runtime::Listener::fn([&] { drawStart = Clock::now(); }), false, 1000);
    nativeStage->addEventListener("enterFrame", runtime::Listener::fn([&] { drawMs += msSince(drawStart); }), false, -1000);

    ScenarioPlayer player(std::move(*scenario), nullptr);
    long frames = 0;
    double last = loop.now();
    auto realLimit = Clock::now() + std::chrono::minutes(10);
    for (;;) {
        auto state = player.advance(*engine, loop.now());
        if (state == ScenarioPlayer::State::Failed || Clock::now() > realLimit) {
            std::fprintf(stderr, "bench_start_to_home: %s\n", player.error().empty() ? "out of time" : player.error().c_str());
            return 1;
        }
        if (state != ScenarioPlayer::State::Running)
            break;
        engine->advanceTime((loop.now() - last) / 1000.0);
        last = loop.now();
        loop.runFrames(1);
        ++frames;
        ++frame;
    }
    const double wallMs = msSince(wallStart);
    const double peakMb = peakResidentMb();
    const double simMs = loop.now() - simStart;
    const double roadDrawMs = drawMs;

    // The home page standing, its animations running: settle first, so that what the road
    // home left loading (pictures, the first frames of its effects) is not counted.
    const char* homeFramesText = std::getenv("BENCH_HOME_FRAMES");
    const long homeFrames = std::max(1L, homeFramesText ? std::atol(homeFramesText) : 300L);
    auto homeFrame = [&] {
        engine->advanceTime((loop.now() - last) / 1000.0);
        last = loop.now();
        loop.runFrames(1);
    };
    for (int i = 0; i < 60; ++i)
        homeFrame();
    const double homeCpuStart = cpuMs();
    const auto homeStart = Clock::now();
    for (long i = 0; i < homeFrames; ++i)
        homeFrame();
    const double homeWallMs = msSince(homeStart) / double(homeFrames);
    const double homeCpuMs = (cpuMs() - homeCpuStart) / double(homeFrames);
    auto device = runtime::gpu::GpuDevice::current();
    const bool blocks = device && device->uploadsBlocks();
    engine->dispose();
    lumo::welcome::ResourceStaging::setStepHook(nullptr);
    const double unpackMs = firstWrite && unpackEnd ? double(unpackEnd - firstWrite) / 1000 : -1;
    const double syncMs = double(syncTotal) / 1000;
    // Where the first unpack's time goes: its files written, then the reader's last steps
    // until the commit began, then the commit.
    auto span = [&](const std::atomic<int64_t>& from, const std::atomic<int64_t>& to) {
        return from && to ? double(to - from) / 1000 : -1.0;
    };
    const double writtenMs = span(firstWrite, lastWrite), deliveredMs = span(lastWrite, firstSync), committedMs = span(firstSync, unpackEnd);

    size_t entries = 0;
    double bytes = 0;
    double inflateMs = inflateAlone(app / "vqResources.zip", entries, bytes);
    for (int i = 0; i < 2; ++i) {
        double again = inflateAlone(app / "vqResources.zip", entries, bytes);
        if (again >= 0 && again < inflateMs)
            inflateMs = again;
    }
    fs::remove_all(scratch);
    if (inflateMs <= 0) {
        std::fprintf(stderr, "bench_start_to_home: the archive could not be read back\n");
        return 1;
    }
    std::printf("archive: %zu entries, %.1f MB; the pack unpacks to %.1f MB\n", entries, bytes / 1e6,
        treeMb(fs::path(LUMO_RESPACK_DIR) / "unpacked"));
    std::printf("unpack: written_ms=%.0f then delivered_ms=%.0f then committed_ms=%.0f; first_unpack_frames=%ld\n", writtenMs,
        deliveredMs, committedMs, firstWriteFrame >= 0 && unpackEndFrame >= 0 ? unpackEndFrame - firstWriteFrame : -1L);
    std::printf("unpack: first_unpack_ms=%.0f sync_ms=%.0f (the first unpack to its exchange; every commit's sync)\n", unpackMs, syncMs);
    std::printf("home_frames: frames=%ld fps=%.1f wall_ms/frame=%.1f cpu_ms/frame=%.1f atlases=%s\n", homeFrames,
        1000 / homeWallMs, homeWallMs, homeCpuMs, blocks ? "blocks" : "plain");
    std::printf("start_to_home: wall_ms=%.0f sim_ms=%.0f frames=%ld draw_ms=%.0f inflate_ms=%.0f ratio=%.2f peak_rss_mb=%.0f\n", wallMs,
        simMs, frames, roadDrawMs, inflateMs, (wallMs - roadDrawMs) / inflateMs, peakMb);
    return 0;
}
