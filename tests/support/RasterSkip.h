#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace runtime::display {
class Stage;
}

namespace testing_support {

// Headless runs of the whole client rasterise one frame in this many: what fails only when
// drawn still shows, and the others walk, batch and check the stage without the software
// renderer's work, nearly all of a headless frame's cost. A picture compared is drawn afresh
// (Engine::render) whatever the frames before it did.
constexpr uint64_t kRasterEvery = 32;

// While it lives, draws aimed at the back buffer are rasterised only if `raster` (and only
// if the scope around it rasterises); the scope's choice comes back when it ends.
struct RasterOnlyIf {
    explicit RasterOnlyIf(bool raster);
    ~RasterOnlyIf();
    RasterOnlyIf(const RasterOnlyIf&) = delete;
    RasterOnlyIf& operator=(const RasterOnlyIf&) = delete;

private:
    bool mOuterSkipped;
};

// From now until `stage` goes, the loop's frames on it rasterise one in kRasterEvery, however
// a test moves time (waits, frames, advance). Draws outside a frame (a test's Engine::render
// before it reads pixels) always rasterise.
void rasterSomeFrames(const runtime::Ref<runtime::display::Stage>& stage);

}
