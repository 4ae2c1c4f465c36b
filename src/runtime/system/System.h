#pragma once

#include <cstdint>

namespace runtime::system {

class System {
public:
    // Bytes of memory in use by the process (its resident set).
    static uint32_t totalMemory();
    static double totalMemoryNumber();
    static double privateMemory();
    // Garbage collection does not apply to this runtime; kept for callers that ask for it.
    static void gc() {}
};

}
