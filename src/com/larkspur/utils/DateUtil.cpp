/*
 * Turns a date into text by swapping letter tokens for zero-padded numbers, and fills printf-like
 * placeholders from a list of values. Both paths end in formatOne, which does the padding:
 * formatDateTime reaches it through replacePair and replaceFirst, while format calls it in a loop.
 * The text work is static and keeps no state; only the construction guard sCreated is shared.
 */
#include "com/larkspur/utils/DateUtil.h"

#include <memory>

#include "runtime/Ecma.h"
#include "runtime/Errors.h"

namespace com::larkspur::utils {

namespace {

bool sCreated = false;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Replaces the first occurrence of `token` with `value` formatted by `pattern`.
bool replaceFirst(std::string& text, const std::string& token, const std::string& pattern, double value)
{
    size_t at = text.find(token);
    if (at == std::string::npos)
        return false;
    text.replace(at, token.size(), DateUtil::formatOne(pattern, value));
    return true;
}

void replacePair(std::string& text, const char* longToken, const char* longPattern, const char* shortToken,
    const char* shortPattern, double value)
{
    // The short token is tried only when the long one is absent; otherwise "MM" would be seen as
    // "M" and leave a stray letter behind.
    if (!replaceFirst(text, longToken, longPattern, value))
        replaceFirst(text, shortToken, shortPattern, value);
}

}

DateUtil::DateUtil()
{
    // The flag is never reset, so one construction per process succeeds, whether direct or through
    // instance().
    if (sCreated)
        throw runtime::Error("单例错误！(DateUtil)");
    sCreated = true;
}

DateUtil& DateUtil::instance()
{
    static std::unique_ptr<DateUtil> inst(new DateUtil());
    return *inst;
}

std::string DateUtil::formatOne(const std::string& format, double value)
{
    size_t p = format.find('%');
    if (p == std::string::npos)
        return format;
    size_t i = p + 1;
    if (i < format.size() && format[i] == '.')
        ++i;
    size_t digitsStart = i;
    while (i < format.size() && isDigit(format[i]))
        ++i;
    if (i >= format.size() || format[i] != 'd')
        return format;
    // The width saturates at 1 << 20, which keeps a long digit run from overflowing or asking for
    // huge padding. "%.3d" with 7 gives "007".
    size_t width = 0;
    for (size_t k = digitsStart; k < i; ++k)
        width = std::min<size_t>(width * 10 + static_cast<size_t>(format[k] - '0'), 1 << 20);
    std::string number = runtime::ecma::numberToString(value);
    if (number.size() < width)
        number.insert(0, width - number.size(), '0');
    return format.substr(0, p) + number + format.substr(i + 1);
}

std::string DateUtil::format(std::string format, const std::vector<runtime::Value>& args)
{
    // Numbers hold no '%', so filling one placeholder exposes the next: "%d/%d" with 3 and 4
    // becomes "3/%d", then "3/4".
    for (size_t i = 0; i < args.size() && format.find('%') != std::string::npos && args[i].toBoolean(); ++i)
        format = formatOne(format, args[i].toNumber());
    return format;
}

std::string DateUtil::formatDateTime(const runtime::Date& date, std::string format)
{
    // month() counts from 0, hence the + 1 for the printed month.
    const double year = date.fullYear(), month = date.month() + 1, day = date.date(), weekDay = date.day();
    const double hours = date.hours(), minutes = date.minutes(), seconds = date.seconds(), ms = date.milliseconds();
    // "YY" still prints every digit of the year: the padding never cuts.
    replacePair(format, "YYYY", "%.4d", "YY", "%.2d", year);
    replacePair(format, "MM", "%.2d", "M", "%d", month);
    replacePair(format, "DD", "%.2d", "D", "%d", day);
    replacePair(format, "HH", "%.2d", "H", "%d", hours);
    replacePair(format, "NN", "%.2d", "N", "%d", minutes);
    replacePair(format, "SS", "%.2d", "S", "%d", seconds);
    replacePair(format, "ZZZ", "%.3d", "Z", "%d", ms);
    size_t week = format.find("WWW");
    if (week != std::string::npos)
        format.replace(week, 3, getWeekName(runtime::ecma::toUint32(weekDay)));
    return format;
}

std::string DateUtil::getZero(uint32_t num) { return std::string(num, '0'); }

std::string DateUtil::getWeekName(uint32_t week)
{
    static const char* const names[] = { "星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六" };
    return week < 7 ? names[week] : std::string();
}

}
