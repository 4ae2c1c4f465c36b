#pragma once

// The entry and home pages' golden pictures: the whole stage as drawn now, at half size
// (320 x 480), against tests/<folder>/<name>.png (tests/lumo/golden/entry/ unless given).

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "support/GoldenImage.h"

namespace entry_test {

inline std::string compareStageAtHalfSize(engine::core::Engine& engine, const std::string& name,
    const std::string& folder = "lumo/golden/entry")
{
    engine.render();
    runtime::display::BitmapData whole(640, 960, true, 0);
    engine.context()->drawToBitmapData(whole);
    return testing_support::compareHalfSizeWithGolden(whole, folder, name);
}

// How far a bar's fill reaches from the bar's left, as a share of its width, read off the stage
// as drawn: along a line `depth` of the way down the bar, the last pixel `isFill` takes for the
// fill's colour (a decoration laid over the middle does not shorten it).
inline double visibleFill(engine::core::Engine& engine, engine::display::DisplayObject& bar,
    const std::function<bool(uint32_t)>& isFill, double depth = 0.8)
{
    engine.render();
    runtime::display::BitmapData whole(640, 960, true, 0);
    engine.context()->drawToBitmapData(whole);
    auto r = bar.getBounds(engine.stage().get());
    int y = static_cast<int>(r.y + r.height * depth);
    int left = std::max(0, static_cast<int>(r.x)), right = std::min(640, static_cast<int>(r.x + r.width));
    if (right <= left || y < 0 || y >= 960)
        return -1;
    int reach = 0;
    for (int x = left; x < right; ++x) {
        if (isFill(whole.getPixel32(x, y)))
            reach = x - left + 1;
    }
    return static_cast<double>(reach) / (right - left);
}

}

