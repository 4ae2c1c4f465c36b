#pragma once

#include <optional>
#include <string>

#include "runtime/JSONSerializable.h"
#include "runtime/Object.h"

namespace runtime {

// A point in time as milliseconds since 1970-01-01 UTC, read and changed through local-time
// or UTC fields. Field arithmetic follows the script's rules: out-of-range fields carry
// over (month 12 is January of the next year), and an invalid time is NaN everywhere.
class Date : public Object, public JSONSerializable {
public:
    // Now.
    Date();
    explicit Date(double time);
    // Local time; month counts from 0.
    Date(double year, double month, double date = 1, double hours = 0, double minutes = 0, double seconds = 0, double milliseconds = 0);

    std::string className() const override { return "Date"; }

    static double now();
    // Milliseconds of the given UTC fields.
    static double UTC(double year, double month, double date = 1, double hours = 0, double minutes = 0, double seconds = 0, double milliseconds = 0);

    double time() const { return mTime; }
    double getTime() const { return mTime; }
    // Returns the new time, as every setter does.
    double setTime(double time);

    double fullYear() const;
    double month() const;
    double date() const;
    double day() const;
    double hours() const;
    double minutes() const;
    double seconds() const;
    double milliseconds() const;
    // Minutes to add to local time to get UTC (-480 in UTC+8).
    double timezoneOffset() const;

    double fullYearUTC() const;
    double monthUTC() const;
    double dateUTC() const;
    double dayUTC() const;
    double hoursUTC() const;
    double minutesUTC() const;
    double secondsUTC() const;
    double millisecondsUTC() const;

    double getFullYear() const { return fullYear(); }
    double getMonth() const { return month(); }
    double getDate() const { return date(); }
    double getDay() const { return day(); }
    double getHours() const { return hours(); }
    double getMinutes() const { return minutes(); }
    double getSeconds() const { return seconds(); }
    double getMilliseconds() const { return milliseconds(); }
    double getTimezoneOffset() const { return timezoneOffset(); }

    // Local-time setters; the optional fields are left as they are when absent.
    double setFullYear(double year, std::optional<double> month = {}, std::optional<double> date = {});
    double setMonth(double month, std::optional<double> date = {});
    double setDate(double date);
    double setHours(double hours, std::optional<double> minutes = {}, std::optional<double> seconds = {}, std::optional<double> ms = {});
    double setMinutes(double minutes, std::optional<double> seconds = {}, std::optional<double> ms = {});
    double setSeconds(double seconds, std::optional<double> ms = {});
    double setMilliseconds(double ms);

    double setUTCFullYear(double year, std::optional<double> month = {}, std::optional<double> date = {});
    double setUTCMonth(double month, std::optional<double> date = {});
    double setUTCDate(double date);
    double setUTCHours(double hours, std::optional<double> minutes = {}, std::optional<double> seconds = {}, std::optional<double> ms = {});
    double setUTCMinutes(double minutes, std::optional<double> seconds = {}, std::optional<double> ms = {});
    double setUTCSeconds(double seconds, std::optional<double> ms = {});
    double setUTCMilliseconds(double ms);

    // "Wed Mar 5 09:07:03 GMT+0800 2014"; "Invalid Date" when the time is NaN.
    std::string toString() const;
    // "Wed Mar 5 2014"
    std::string toDateString() const;
    // "09:07:03 GMT+0800"
    std::string toTimeString() const;
    // "Wed Mar 5 2014 9:07:03 AM"
    std::string toLocaleString() const;
    // "Wed Mar 5 2014"
    std::string toLocaleDateString() const;
    // "9:07:03 AM"
    std::string toLocaleTimeString() const;
    // "Wed Mar 5 01:07:03 2014 UTC"
    std::string toUTCString() const;

    // The script writes a date into JSON as its toString() text.
    Value toJSON() const override { return Value(toString()); }

    static const PropertyTable& staticPropertyTable();

    // Broken-down fields of one instant (internal).
    struct Fields;

protected:
    const PropertyTable& propertyTable() const override { return staticPropertyTable(); }

private:
    Fields localFields() const;
    Fields utcFields() const;
    double setFields(bool local, double year, double month, double date, double h, double m, double s, double ms);

    double mTime = 0;
};

}
