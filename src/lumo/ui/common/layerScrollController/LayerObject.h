#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::ui::common::layerScrollController {

// One piece of an element in a layer, with its bounds in the container's content as they were
// when it was pushed.
struct LayerObject {
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    int32_t elementFlag = 0;
    int32_t elementIndex = 0;
    std::string layerName;
    runtime::Ref<engine::display::DisplayObject> displayObject;
    double left = NaN;
    double right = NaN;
    double bottom = NaN;
    double top = NaN;

    // Takes the piece off its parent and disposes it.
    void dispose();
};

}
