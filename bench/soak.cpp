// Headless soak: the game's demonstration page on the real clock for a number of minutes,
// paced as the game paces itself. Prints the frames per second and the resident memory of
// every interval, then a summary line. The game should hold 60 frames per second with memory
// flat within a few percent.
//
//   bench_soak [--minutes M] [--interval-seconds S]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/DemoPage.h"
#include "engine/core/Engine.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/display/Host.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Heap.h"

namespace {

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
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
    engine->dispose();
    engine = nullptr;
    stage = nullptr;
    host.close();
    return 0;
}
