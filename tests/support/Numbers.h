#pragma once

// Numbers tests of sizes and layouts compare against; one definition, so files compiled
// together in a unity build share it.

#include <limits>

namespace testing_support {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Inf = std::numeric_limits<double>::infinity();

}
