#pragma once

#include <cstdint>

namespace lumo::ui::fonts {

// Font sizes of the design, in 72-dpi desktop points, as pixels on this screen:
// size x 326 / 72 x uiScale, truncated. The named sizes are fixed at their first read.
class FontSize {
public:
    FontSize() = delete;

    static int32_t H1();
    static int32_t H2();
    static int32_t NORMAL();
    static int32_t LITTLE_SMALL();
    static int32_t LITTLE_SMALL_2();

    static int32_t getFontSizeFromPC(int32_t size);
    static double numberDesignDPITransPC(double x);
    static double Reverse72();

    // Forgets the named sizes (tests; the game fixes them once per run).
    static void resetForTests();

private:
    static inline int32_t _H1 = -1;
    static inline int32_t _H2 = -1;
    static inline int32_t _H3 = -1;
    static inline int32_t _LITTLE_SMALL = -1;
    static inline int32_t _LITTLE_SMALL_2 = -1;
    static inline double _Reverse72 = -1;
};

}
