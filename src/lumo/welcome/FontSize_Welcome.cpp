#include "lumo/welcome/FontSize_Welcome.h"

#include "lumo/welcome/Constants_Welcome.h"
#include "runtime/Ecma.h"
#include "runtime/Singletons.h"

namespace lumo::welcome {

namespace {

int32_t cached(int32_t& slot, int32_t points)
{
    if (slot == -1)
        slot = FontSize_Welcome::getFontSizeFromPC(points);
    return slot;
}

}

int32_t FontSize_Welcome::LITTLE_SMALL() { return cached(_LITTLE_SMALL, 5); }
int32_t FontSize_Welcome::NORMAL() { return cached(_H3, 6); }
int32_t FontSize_Welcome::H2() { return cached(_H2, 8); }
int32_t FontSize_Welcome::H1() { return cached(_H1, 10); }

double FontSize_Welcome::Reverse72()
{
    if (_Reverse72 == -1)
        _Reverse72 = 1.0 / 72;
    return _Reverse72;
}

double FontSize_Welcome::numberDesignDPITransPC(double n)
{
    return n * Constants_Welcome::DEFAULT_DPI * Reverse72();
}

int32_t FontSize_Welcome::getFontSizeFromPC(int32_t size)
{
    return runtime::ecma::toInt32(numberDesignDPITransPC(size) * Constants_Welcome::uiScale());
}

void FontSize_Welcome::reset()
{
    _LITTLE_SMALL = _H3 = _H2 = _H1 = -1;
    _Reverse72 = -1;
}

}

namespace {
RUNTIME_SINGLETON_RESET([] { lumo::welcome::FontSize_Welcome::reset(); });
}
