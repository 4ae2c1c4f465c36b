/*
 * Drives tests by game time instead of wall time. holdTimeForTransfers() installs a gate on the
 * main loop, advanceUntil() steps the clock behind that gate, and rasterSomeFrames() replaces the
 * frame handler so that only some frames draw their pixels.
 */
#include "support/ManualLoop.h"
#include "support/RasterSkip.h"

#include <chrono>

#include "FixtureServer.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/GpuDevice.h"
#include "runtime/net/URLLoader.h"

#ifndef LUMO_SOURCE_DIR
#define LUMO_SOURCE_DIR "."
#endif
#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace testing_support {

void holdTimeForTransfers()
{
    // With two transfers in flight and one request held by a server, 2 <= 1 is false and time
    // stands still; once the other finishes, 1 <= 1 lets it move. Passing the limit records a
    // failure without ending the test.
    runtime::MainLoop::instance().setManualGate(
        [] { return runtime::net::URLLoader::transfersInFlight() <= fixture::FixtureServer::heldRequests(); },
        TRANSFER_LIMIT_MS, [] {
            ADD_FAILURE() << "a transfer was still in flight after " << TRANSFER_LIMIT_MS / 1000
                          << " s of wall time; game time was held for it until then";
        });
}

bool advanceUntil(const std::function<bool()>& done, double stepMs, double realMs)
{
    auto& loop = runtime::MainLoop::instance();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(realMs);
    while (true) {
        // Settling and asking come before the first step, so a condition that already holds costs
        // no game time. The deadline is checked after done(), so a late success still counts.
        loop.settle();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        loop.advance(stepMs);
    }
}

RasterOnlyIf::RasterOnlyIf(bool raster)
    : mOuterSkipped(runtime::gpu::GpuDevice::skipBackBufferRaster)
{
    // An outer skip wins: a nested scope can turn rasterising off but never on again. The
    // destructor puts back the value found on entry.
    runtime::gpu::GpuDevice::skipBackBufferRaster = mOuterSkipped || !raster;
}

RasterOnlyIf::~RasterOnlyIf() { runtime::gpu::GpuDevice::skipBackBufferRaster = mOuterSkipped; }

void rasterSomeFrames(const runtime::Ref<runtime::display::Stage>& stage)
{
    // The stage's own handler, with the choice around it; the stage clears it when it goes.
    runtime::WeakRef<runtime::display::Stage> weak = stage;
    // The weak reference keeps the handler from holding the stage alive. The counter lives in the
    // lambda and is raised first, so the first frame drawn is number kRasterEvery; the others
    // still run enterFrame().
    runtime::MainLoop::instance().setFrameHandler([weak, frame = uint64_t(0)]() mutable {
        RasterOnlyIf raster(++frame % kRasterEvery == 0);
        if (auto s = weak.lock())
            s->enterFrame();
    });
}

std::string sourcePath(const std::string& relative) { return std::string(LUMO_SOURCE_DIR) + "/" + relative; }

std::string respackPath(const std::string& relative) { return std::string(LUMO_RESPACK_DIR) + "/" + relative; }

}
