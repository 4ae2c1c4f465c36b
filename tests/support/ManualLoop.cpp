#include "support/ManualLoop.h"
#include "support/RasterSkip.h"

#include <chrono>

#include "runtime/gpu/GpuDevice.h"

#ifndef LUMO_SOURCE_DIR
#define LUMO_SOURCE_DIR "."
#endif
#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace testing_support {

namespace {

bool advance(const std::function<bool()>& done, double stepMs, double realMs, uint64_t rasterEvery)
{
    auto& loop = runtime::MainLoop::instance();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(realMs);
    for (uint64_t turn = 1;; ++turn) {
        loop.settle();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        RasterOnlyIf raster(rasterEvery <= 1 || turn % rasterEvery == 0);
        loop.advance(stepMs);
    }
}

}

bool advanceUntil(const std::function<bool()>& done, double stepMs, double realMs)
{
    return advance(done, stepMs, realMs, 1);
}

bool advanceRasteringSome(const std::function<bool()>& done, double stepMs, double realMs)
{
    return advance(done, stepMs, realMs, kRasterEvery);
}

RasterOnlyIf::RasterOnlyIf(bool raster) { runtime::gpu::GpuDevice::skipBackBufferRaster = !raster; }

RasterOnlyIf::~RasterOnlyIf() { runtime::gpu::GpuDevice::skipBackBufferRaster = false; }

std::string sourcePath(const std::string& relative) { return std::string(LUMO_SOURCE_DIR) + "/" + relative; }

std::string respackPath(const std::string& relative) { return std::string(LUMO_RESPACK_DIR) + "/" + relative; }

}
