/*
 * Converts design points to whole pixels as points * 326 / 72 * uiScale and keeps each named size
 * after its first use. At scale 1, NORMAL is 6 * 326 / 72 = 27.17, cut to 27.
 */
#include "lumo/ui/fonts/FontSize.h"

#include "lumo/common/Constants.h"
#include "runtime/Ecma.h"

namespace lumo::ui::fonts {

namespace {

int32_t cached(int32_t& field, int32_t points)
{
    // -1 means not worked out yet; a later change of uiScale does not alter a size already kept.
    if (field == -1)
        field = FontSize::getFontSizeFromPC(points);
    return field;
}

}

int32_t FontSize::H1() { return cached(_H1, 10); }
int32_t FontSize::H2() { return cached(_H2, 8); }
int32_t FontSize::NORMAL() { return cached(_H3, 6); }
int32_t FontSize::LITTLE_SMALL() { return cached(_LITTLE_SMALL, 5); }
int32_t FontSize::LITTLE_SMALL_2() { return cached(_LITTLE_SMALL_2, 3); }

double FontSize::Reverse72()
{
    if (_Reverse72 == -1)
        _Reverse72 = 1.0 / 72;
    return _Reverse72;
}

double FontSize::numberDesignDPITransPC(double x) { return x * 326 * Reverse72(); }

int32_t FontSize::getFontSizeFromPC(int32_t size)
{
    double v = numberDesignDPITransPC(static_cast<double>(size));
    v = v * lumo::common::Constants::uiScale();
    return runtime::ecma::toInt32(v);
}

void FontSize::resetForTests()
{
    _H1 = _H2 = _H3 = _LITTLE_SMALL = _LITTLE_SMALL_2 = -1;
}

}
