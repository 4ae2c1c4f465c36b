#pragma once

#include <cstdint>
#include <limits>
#include "runtime/Forward.h"

namespace toolkit::system {

// What the toolkit knows of the screen: its dpi and optional pixel-size overrides. The
// stage passed in is the native one; its full-screen size serves when an override is NaN.
class DeviceCapabilities {
public:
    DeviceCapabilities() = default;

    static inline double tabletScreenMinimumInches = 5;
    static inline double screenPixelWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double screenPixelHeight = std::numeric_limits<double>::quiet_NaN();
    // Read from the platform on first use unless the program sets it first.
    static int32_t& dpi();

    static bool isTablet(const runtime::display::Stage& stage);
    static bool isPhone(const runtime::display::Stage& stage);
    static double screenInchesX(const runtime::display::Stage& stage);
    static double screenInchesY(const runtime::display::Stage& stage);
};

}
