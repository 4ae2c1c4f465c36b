#pragma once

#include <cstdint>

#include "runtime/Ecma.h"

namespace lumo::common {

// Font sizes of the design, in 72-dpi desktop points, as pixels on this screen: size x 326 / 72
// x the stage's interface scale (`Scale`), truncated. The named sizes are fixed at their first
// read. The game and the start-up stage each read their own interface scale.
template <double (*Scale)()>
class DesignFontSizes {
public:
    DesignFontSizes() = delete;

    static int32_t H1() { return cached(_H1, 10); }
    static int32_t H2() { return cached(_H2, 8); }
    static int32_t NORMAL() { return cached(_H3, 6); }
    static int32_t LITTLE_SMALL() { return cached(_LITTLE_SMALL, 5); }

    static double Reverse72()
    {
        if (_Reverse72 == -1)
            _Reverse72 = 1.0 / 72;
        return _Reverse72;
    }
    static double numberDesignDPITransPC(double x) { return x * DESIGN_DPI * Reverse72(); }
    static int32_t getFontSizeFromPC(int32_t size)
    {
        return runtime::ecma::toInt32(numberDesignDPITransPC(static_cast<double>(size)) * Scale());
    }

protected:
    static constexpr int32_t DESIGN_DPI = 326;

    static int32_t cached(int32_t& slot, int32_t points)
    {
        if (slot == -1)
            slot = getFontSizeFromPC(points);
        return slot;
    }
    static void forgetNamedSizes() { _H1 = _H2 = _H3 = _LITTLE_SMALL = -1; }

    static inline int32_t _H1 = -1;
    static inline int32_t _H2 = -1;
    static inline int32_t _H3 = -1;
    static inline int32_t _LITTLE_SMALL = -1;
    static inline double _Reverse72 = -1;
};

}
