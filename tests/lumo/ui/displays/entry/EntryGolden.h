#pragma once

// The entry and home pages' golden pictures: the whole stage as drawn now, at half size
// (320 x 480), against tests/<folder>/<name>.png (tests/lumo/golden/entry/ unless given).

#include <string>

#include "engine/core/Engine.h"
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

}
