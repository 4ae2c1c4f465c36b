/*
 * Computes the start-up stage's scale factors and finds its storage files and update address. The
 * values are static and shared: StageWidth and StageHeight must be set before
 * refreshRatioScreen(), and RatioDPI before the first scaleDPI(). Until then the ratios are NaN,
 * which spreads through whatever is calculated from them.
 */
#include "lumo/welcome/Constants_Welcome.h"

#include <cmath>

#include "engine/display/ScreenRatios.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Ecma.h"
#include "runtime/Singletons.h"
#include "runtime/filesystem/File.h"
#include "toplevel/RequestConfig.h"

namespace lumo::welcome {

void Constants_Welcome::refreshRatioScreen()
{
    // The cast keeps the fraction: a 960 x 1920 stage gives 960 / 640 = 1.5 and 1920 / 960 = 2, so
    // the maximum is 2 and the minimum, which uiScale() returns, is 1.5.
    RationScreenWidth = double(StageWidth) / DESIGN_STAGE_WIDTH;
    RationScreenHeight = double(StageHeight) / DESIGN_STAGE_HEIGHT;
    RationScreenMax = std::max(RationScreenHeight, RationScreenWidth);
    RationScreenMin = std::min(RationScreenHeight, RationScreenWidth);
    engine::display::ScreenRatios::RationScreenWidth = RationScreenWidth;
    engine::display::ScreenRatios::RationScreenHeight = RationScreenHeight;
}

double Constants_Welcome::scaleDPI()
{
    // -1 marks a value not computed yet. The first result is kept, so a later change of RatioDPI
    // has no effect until reset().
    if (_scaleDPI == -1)
        _scaleDPI = 1 / RatioDPI;
    return _scaleDPI;
}

double Constants_Welcome::uiscaleWidthDPITransfer()
{
    if (_uiscaleWidthDPITransfer != 0 && !std::isnan(_uiscaleWidthDPITransfer))
        _uiscaleWidthDPITransfer = scaleDPI() * RationScreenMin;
    return _uiscaleWidthDPITransfer;
}

std::string Constants_Welcome::Config_WebServer()
{
    // The channel without an entrance configuration reads its updates from a fixed folder of
    // the entrance host.
    if (platforms::PlatformConstants::platformFlag == -1)
        return RequestConfig::entranceOrigin() + "/update/qefiles/";
    return RequestConfig::staticUrl;
}

runtime::Ref<runtime::filesystem::File> Constants_Welcome::storageDir()
{
    return runtime::filesystem::File::applicationStorageDirectory();
}

runtime::Ref<runtime::filesystem::File> Constants_Welcome::getSafeFile(const std::string& path)
{
    auto file = storageDir()->resolvePath(std::string(RESOURCES_PATH) + path);
    return file->exists() ? file : nullptr;
}

void Constants_Welcome::reset()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    DeviceDPI = 326;
    RatioDPI = RatioDPIPC = nan;
    StageWidth = StageHeight = MainBoardHeight = 0;
    RationScreenWidth = RationScreenHeight = RationScreenMax = RationScreenMin = nan;
    // Back to -1, not NaN, since scaleDPI() computes anew only when it finds -1.
    _scaleDPI = _uiscaleWidthDPITransfer = -1;
}

}

namespace {
RUNTIME_SINGLETON_RESET([] { lumo::welcome::Constants_Welcome::reset(); });
}
