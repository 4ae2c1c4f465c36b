#pragma once

#include <cstdint>

namespace engine::utils {

// The smallest power of two that is at least `number` (1 for anything below 2). Sizes above
// 2^30 have no 32-bit power of two and raise a RangeError instead of looping.
int32_t getNextPowerOfTwo(int32_t number);

}
