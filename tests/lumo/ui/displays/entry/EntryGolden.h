#pragma once

// The entry and home pages' golden pictures: the whole stage as drawn now, at half size
// (320 x 480), against tests/lumo/golden/entry/<name>.png.

#include <string>

#include "engine/core/Engine.h"
#include "runtime/display/BitmapData.h"
#include "runtime/geom/Matrix.h"
#include "runtime/gpu/GpuContext.h"
#include "support/GoldenImage.h"

namespace entry_test {

inline std::string compareStageAtHalfSize(engine::core::Engine& engine, const std::string& name)
{
    engine.render();
    runtime::display::BitmapData whole(640, 960, true, 0);
    engine.context()->drawToBitmapData(whole);
    runtime::display::BitmapData half(320, 480, true, 0);
    runtime::geom::Matrix scale;
    scale.scale(0.5, 0.5);
    half.draw(whole, &scale, nullptr, {}, nullptr, true);
    return testing_support::compareWithGolden(half, "lumo/golden/entry/" + name + ".png", 4);
}

}
