/*
 * Turns a count of milliseconds since 1970 into calendar fields and back, and prints it as text. A
 * read adds the zone offset to mTime and splits the sum in fieldsOf; a write takes the fields,
 * replaces some, and rebuilds the time in setFields through makeDay and makeTime. Local writes
 * also pass through localToUtc. Times built from arguments go through timeClip before they are
 * stored, so one NaN field makes the whole date invalid, and the text methods test for that first.
 */
#include "runtime/Date.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace runtime {

namespace {

constexpr double kMsPerDay = 86400000.0;
// Indexed by Fields::day, where 0 is Sunday; the month names are likewise indexed from 0 for
// January.
constexpr const char* kDayNames[] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
constexpr const char* kMonthNames[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

double toInteger(double d) { return std::isnan(d) ? 0 : std::trunc(d); }

double timeClip(double t)
{
    // 8.64e15 ms is 100 million days either side of 1970, the range the ECMAScript standard gives
    // dates.
    if (!std::isfinite(t) || std::fabs(t) > 8.64e15)
        return NAN;
    // Adding 0.0 turns a negative zero into plain zero: -0.5 truncates to -0 and is returned as 0.
    return std::trunc(t) + 0.0;
}

// Days from 1970-01-01 of a proleptic Gregorian date (month 1..12).
double daysFromCivil(double y, double m, double d)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. For 1970-01-01 this gives y = 1969, era 4, yoe 369 and mp 10.
    y -= m <= 2 ? 1 : 0;
    double era = std::floor(y / 400);
    double yoe = y - era * 400;
    double mp = m > 2 ? m - 3 : m + 9;
    // The fraction yields the days before month mp, counted from March: 0, 31, 61, 92 and so on.
    // January has mp 10, so 1 January is day 306.
    double doy = std::floor((153 * mp + 2) / 5) + d - 1;
    double doe = yoe * 365 + std::floor(yoe / 4) - std::floor(yoe / 100) + doy;
    // An era is 400 years, or 146097 days, after which the calendar repeats. For 1970-01-01 the
    // sum is 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// Inverse of daysFromCivil, with the results in y, m (1..12) and d. It takes the same March-based
// steps backwards: day 0 becomes 719468, which is era 4 and day 135080 of that era, and ends as
// 1970, 1, 1.
void civilFromDays(double z, double& y, double& m, double& d)
{
    z += 719468;
    double era = std::floor(z / 146097);
    double doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365, so that the last day of a
    // leap year is not counted into the next one. Day 135080 gives (135080 - 92 + 3 - 0) / 365,
    // floored to 369.
    double yoe = std::floor((doe - std::floor(doe / 1460) + std::floor(doe / 36524) - std::floor(doe / 146096)) / 365);
    y = yoe + era * 400;
    double doy = doe - (365 * yoe + std::floor(yoe / 4) - std::floor(yoe / 100));
    double mp = std::floor((5 * doy + 2) / 153);
    d = doy - std::floor((153 * mp + 2) / 5) + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2)
        y += 1;
}

// Day number of a date whose month counts from 0. Each field is cut to a whole number first, and
// any that is not finite makes the result NaN.
double makeDay(double year, double month, double date)
{
    if (!std::isfinite(year) || !std::isfinite(month) || !std::isfinite(date))
        return NAN;
    year = toInteger(year);
    month = toInteger(month);
    date = toInteger(date);
    // Flooring carries in both directions: month 12 of 2014 becomes month 0 of 2015, and month -1
    // becomes month 11 of 2013.
    double ym = year + std::floor(month / 12);
    double mn = month - std::floor(month / 12) * 12;
    // The date is added as a plain count of days from the first of the month, so it may lie
    // outside the month. Date 0 of March 2014 is 28 February.
    return daysFromCivil(ym, mn + 1, 1) + date - 1;
}

// The parts are summed without range checks, so 25 hours or -1 minutes simply move the result into
// a neighbouring day.
double makeTime(double h, double m, double s, double ms)
{
    if (!std::isfinite(h) || !std::isfinite(m) || !std::isfinite(s) || !std::isfinite(ms))
        return NAN;
    return toInteger(h) * 3600000.0 + toInteger(m) * 60000.0 + toInteger(s) * 1000.0 + toInteger(ms);
}

// Offset of local time from UTC at the UTC instant t, in ms (daylight saving included).
double localOffset(double t)
{
    if (!std::isfinite(t))
        return 0;
    // Flooring instead of truncating keeps instants before 1970 in their own second: -1 ms belongs
    // to second -1, not 0.
    time_t seconds = static_cast<time_t>(std::floor(t / 1000));
    struct tm tm {};
    if (!localtime_r(&seconds, &tm))
        return 0;
    return static_cast<double>(tm.tm_gmtoff) * 1000.0;
}

// The offset depends on the UTC instant, which is what is being sought. The first pass reads the
// offset as if local were already UTC; the second reads it at that estimate, which corrects most
// times near a daylight saving change. NaN comes out as NaN.
double localToUtc(double local)
{
    double guess = local - localOffset(local);
    return local - localOffset(guess);
}

std::string offsetText(double offsetMs)
{
    int minutes = static_cast<int>(offsetMs / 60000);
    // The sign is taken off before the split so that hours and minutes print without one:
    // -12600000 ms is -210 minutes and gives "GMT-0330".
    char sign = minutes < 0 ? '-' : '+';
    minutes = std::abs(minutes);
    char buf[16];
    std::snprintf(buf, sizeof buf, "GMT%c%02d%02d", sign, minutes / 60, minutes % 60);
    return buf;
}

}

// The NaN defaults stand for an invalid time. Month counts from 0 and day from Sunday, and offset
// is the zone shift in ms that was added to reach these fields.
struct Date::Fields {
    double year = NAN, month = NAN, date = NAN, day = NAN, hours = NAN, minutes = NAN, seconds = NAN, ms = NAN;
    double offset = 0;
};

namespace {

Date::Fields fieldsOf(double t, double offset);

}

Date::Date() : mTime(now()) {}

Date::Date(double time) : mTime(timeClip(time)) {}

Date::Date(double year, double month, double date, double hours, double minutes, double seconds, double milliseconds)
{
    // Two-digit years mean 19xx, as in the script.
    double y = toInteger(year);
    // The finite test must look at the raw year, since toInteger turns NaN into 0 and an invalid
    // year would otherwise become 1900.
    if (std::isfinite(year) && y >= 0 && y <= 99)
        year = 1900 + y;
    // The fields are first combined as if they were UTC; localToUtc then takes the zone offset
    // away. A NaN from either part carries through to mTime.
    double local = makeDay(year, month, date) * kMsPerDay + makeTime(hours, minutes, seconds, milliseconds);
    mTime = timeClip(localToUtc(local));
}

double Date::now()
{
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

// Follows the local constructor, two-digit years included, but leaves out the zone step and
// returns a number instead of a Date.
double Date::UTC(double year, double month, double date, double hours, double minutes, double seconds, double milliseconds)
{
    double y = toInteger(year);
    if (std::isfinite(year) && y >= 0 && y <= 99)
        year = 1900 + y;
    return timeClip(makeDay(year, month, date) * kMsPerDay + makeTime(hours, minutes, seconds, milliseconds));
}

double Date::setTime(double time)
{
    mTime = timeClip(time);
    return mTime;
}

namespace {

Date::Fields fieldsOf(double t, double offset)
{
    Date::Fields f;
    if (std::isnan(t))
        return f;
    f.offset = offset;
    double lt = t + offset;
    // Flooring keeps the remainder between 0 and one day even before 1970. With t = -1 and no
    // offset, days is -1 and within is 86399999, which reads as 23:59:59.999 on 31 December 1969.
    double days = std::floor(lt / kMsPerDay);
    double within = lt - days * kMsPerDay;
    civilFromDays(days, f.year, f.month, f.date);
    // civilFromDays counts months from 1, while the fields and makeDay count from 0.
    f.month -= 1;
    // Day 0 was a Thursday, hence the 4. The second fmod brings negative remainders back into
    // 0..6: day -5 gives -1, then 6, a Saturday.
    f.day = std::fmod(std::fmod(days + 4, 7) + 7, 7);
    f.hours = std::floor(within / 3600000);
    f.minutes = std::fmod(std::floor(within / 60000), 60);
    f.seconds = std::fmod(std::floor(within / 1000), 60);
    f.ms = std::fmod(within, 1000);
    return f;
}

}

Date::Fields Date::localFields() const { return fieldsOf(mTime, localOffset(mTime)); }

Date::Fields Date::utcFields() const { return fieldsOf(mTime, 0); }

double Date::fullYear() const { return localFields().year; }
double Date::month() const { return localFields().month; }
double Date::date() const { return localFields().date; }
double Date::day() const { return localFields().day; }
double Date::hours() const { return localFields().hours; }
double Date::minutes() const { return localFields().minutes; }
double Date::seconds() const { return localFields().seconds; }
double Date::milliseconds() const { return localFields().ms; }
// The sign is the reverse of localOffset. The NaN test is needed because localOffset answers 0 for
// an invalid time.
double Date::timezoneOffset() const { return std::isnan(mTime) ? NAN : -localOffset(mTime) / 60000; }

double Date::fullYearUTC() const { return utcFields().year; }
double Date::monthUTC() const { return utcFields().month; }
double Date::dateUTC() const { return utcFields().date; }
double Date::dayUTC() const { return utcFields().day; }
double Date::hoursUTC() const { return utcFields().hours; }
double Date::minutesUTC() const { return utcFields().minutes; }
double Date::secondsUTC() const { return utcFields().seconds; }
double Date::millisecondsUTC() const { return utcFields().ms; }

// Every field setter ends here and supplies all seven fields, so the whole time is computed anew
// and overflow carries upwards. Years are taken as given: setFullYear(99) means the year 99,
// unlike in the constructor.
double Date::setFields(bool local, double year, double month, double date, double h, double m, double s, double ms)
{
    double t = makeDay(year, month, date) * kMsPerDay + makeTime(h, m, s, ms);
    mTime = timeClip(local ? localToUtc(t) : t);
    return mTime;
}

namespace {

// A NaN time has no fields to keep; setting the year starts from +0 as the script does.
Date::Fields baseFields(const Date::Fields& f, bool forYear)
{
    // For setters other than the year, the NaN fields stay and keep the time invalid.
    if (!std::isnan(f.year) || !forYear)
        return f;
    return fieldsOf(0, 0);
}

}

// Defines one family of setters. Each reads the current fields, puts the given values in place of
// the old ones and hands the lot to setFields. Fields that are kept can still overflow:
// setMonth(1) on 31 January 2014 asks for 31 February and lands on 3 March.
#define DATE_SETTERS(Prefix, local, fields)                                                                    \
    double Date::set##Prefix##FullYear(double year, std::optional<double> month, std::optional<double> date)   \
    {                                                                                                          \
        Fields f = baseFields(fields(), true);                                                                 \
        return setFields(local, year, month.value_or(f.month), date.value_or(f.date), f.hours, f.minutes,      \
            f.seconds, f.ms);                                                                                  \
    }                                                                                                          \
    double Date::set##Prefix##Month(double month, std::optional<double> date)                                  \
    {                                                                                                          \
        Fields f = fields();                                                                                   \
        return setFields(local, f.year, month, date.value_or(f.date), f.hours, f.minutes, f.seconds, f.ms);    \
    }                                                                                                          \
    double Date::set##Prefix##Date(double date)                                                                \
    {                                                                                                          \
        Fields f = fields();                                                                                   \
        return setFields(local, f.year, f.month, date, f.hours, f.minutes, f.seconds, f.ms);                  \
    }                                                                                                          \
    double Date::set##Prefix##Hours(double hours, std::optional<double> minutes, std::optional<double> seconds, \
        std::optional<double> ms)                                                                              \
    {                                                                                                          \
        Fields f = fields();                                                                                   \
        return setFields(local, f.year, f.month, f.date, hours, minutes.value_or(f.minutes),                  \
            seconds.value_or(f.seconds), ms.value_or(f.ms));                                                   \
    }                                                                                                          \
    double Date::set##Prefix##Minutes(double minutes, std::optional<double> seconds, std::optional<double> ms) \
    {                                                                                                          \
        Fields f = fields();                                                                                   \
        return setFields(local, f.year, f.month, f.date, f.hours, minutes, seconds.value_or(f.seconds),       \
            ms.value_or(f.ms));                                                                                \
    }                                                                                                          \
    double Date::set##Prefix##Seconds(double seconds, std::optional<double> ms)                                \
    {                                                                                                          \
        Fields f = fields();                                                                                   \
        return setFields(local, f.year, f.month, f.date, f.hours, f.minutes, seconds, ms.value_or(f.ms));     \
    }                                                                                                          \
    double Date::set##Prefix##Milliseconds(double ms)                                                          \
    {                                                                                                          \
        Fields f = fields();                                                                                   \
        return setFields(local, f.year, f.month, f.date, f.hours, f.minutes, f.seconds, ms);                  \
    }

// The empty prefix gives the local names, such as setMonth. The flag and the field reader must
// name the same zone, or each set would shift the time by the offset.
DATE_SETTERS(, true, localFields)
DATE_SETTERS(UTC, false, utcFields)

#undef DATE_SETTERS

namespace {

// Arguments go straight to snprintf, so their types must match the pattern, and text beyond 127
// characters is cut off.
std::string format(const char* pattern, auto... args)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, args...);
    return buf;
}

// Fields are doubles but %d needs an int. Converting NaN to int is undefined, so callers rule out
// an invalid time first.
int asInt(double d) { return static_cast<int>(d); }

std::string hour12(const Date::Fields& f)
{
    // Hours 0 and 12 both leave 0 and print as 12, with AM or PM telling them apart; 13 becomes 1
    // PM.
    int h = asInt(f.hours) % 12;
    return format("%d:%02d:%02d %s", h == 0 ? 12 : h, asInt(f.minutes), asInt(f.seconds), f.hours < 12 ? "AM" : "PM");
}

}

std::string Date::toString() const
{
    if (std::isnan(mTime))
        return "Invalid Date";
    Fields f = localFields();
    // The string from offsetText is a temporary that lives until this full expression ends, so its
    // c_str() is valid during the call.
    return format("%s %s %d %02d:%02d:%02d %s %d", kDayNames[asInt(f.day)], kMonthNames[asInt(f.month)], asInt(f.date), asInt(f.hours),
        asInt(f.minutes), asInt(f.seconds), offsetText(f.offset).c_str(), asInt(f.year));
}

std::string Date::toDateString() const
{
    if (std::isnan(mTime))
        return "Invalid Date";
    Fields f = localFields();
    return format("%s %s %d %d", kDayNames[asInt(f.day)], kMonthNames[asInt(f.month)], asInt(f.date), asInt(f.year));
}

std::string Date::toTimeString() const
{
    if (std::isnan(mTime))
        return "Invalid Date";
    Fields f = localFields();
    return format("%02d:%02d:%02d %s", asInt(f.hours), asInt(f.minutes), asInt(f.seconds), offsetText(f.offset).c_str());
}

std::string Date::toLocaleString() const
{
    // Without this test the two halves would each give the error text, and it would appear twice.
    if (std::isnan(mTime))
        return "Invalid Date";
    return toLocaleDateString() + " " + toLocaleTimeString();
}

std::string Date::toLocaleDateString() const { return toDateString(); }

std::string Date::toLocaleTimeString() const
{
    if (std::isnan(mTime))
        return "Invalid Date";
    return hour12(localFields());
}

std::string Date::toUTCString() const
{
    if (std::isnan(mTime))
        return "Invalid Date";
    Fields f = utcFields();
    return format("%s %s %d %02d:%02d:%02d %d UTC", kDayNames[asInt(f.day)], kMonthNames[asInt(f.month)], asInt(f.date), asInt(f.hours),
        asInt(f.minutes), asInt(f.seconds), asInt(f.year));
}

// Lists the properties reachable by name, chained to the table of Object. Only time has a setter
// here; the calendar fields are listed with their getters alone.
const PropertyTable& Date::staticPropertyTable()
{
    static constexpr PropertyEntry entries[] = {
        property<&Date::time, &Date::setTime>("time"),
        property<&Date::fullYear>("fullYear"),
        property<&Date::month>("month"),
        property<&Date::date>("date"),
        property<&Date::day>("day"),
        property<&Date::hours>("hours"),
        property<&Date::minutes>("minutes"),
        property<&Date::seconds>("seconds"),
        property<&Date::milliseconds>("milliseconds"),
        property<&Date::timezoneOffset>("timezoneOffset"),
    };
    static const PropertyTable table { &Object::staticPropertyTable(), entries };
    return table;
}

}
