#include "toolkit/system/DeviceCapabilities.h"

#include <cmath>

#include "runtime/Ecma.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Capabilities.h"

namespace toolkit::system {

namespace {

double pixelWidth(const runtime::display::Stage& stage)
{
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
    static int32_t value = runtime::ecma::toInt32(runtime::system::Capabilities::screenDPI());
    return value;
}

bool DeviceCapabilities::isTablet(const runtime::display::Stage& stage)
{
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
