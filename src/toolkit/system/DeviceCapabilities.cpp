/*
 * Converts a stage's pixel size to inches through the screen density and sorts devices into
 * tablets and phones. Both pixel helpers prefer an override to the stage's own size, and the inch
 * methods and isTablet all divide by the one stored dpi value.
 */
#include "toolkit/system/DeviceCapabilities.h"

#include <cmath>
#include <limits>

#include "runtime/Ecma.h"
#include "runtime/Singletons.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Capabilities.h"

namespace toolkit::system {

namespace {

double pixelWidth(const runtime::display::Stage& stage)
{
    // NaN marks the override as not set.
    double w = DeviceCapabilities::screenPixelWidth;
    return std::isnan(w) ? static_cast<double>(stage.fullScreenWidth()) : w;
}

double pixelHeight(const runtime::display::Stage& stage)
{
    double h = DeviceCapabilities::screenPixelHeight;
    return std::isnan(h) ? static_cast<double>(stage.fullScreenHeight()) : h;
}

}

int32_t& DeviceCapabilities::dpi()
{
    // The lambda runs on the first call only, so the platform is read and the reset registered
    // once. Returning a reference lets callers replace the density for later calculations.
    static int32_t& value = [] () -> int32_t& {
        static int32_t dpi = 0;
        auto readPlatform = [] { dpi = runtime::ecma::toInt32(runtime::system::Capabilities::screenDPI()); };
        readPlatform();
        // Each test case starts from the platform's value and the default overrides.
        runtime::registerSingletonReset([readPlatform] {
            readPlatform();
            tabletScreenMinimumInches = 5;
            screenPixelWidth = std::numeric_limits<double>::quiet_NaN();
            screenPixelHeight = std::numeric_limits<double>::quiet_NaN();
        });
        return dpi;
    }();
    return value;
}

bool DeviceCapabilities::isTablet(const runtime::display::Stage& stage)
{
    // Only the longer side counts: 2048 by 1536 pixels at 264 dpi is about 7.8 inches, a tablet at
    // a minimum of 5.
    return runtime::ecma::mathMax(pixelWidth(stage), pixelHeight(stage)) / dpi() >= tabletScreenMinimumInches;
}

bool DeviceCapabilities::isPhone(const runtime::display::Stage& stage)
{
    return !isTablet(stage);
}

double DeviceCapabilities::screenInchesX(const runtime::display::Stage& stage)
{
    return pixelWidth(stage) / dpi();
}

double DeviceCapabilities::screenInchesY(const runtime::display::Stage& stage)
{
    return pixelHeight(stage) / dpi();
}

}
