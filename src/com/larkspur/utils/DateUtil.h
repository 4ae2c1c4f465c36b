#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Date.h"
#include "runtime/Value.h"

namespace com::larkspur::utils {

// Date texts by letter tokens and printf-like "%.<width>d" placeholders.
class DateUtil {
public:
    DateUtil();
    static DateUtil& instance();

    // `date` in local time. Tokens, each
    // replaced at its first occurrence only, long form before short: YYYY/YY, MM/M, DD/D,
    // HH/H, NN/N (minutes), SS/S, ZZZ/Z (milliseconds), WWW (week-day name).
    static std::string formatDateTime(const runtime::Date& date, std::string format);
    // Fills placeholders from `args` in order; a falsy (or missing) argument ends the filling.
    static std::string format(std::string format, const std::vector<runtime::Value>& args);
    // Fills the first placeholder; only the conversion "d" is supported, anything else
    // returns the text unchanged.
    static std::string formatOne(const std::string& format, double value);
    static std::string getZero(uint32_t num);
    // "星期天" for 0 through "星期六" for 6; empty above 6.
    static std::string getWeekName(uint32_t week);
};

}
