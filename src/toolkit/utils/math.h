#pragma once

#include <cstdint>

// Limiting and rounding numbers.
namespace toolkit::utils {

// ArgumentError "minimum should be smaller than maximum." when minimum > maximum.
double clamp(double value, double minimum, double maximum);
double roundToPrecision(double number, int32_t precision = 0);
// A nearest of 0 returns the number unchanged in all three.
double roundToNearest(double number, double nearest = 1);
double roundDownToNearest(double number, double nearest = 1);
double roundUpToNearest(double number, double nearest = 1);

}
