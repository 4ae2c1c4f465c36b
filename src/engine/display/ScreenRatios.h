#pragma once

#include <limits>

namespace engine::display {

// The screen ratios (native stage size / design size 640 x 960) that the design-unit
// accessors mx, my, mwidth and mheight read. The start-up code measures and writes them;
// until then they are not a number.
struct ScreenRatios {
    static inline double RationScreenWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double RationScreenHeight = std::numeric_limits<double>::quiet_NaN();
};

}
