#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The script's number conversions, so results match the original system exactly.
namespace runtime::ecma {

// NaN and infinities become 0; other values wrap modulo 2^32.
int32_t toInt32(double d);
uint32_t toUint32(double d);
// Whitespace-trimmed text as a number: "" is 0, hex "0x" allowed, anything else NaN.
double toNumber(std::string_view text);
// Shortest round-trip text: 1e+21, 0.1, -0 as "0", NaN, Infinity.
std::string numberToString(double d);
// Halves round toward +infinity; NaN stays NaN.
double mathRound(double d);
// NaN if either is NaN.
double mathMin(double a, double b);
double mathMax(double a, double b);
// Longest numeric prefix after leading whitespace, else NaN.
double parseFloat(std::string_view text);
// Radix 0 means 10, or 16 with a "0x" prefix; NaN when no digit is read.
double parseInt(std::string_view text, int radix = 0);
bool isNaN(double d);
// The script's truthiness of a number.
inline bool numberToBoolean(double d) { return !(d == 0 || d != d); }

}
