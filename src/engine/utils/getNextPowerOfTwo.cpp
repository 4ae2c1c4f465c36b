/*
 * Rounds a size up to a power of two by doubling from 1, so 5 gives 8 through 1, 2, 4, 8.
 */
#include "engine/utils/getNextPowerOfTwo.h"

#include "runtime/Errors.h"

namespace engine::utils {

int32_t getNextPowerOfTwo(int32_t number)
{
    // A power of two has one bit set: 8 & 7 is 0, while 6 & 5 is 4.
    if (number > 0 && (number & (number - 1)) == 0)
        return number;
    // Without this limit the doubling below would overflow 32 bits before it reached the number.
    if (number > (1 << 30))
        throw runtime::RangeError("Size too large for a power of two: " + std::to_string(number));
    int32_t result = 1;
    while (result < number)
        result *= 2;
    return result;
}

}
