// Headless soak: the game's demonstration page on the real clock for a number of minutes,
// paced as the game paces itself. Prints the frames per second and the resident memory of
// every interval, then a summary line. The game should hold 60 frames per second with memory
// flat within a few percent.
//
// Then it measures the process's CPU per frame (renderer threads included) over F frames with
// the page standing still, and over F frames with its list scrolling a few pixels a frame: a
// still page should cost at most a tenth of a moving one.
//
//   bench_soak [--minutes M] [--interval-seconds S] [--cpu-frames F]
//
// The last line printed is
//   soak_cpu: frames=F still_us/frame=A scrolling_us/frame=B still/scrolling=C

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ctime>
#include <string>
#include <unistd.h>

#include "app/DemoPage.h"
#include "engine/core/Engine.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/display/Host.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Heap.h"
#include "toolkit/controls/List.h"

namespace {

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double cpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

toolkit::controls::List* findList(engine::display::DisplayObject& object)
{
    if (auto* list = dynamic_cast<toolkit::controls::List*>(&object))
        return list;
    if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object))
        for (int32_t i = 0; i < container->numChildren(); ++i)
            if (auto* found = findList(*container->getChildAt(i)))
                return found;
    return nullptr;
}

// CPU microseconds per frame over `frames` frames, each first given `step`.
template <class Step>
double cpuPerFrame(runtime::MainLoop& loop, int frames, Step step)
{
    const double before = cpuSeconds();
    for (int i = 0; i < frames; ++i) {
        step(i);
        loop.runFrames(1);
    }
    return (cpuSeconds() - before) * 1e6 / frames;
}

double option(int argc, char** argv, const char* name, double fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atof(argv[i + 1]);
    return fallback;
}

}

int main(int argc, char** argv)
{
    const double minutes = option(argc, argv, "--minutes", 10);
    const double interval = option(argc, argv, "--interval-seconds", 60);
    runtime::system::keepHeap();
    runtime::setTraceSink([](std::string_view) {});

    using namespace runtime;
    auto& host = display::Host::instance();
    display::HostOptions hostOptions;
    auto stage = host.open(hostOptions);
    auto engine = make<engine::core::Engine>(engine::core::RootClass::of<DemoPage>("DemoPage"), stage);
    engine->start();

    using Clock = std::chrono::steady_clock;
    auto& loop = MainLoop::instance();
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(minutes * 60));
    auto intervalStart = start;
    long frames = 0, firstRss = 0, lastRss = 0;
    double lowestFps = 1e9;
    for (int n = 1; Clock::now() < end && engine->fatalError().empty();) {
        loop.runFrames(1);
        ++frames;
        const auto now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - intervalStart).count();
        if (seconds >= interval) {
            const double fps = frames / seconds;
            lastRss = residentKb();
            if (!firstRss)
                firstRss = lastRss;
            lowestFps = std::min(lowestFps, fps);
            std::printf("interval %d: fps=%.1f rss_kb=%ld\n", n++, fps, lastRss);
            std::fflush(stdout);
            frames = 0;
            intervalStart = now;
        }
    }
    if (!engine->fatalError().empty()) {
        std::fprintf(stderr, "soak: %s\n", engine->fatalError().c_str());
        return 1;
    }
    const double growth = firstRss ? 100.0 * (lastRss - firstRss) / firstRss : 0;
    std::printf("soak: minutes=%g fps_lowest=%.1f rss_first_kb=%ld rss_last_kb=%ld rss_growth_pct=%.1f\n", minutes,
        firstRss ? lowestFps : 0.0, firstRss, lastRss, growth);

    const int cpuFrames = std::max(1, static_cast<int>(option(argc, argv, "--cpu-frames", 600)));
    auto* list = engine->root() ? findList(*engine->root()) : nullptr;
    if (!list) {
        std::fprintf(stderr, "soak: the page has no list to scroll\n");
        return 1;
    }
    // Settle first: what the soak left moving (a scroll's last frames, the statistics) ends.
    cpuPerFrame(loop, 120, [](int) {});
    const double still = cpuPerFrame(loop, cpuFrames, [](int) {});
    const double range = std::max(1.0, list->maxVerticalScrollPosition());
    const double scrolling = cpuPerFrame(loop, cpuFrames, [&](int i) {
        const double offset = std::fmod(i * 3.0, 2 * range);
        list->setVerticalScrollPosition(offset < range ? offset : 2 * range - offset);
    });
    std::printf("soak_cpu: frames=%d still_us/frame=%.0f scrolling_us/frame=%.0f still/scrolling=%.3f\n", cpuFrames,
        still, scrolling, scrolling > 0 ? still / scrolling : 0.0);
    engine->dispose();
    engine = nullptr;
    stage = nullptr;
    host.close();
    return 0;
}
