// Headless sprite benchmark: N images from one atlas (or from several textures interleaved)
// move, turn and fade every frame. Beside the engine it runs the floor: a raw loop that writes
// every sprite's four vertices into one vertex buffer and draws them with one call. It prints
// the median frame time, the draw calls and heap allocations per frame, and the CPU time per
// sprite of the raw loop and of the engine.
//
//   bench_bunnymark [--sprites N] [--frames F] [--textures K] [--size PX] [--finish] [--move-only]
//                   [--atlas-only] [--default-heap] [--engine-only] [--cache-misses]
//
// --finish waits for the GPU inside each timed frame, so the frame's time holds its
// rasterising; --move-only only moves the sprites (no turning, no fading); --size draws the
// sprites PX pixels wide (32 by default); --atlas-only skips the interleaved textures (one draw
// call per sprite, slow at large N); --default-heap leaves the C library's heap thresholds as
// they are instead of keeping freed memory as the game does, to show what returning it to the
// kernel every frame costs; --engine-only skips the raw loop, so that a profiler or an
// instruction counter sees the engine's frames alone; --cache-misses runs the atlas pair twice
// more under callgrind's cache simulation (valgrind on the PATH; 10 frames of 2 px sprites unless
// --frames and --size say otherwise), once counting the raw loop's frames and once the engine's,
// and prints each side's simulated L1 data misses (reads and writes) per sprite and frame, the
// heavy GL calls left out as they are of the CPU times.
//
// The raw loop and the engine's atlas run are played in paired rounds: each round draws one raw
// frame and one engine frame, in turn first, so both sides see the same machine whatever the
// load does meanwhile. Every frame waits for the driver before the next starts (outside its
// time, unless --finish), so no frame's rasterising falls into another's. Without --finish a
// frame's time is what it takes to hand the frame to the driver; "all threads" is the process's
// CPU per frame, the rasterising threads' included.
//
// CPU times are the main thread's own (not the driver's rasterising threads, nor time spent
// waiting), less what it spends inside the GL calls that do the driver's heavy work (clear,
// upload, draw, flush, finish), which RawQuads.h wraps for every caller, the engine's included.
// Both sides count their whole frame so. The engine's CPU per sprite is its frame over N: the
// enter-frame broadcast with the benchmark's own listener, the juggler, the tree walk and the
// batching; the listener's share (moving the sprites through their setters, as a game's code
// would) is printed apart from the rest, the engine's own work.
//
// The last line is the paired figure, the medians over the rounds of engine over raw:
// cpu_ratio (main-thread CPU less the heavy GL calls) is the goal's figure, as the wall ratio
// follows the software rasteriser's share of a loaded machine.

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CountAllocations.h"
#include "RawQuads.h"
#include "../tests/support/HeadlessEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/textures/Texture.h"
#include "runtime/Listener.h"
#include "runtime/MainLoop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/system/Heap.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::display::Image;
using engine::textures::Texture;
using raw_quads::median;
using raw_quads::threadCpuMs;
using runtime::Ref;
using runtime::geom::Rectangle;

constexpr int kStageWidth = 640;
constexpr int kStageHeight = 960;
constexpr int kWarmUpFrames = 30;
// Under callgrind, where every frame is slow and the counts do not wander.
constexpr int kCountedWarmUpFrames = 3;
constexpr int kCell = 32;
constexpr uint32_t kAtlasColours[] = { 0xFFE0E0E0, 0xFFE08080, 0xFF80E080, 0xFF8080E0 };

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// CPU time of every thread of the process (the driver's rasterising threads included).
double processCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Options {
    int sprites = 2000;
    int frames = 120;
    int textures = 4;
    double size = kCell;
    bool finish = false;
    bool moveOnly = false;
    bool atlasOnly = false;
    bool defaultHeap = false;
    bool engineOnly = false;
    // In a run under callgrind: which side's frames are counted, once warm.
    enum class Counted { None, Raw, Engine } counted = Counted::None;
    int warmUpFrames = kWarmUpFrames;
};

// Whether the warm-up is over, so frames count under callgrind.
bool gWarm = false;

// What one frame cost either side.
struct FrameCost {
    double wallMs = 0;
    // The main thread's CPU less the heavy GL calls.
    double cpuMs = 0;
    double glMs = 0;
    double processMs = 0;
};

// Times `work` as one frame; `finish` waits for the driver, inside the wall time only when asked
// to, but always before the next frame.
template <class Work, class Finish>
FrameCost timeFrame(const Options& options, Options::Counted side, Work&& work, Finish&& finish)
{
    const auto start = Clock::now();
    const double processStart = processCpuMs();
    const double cpuStart = threadCpuMs();
    const double glStart = raw_quads::glCpuMs;
    raw_quads::setCollecting(gWarm && options.counted == side);
    work();
    raw_quads::setCollecting(false);
    const double glUsed = raw_quads::glCpuMs - glStart;
    const double cpuUsed = threadCpuMs() - cpuStart - glUsed;
    if (options.finish)
        finish();
    const double wallMs = msSince(start, Clock::now());
    if (!options.finish)
        finish();
    // The rasterising of this frame, whenever it ran.
    return { wallMs, cpuUsed, glUsed, processCpuMs() - processStart };
}

// One sprite's motion, the same for the engine and the raw loop.
struct Motion {
    double x, y, vx, vy, rotation, spin, phase, alpha;

    void step(bool moveOnly)
    {
        x += vx;
        y += vy;
        if (x < 0 || x > kStageWidth)
            vx = -vx;
        if (y < 0 || y > kStageHeight)
            vy = -vy;
        if (moveOnly)
            return;
        rotation += spin;
        phase += 0.05;
        // Kept below 1 so that every sprite stays tinted and the state never flips.
        alpha = 0.6 + 0.35 * std::sin(phase);
    }
};

std::vector<Motion> makeMotions(int count)
{
    std::vector<Motion> motions;
    motions.reserve(count);
    uint32_t seed = 12345;
    auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    for (int i = 0; i < count; ++i) {
        const double x = random() * kStageWidth;
        const double y = random() * kStageHeight;
        const double vx = random() * 8 - 4;
        const double vy = random() * 8 - 4;
        const double spin = random() * 0.2 - 0.1;
        motions.push_back({ x, y, vx, vy, 0, spin, random() * 6.28, 1 });
    }
    return motions;
}

Ref<runtime::display::BitmapData> atlasBitmap()
{
    auto bitmap = runtime::make<runtime::display::BitmapData>(2 * kCell, 2 * kCell, true, 0);
    for (int i = 0; i < 4; ++i)
        bitmap->fillRect(Rectangle((i % 2) * kCell + 2, (i / 2) * kCell + 2, 26, 28), kAtlasColours[i]);
    return bitmap;
}

// One texture per colour; with several textures the sprites take them in turn, so
// neighbours in the tree never share a batch.
std::vector<Ref<Texture>> makeTextures(int count, bool atlas)
{
    std::vector<Ref<Texture>> textures;
    if (atlas) {
        auto sheet = Texture::fromBitmapData(atlasBitmap(), false);
        for (int i = 0; i < 4; ++i) {
            Rectangle region((i % 2) * kCell, (i / 2) * kCell, kCell, kCell);
            textures.push_back(Texture::fromTexture(sheet, &region));
        }
        return textures;
    }
    for (int i = 0; i < count; ++i) {
        auto bitmap = runtime::make<runtime::display::BitmapData>(kCell, kCell, true, 0xFF000000u | (0x404040u * (i + 1)));
        textures.push_back(Texture::fromBitmapData(bitmap, false));
    }
    return textures;
}

// --- the raw loop ---

// The atlas as GL takes it: the engine's bitmaps hold ARGB words, GL RGBA bytes.
std::vector<uint8_t> atlasRgba()
{
    auto bitmap = atlasBitmap();
    std::vector<uint8_t> rgba;
    for (int i = 0; i < bitmap->width() * bitmap->height(); ++i) {
        const uint32_t p = bitmap->pixels()[i];
        rgba.insert(rgba.end(), { uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24) });
    }
    return rgba;
}

constexpr int kRawFloatsPerVertex = raw_quads::kQuadFloatsPerVertex;

// The floor: the sprites' motion written straight into one vertex buffer and drawn in one call,
// on a framebuffer of its own. The engine's GL state is kept around each frame.
class RawBunnies {
public:
    explicit RawBunnies(const Options& options)
        : mOptions(options), mMotions(makeMotions(options.sprites)),
          mVertices(static_cast<size_t>(options.sprites) * 4 * kRawFloatsPerVertex),
          mTarget(kStageWidth, kStageHeight, options.sprites, 2 * kCell, 2 * kCell, atlasRgba().data())
    {
    }

    FrameCost frame()
    {
        mTarget.bind();
        const FrameCost cost = timeFrame(mOptions, Options::Counted::Raw, [this] { draw(); }, [] { glFinish(); });
        mTarget.restore();
        return cost;
    }

private:
    void draw()
    {
        const int n = mOptions.sprites;
        const bool moveOnly = mOptions.moveOnly;
        const double half = mOptions.size / 2;
        float* out = mVertices.data();
        for (int s = 0; s < n; ++s) {
            Motion& m = mMotions[s];
            m.step(moveOnly);
            const double c = moveOnly ? 1.0 : std::cos(m.rotation);
            const double si = moveOnly ? 0.0 : std::sin(m.rotation);
            const float a = static_cast<float>(m.alpha);
            const float u0 = (s % 2) * 0.5f, v0 = ((s / 2) % 2) * 0.5f;
            for (int corner = 0; corner < 4; ++corner) {
                const double lx = (corner & 1) ? half : -half;
                const double ly = (corner & 2) ? half : -half;
                out[0] = static_cast<float>(m.x + c * lx - si * ly);
                out[1] = static_cast<float>(m.y + si * lx + c * ly);
                out[2] = out[3] = out[4] = out[5] = a;
                out[6] = u0 + ((corner & 1) ? 0.5f : 0.0f);
                out[7] = v0 + ((corner & 2) ? 0.5f : 0.0f);
                out += kRawFloatsPerVertex;
            }
        }
        mTarget.draw(mVertices.data(), n, 1);
    }

    const Options& mOptions;
    std::vector<Motion> mMotions;
    std::vector<float> mVertices;
    raw_quads::QuadTarget mTarget;
};

// --- the engine ---

struct EngineFrame {
    FrameCost cost;
    // Of the CPU, the benchmark's own enter-frame listener: what a game's code would do.
    double listenerMs = 0;
    int drawCalls = 0;
    uint64_t allocations = 0;
};

// N images on the engine's stage, moved by an enter-frame listener.
class EngineBunnies {
public:
    EngineBunnies(engine::core::Engine& engine, const Options& options, const std::vector<Ref<Texture>>& textures)
        : mEngine(engine), mOptions(options), mRoot(static_cast<engine::display::Sprite&>(*engine.root()))
    {
        mRoot.removeChildren(0, -1, true);
        mBunnies.reserve(options.sprites);
        const double scale = options.size / kCell;
        for (const Motion& motion : makeMotions(options.sprites)) {
            auto image = runtime::make<Image>(textures[mBunnies.size() % textures.size()]);
            image->setPivotX(kCell / 2);
            image->setPivotY(kCell / 2);
            image->setScaleX(scale);
            image->setScaleY(scale);
            image->setX(motion.x);
            image->setY(motion.y);
            mRoot.addChild(image);
            mBunnies.push_back({ image, motion });
        }
        mStep = runtime::Listener::fn([this] { step(); });
        mRoot.addEventListener("enterFrame", mStep);
    }
    ~EngineBunnies()
    {
        mRoot.removeEventListener("enterFrame", mStep);
        mEngine.context()->finish();
    }
    EngineBunnies(const EngineBunnies&) = delete;
    EngineBunnies& operator=(const EngineBunnies&) = delete;

    EngineFrame frame()
    {
        const uint64_t before = allocationCount();
        auto& loop = runtime::MainLoop::instance();
        const FrameCost cost = timeFrame(mOptions, Options::Counted::Engine, [&loop] { loop.runFrames(1); },
            [this] { mEngine.context()->finish(); });
        return { cost, mListenerMs, mEngine.support()->drawCount(), allocationCount() - before };
    }

private:
    struct Bunny {
        Ref<Image> image;
        Motion motion;
    };

    void step()
    {
        const double start = threadCpuMs();
        const bool moveOnly = mOptions.moveOnly;
        for (Bunny& b : mBunnies) {
            b.motion.step(moveOnly);
            Image& image = *b.image;
            image.setX(b.motion.x);
            image.setY(b.motion.y);
            if (!moveOnly) {
                image.setRotation(b.motion.rotation);
                image.setAlpha(b.motion.alpha);
            }
        }
        mListenerMs = threadCpuMs() - start;
    }

    engine::core::Engine& mEngine;
    const Options& mOptions;
    engine::display::Sprite& mRoot;
    std::vector<Bunny> mBunnies;
    runtime::Listener mStep;
    double mListenerMs = 0;
};

// The medians of a run's frames.
struct Summary {
    double wallMs = 0, cpuMs = 0, glMs = 0, processMs = 0, listenerMs = 0, drawCalls = 0, allocations = 0;
    uint64_t maxAllocations = 0;
};

class Frames {
public:
    void add(const FrameCost& cost)
    {
        mWall.push_back(cost.wallMs);
        mCpu.push_back(cost.cpuMs);
        mGl.push_back(cost.glMs);
        mProcess.push_back(cost.processMs);
    }
    void add(const EngineFrame& frame)
    {
        add(frame.cost);
        mListener.push_back(frame.listenerMs);
        mDrawCalls += static_cast<uint64_t>(frame.drawCalls);
        mAllocations += frame.allocations;
        mMaxAllocations = std::max(mMaxAllocations, frame.allocations);
    }
    Summary summary() const
    {
        const double n = static_cast<double>(std::max<size_t>(mWall.size(), 1));
        return { median(mWall), median(mCpu), median(mGl), median(mProcess), median(mListener),
            static_cast<double>(mDrawCalls) / n, static_cast<double>(mAllocations) / n, mMaxAllocations };
    }

private:
    std::vector<double> mWall, mCpu, mGl, mProcess, mListener;
    uint64_t mDrawCalls = 0, mAllocations = 0, mMaxAllocations = 0;
};

void printRaw(const Options& options, const std::string& mode, const Summary& raw)
{
    std::printf("bunnymark raw loop (one batch, %s): %d sprites of %g px, %d frames: median %.3f ms/frame; "
                "CPU %.1f ns/sprite; GL %.3f ms CPU; all threads %.3f ms CPU\n",
        mode.c_str(), options.sprites, options.size, options.frames, raw.wallMs, raw.cpuMs * 1e6 / options.sprites,
        raw.glMs, raw.processMs);
}

void printEngine(const Options& options, const std::string& mode, const char* variant, const Summary& r,
    const std::optional<Summary>& raw)
{
    const double cpuNs = r.cpuMs * 1e6 / options.sprites;
    const double listenerNs = r.listenerMs * 1e6 / options.sprites;
    char ratio[40] = "";
    if (raw)
        std::snprintf(ratio, sizeof ratio, " (%.2fx the raw loop)", r.wallMs / raw->wallMs);
    std::printf("bunnymark (%s, %s): %d sprites of %g px, %d frames: median %.3f ms/frame%s, "
                "%.1f draw calls/frame, %.2f heap allocations/frame (max %llu); engine CPU %.1f ns/sprite "
                "(the benchmark's listener %.1f, the engine's own work %.1f); GL %.3f ms CPU; all threads %.3f ms CPU\n",
        variant, mode.c_str(), options.sprites, options.size, options.frames, r.wallMs, ratio, r.drawCalls,
        r.allocations, static_cast<unsigned long long>(r.maxAllocations), cpuNs, listenerNs, cpuNs - listenerNs, r.glMs,
        r.processMs);
}

bool flag(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

const char* stringOption(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    return nullptr;
}

int intOption(int argc, char** argv, const char* name, int fallback)
{
    const char* value = stringOption(argc, argv, name);
    return value ? std::max(1, std::atoi(value)) : fallback;
}

// The L1 data misses (reads and writes) in a callgrind profile's totals; nullopt when the file
// is missing or lacks the cache simulation's events.
std::optional<double> l1DataMisses(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::vector<std::string> events;
    std::vector<double> totals;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        fields >> key;
        if (key == "events:") {
            events.clear();
            for (std::string name; fields >> name;)
                events.push_back(name);
        } else if (key == "summary:" || key == "totals:") {
            totals.clear();
            for (double value; fields >> value;)
                totals.push_back(value);
        }
    }
    double misses = 0;
    int found = 0;
    for (size_t i = 0; i < events.size() && i < totals.size(); ++i) {
        if (events[i] == "D1mr" || events[i] == "D1mw") {
            misses += totals[i];
            ++found;
        }
    }
    if (found != 2)
        return std::nullopt;
    return misses;
}

// Runs this benchmark again under callgrind, counting one side's frames; its misses per sprite
// and frame, or nullopt when the run failed.
std::optional<double> countedMisses(int argc, char** argv, const char* side, int sprites, int frames)
{
    const auto file = std::filesystem::temp_directory_path()
        / ("bunnymark-callgrind-" + std::to_string(getpid()) + "-" + side + ".out");
    std::vector<std::string> args = { "valgrind", "-q", "--tool=callgrind", "--cache-sim=yes", "--collect-atstart=no",
        "--callgrind-out-file=" + file.string(), std::filesystem::read_symlink("/proc/self/exe").string() };
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cache-misses") != 0)
            args.emplace_back(argv[i]);
    }
    // The first of a repeated option counts, so these only fill in what was not given.
    for (const char* extra : { "--atlas-only", "--in-callgrind", side, "--frames", "10", "--size", "2" })
        args.emplace_back(extra);
    std::vector<char*> pointers;
    for (std::string& arg : args)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // The software renderer draws on the counted thread, inside the calls left out.
        setenv("LP_NUM_THREADS", "0", 1);
        // Only the counts are wanted of the run; its failures still show.
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            _exit(127);
        execvp(pointers[0], pointers.data());
        std::perror("valgrind");
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::filesystem::remove(file);
        return std::nullopt;
    }
    const std::optional<double> misses = l1DataMisses(file);
    std::filesystem::remove(file);
    if (!misses)
        return std::nullopt;
    return *misses / (static_cast<double>(sprites) * frames);
}

}

int main(int argc, char** argv)
{
    if (flag(argc, argv, "--help")) {
        std::printf("usage: %s [--sprites N] [--frames F] [--textures K] [--size PX] [--finish] [--move-only] "
                    "[--atlas-only] [--default-heap] [--engine-only] [--cache-misses]\n",
            argv[0]);
        return 0;
    }
    Options options;
    if (flag(argc, argv, "--cache-misses")) {
        const int sprites = intOption(argc, argv, "--sprites", options.sprites);
        const int frames = intOption(argc, argv, "--frames", 10);
        const std::optional<double> raw = countedMisses(argc, argv, "raw", sprites, frames);
        const std::optional<double> engine = countedMisses(argc, argv, "engine", sprites, frames);
        if (!raw || !engine) {
            std::fprintf(stderr, "the runs under callgrind failed (is valgrind on the PATH?)\n");
            return 1;
        }
        std::printf("bunnymark cache: sprites=%d frames=%d raw_l1_misses=%.2f engine_l1_misses=%.2f "
                    "(simulated L1 data misses per sprite and frame, the heavy GL calls left out; "
                    "engine_l1_misses is the goal's figure)\n",
            sprites, frames, *raw, *engine);
        return 0;
    }
    if (const char* side = stringOption(argc, argv, "--in-callgrind")) {
        options.counted = std::strcmp(side, "raw") == 0 ? Options::Counted::Raw : Options::Counted::Engine;
        options.warmUpFrames = kCountedWarmUpFrames;
    }
    options.finish = flag(argc, argv, "--finish");
    options.moveOnly = flag(argc, argv, "--move-only");
    options.atlasOnly = flag(argc, argv, "--atlas-only");
    options.defaultHeap = flag(argc, argv, "--default-heap");
    options.engineOnly = flag(argc, argv, "--engine-only");
    options.sprites = intOption(argc, argv, "--sprites", options.sprites);
    options.frames = intOption(argc, argv, "--frames", options.frames);
    options.textures = intOption(argc, argv, "--textures", options.textures);
    options.size = intOption(argc, argv, "--size", kCell);
    if (!options.defaultHeap)
        runtime::system::keepHeap();

    testing_support::HeadlessEngine headless(kStageWidth, kStageHeight, true);
    auto& engine = headless.engine;
    if (!engine->context()) {
        std::fprintf(stderr, "no GPU context: %s\n", engine->fatalError().c_str());
        return 1;
    }

    std::string mode = options.moveOnly ? "moving" : "moving, turning and fading";
    if (options.finish)
        mode += ", waiting for the GPU";
    if (options.defaultHeap)
        mode += ", default heap";
    engine->start();

    // The raw loop and the engine's atlas run in paired rounds; engine over raw, round by round.
    std::optional<Summary> raw;
    std::vector<double> wallRatios, cpuRatios;
    {
        std::optional<RawBunnies> rawBunnies;
        if (!options.engineOnly)
            rawBunnies.emplace(options);
        EngineBunnies bunnies(*engine, options, makeTextures(4, true));
        Frames rawFrames, engineFrames;
        for (int round = 0; round < options.warmUpFrames + options.frames; ++round) {
            gWarm = round >= options.warmUpFrames;
            // Each side goes first in every other round, so neither always runs after the other.
            std::optional<FrameCost> rawCost;
            if (rawBunnies && round % 2 == 0)
                rawCost = rawBunnies->frame();
            const EngineFrame engineFrame = bunnies.frame();
            if (rawBunnies && round % 2 == 1)
                rawCost = rawBunnies->frame();
            if (round < options.warmUpFrames)
                continue;
            engineFrames.add(engineFrame);
            if (rawCost) {
                rawFrames.add(*rawCost);
                wallRatios.push_back(engineFrame.cost.wallMs / rawCost->wallMs);
                cpuRatios.push_back(engineFrame.cost.cpuMs / rawCost->cpuMs);
            }
        }
        if (rawBunnies) {
            raw = rawFrames.summary();
            printRaw(options, mode, *raw);
        }
        printEngine(options, mode, "one atlas", engineFrames.summary(), raw);
    }

    if (!options.atlasOnly) {
        EngineBunnies bunnies(*engine, options, makeTextures(options.textures, false));
        Frames frames;
        for (int f = 0; f < options.warmUpFrames + options.frames; ++f) {
            const EngineFrame frame = bunnies.frame();
            if (f >= options.warmUpFrames)
                frames.add(frame);
        }
        printEngine(options, mode, "textures interleaved", frames.summary(), raw);
    }

    if (raw) {
        std::printf("bunnymark: sprites=%d rounds=%d raw_ns=%.1f raw_ms=%.3f wall_ratio=%.3f cpu_ratio=%.3f "
                    "(paired rounds, one atlas; cpu_ratio is the goal's figure)\n",
            options.sprites, options.frames, raw->cpuMs * 1e6 / options.sprites, raw->wallMs, median(wallRatios),
            median(cpuRatios));
    }
    engine->dispose();
    return 0;
}
