/*
 * Converts between text and numbers and wraps doubles to 32-bit integers by the script's rules.
 * toNumber and parseFloat share decimalPrefix, which measures the literal, and parseDecimal, which
 * reads it; the first demands that the literal fill the trimmed text, the second ignores what
 * follows. parseInt and the hexadecimal branch of toNumber work digit by digit through digitValue.
 * Bad text yields NaN, not an exception.
 */
#include "runtime/Ecma.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace runtime::ecma {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    // 99 is above any radix up to 36, so callers reject other characters with the same comparison
    // that rejects digits too large for the radix.
    return 99;
}

// Length of the longest prefix of s that is a decimal literal (sign, digits, point, exponent).
size_t decimalPrefix(std::string_view s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    if (s.substr(i, 8) == "Infinity")
        return i + 8;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i, ++digits;
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, while "." and "-" give
    // 0.
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        size_t expDigits = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j, ++expDigits;
        // An exponent counts only when it has digits. "1e" gives length 1, so parseFloat reads 1
        // while toNumber finds text left over and returns NaN.
        if (expDigits)
            i = j;
    }
    return i;
}

// Expects a non-empty literal already measured by decimalPrefix.
double parseDecimal(std::string_view s)
{
    bool negative = !s.empty() && s[0] == '-';
    std::string_view body = s;
    if (!body.empty() && (body[0] == '+' || body[0] == '-'))
        body.remove_prefix(1);
    if (body == "Infinity")
        return negative ? -INFINITY : INFINITY;
    // strtod needs a terminating null, which a string_view does not promise, so the text is
    // copied.
    std::string text(s[0] == '+' ? s.substr(1) : s);
    return std::strtod(text.c_str(), nullptr);
}

}

bool isNaN(double d) { return std::isnan(d); }

int32_t toInt32(double d) { return static_cast<int32_t>(toUint32(d)); }

uint32_t toUint32(double d)
{
    if (!std::isfinite(d))
        return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its input, so -1 stays -1 and becomes 4294967295 here; toInt32 turns
    // that back into -1. Wrapping comes before the cast because casting an out-of-range double is
    // undefined.
    if (m < 0)
        m += 4294967296.0;
    return static_cast<uint32_t>(m);
}

double toNumber(std::string_view text)
{
    std::string_view s = trim(text);
    if (s.empty())
        return 0;
    // A bare "0x" fails the size test and then ends as NaN, since only its "0" is a decimal
    // literal.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double v = 0;
        for (char c : s.substr(2)) {
            int d = digitValue(c);
            if (d >= 16)
                return NAN;
            v = v * 16 + d;
        }
        return v;
    }
    size_t n = decimalPrefix(s);
    if (n == 0 || n != s.size())
        return NAN;
    return parseDecimal(s);
}

std::string numberToString(double d)
{
    if (std::isnan(d))
        return "NaN";
    if (d == 0)
        return "0";
    if (std::isinf(d))
        return d < 0 ? "-Infinity" : "Infinity";

    // Shortest digits that round-trip, then laid out by the script's rules.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    size_t e = sci.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i) {
        if (sci[i] != '.')
            digits += sci[i];
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = std::atoi(sci.c_str() + e + 1);
    int k = static_cast<int>(digits.size());
    // n is where the decimal point falls, counted from the first digit. 123.456 has digits 123456
    // and n = 3; 1500 has digits 15 and n = 4, so two zeros are appended.
    int n = exponent + 1;

    std::string out = d < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, static_cast<size_t>(n));
        out += '.';
        out += digits.substr(static_cast<size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += (n - 1 >= 0) ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

double mathRound(double d)
{
    if (!std::isfinite(d))
        return d;
    double f = std::floor(d);
    // Comparing the fraction avoids the rounding error of adding 0.5 first, which would lift
    // 0.49999999999999994 to 1. -2.5 floors to -3 and goes up to -2.
    return (d - f >= 0.5) ? f + 1 : f;
}

double mathMin(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return NAN;
    return a < b ? a : b;
}

double mathMax(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return NAN;
    return a > b ? a : b;
}

double parseFloat(std::string_view text)
{
    std::string_view s = text;
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    size_t n = decimalPrefix(s);
    if (n == 0)
        return NAN;
    return parseDecimal(s.substr(0, n));
}

double parseInt(std::string_view text, int radix)
{
    std::string_view s = text;
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // The sign is already gone, so "-0x10" gives -16.
    if ((radix == 0 || radix == 16) && s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        radix = 16;
    }
    if (radix == 0)
        radix = 10;
    if (radix < 2 || radix > 36)
        return NAN;
    double v = 0;
    size_t used = 0;
    for (char c : s) {
        int d = digitValue(c);
        if (d >= radix)
            break;
        v = v * radix + d;
        ++used;
    }
    // Counting digits tells "0", which is 0, from text without any digit.
    if (used == 0)
        return NAN;
    return negative ? -v : v;
}

}
