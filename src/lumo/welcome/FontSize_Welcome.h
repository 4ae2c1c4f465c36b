#pragma once

#include <cstdint>

namespace lumo::welcome {

// Font sizes of the start-up stage in stage pixels, fixed at their first read.
class FontSize_Welcome {
public:
    static int32_t LITTLE_SMALL();
    static int32_t NORMAL();
    static int32_t H2();
    static int32_t H1();
    static double Reverse72();
    static double numberDesignDPITransPC(double n);
    static int32_t getFontSizeFromPC(int32_t size);
    static void reset();

private:
    static inline int32_t _LITTLE_SMALL = -1;
    static inline int32_t _H3 = -1;
    static inline int32_t _H2 = -1;
    static inline int32_t _H1 = -1;
    static inline double _Reverse72 = -1;
};

}
