#pragma once

#include <cstdint>

namespace platforms {

// The build's channel switch, written once by the document class before any game code runs.
class PlatformConstants {
public:
    // The game's own account platform; selects the socket transport.
    static constexpr int32_t PLATFORM_RQ = -1;

    static inline int32_t platformFlag = 0;
};

}
