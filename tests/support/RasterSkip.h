#pragma once

#include <cstdint>
#include <functional>

namespace testing_support {

// Headless runs of the whole client rasterise one frame in this many: what fails only when
// drawn still shows, and the others walk, batch and check the stage without the software
// renderer's work, nearly all of a headless frame's cost. A picture compared is drawn afresh
// (Engine::render) whatever the frames before it did.
constexpr uint64_t kRasterEvery = 8;

// While it lives, draws aimed at the back buffer are rasterised only if `raster`.
struct RasterOnlyIf {
    explicit RasterOnlyIf(bool raster);
    ~RasterOnlyIf();
    RasterOnlyIf(const RasterOnlyIf&) = delete;
    RasterOnlyIf& operator=(const RasterOnlyIf&) = delete;
};

// advanceUntil (ManualLoop.h) with one turn in kRasterEvery rasterising its frames.
bool advanceRasteringSome(const std::function<bool()>& done, double stepMs, double realMs);

}
