/*
 * Checks how Date turns a millisecond instant into calendar fields and text, and turns fields back
 * into an instant. Tests whose results depend on the zone call useZone before they build a date,
 * because the offset enters both the fields and the printed text. The setter test keeps changing
 * one date, so each expectation there builds on the state the previous call left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "runtime/Date.h"

using runtime::Date;

namespace {

// Each test runs in its own process, so the zone can be set freely. POSIX zone strings need
// no zone database: "CST-8" is UTC+8 all year.
void useZone(const char* tz)
{
    setenv("TZ", tz, 1);
    // tzset makes the C library take up the new TZ at once; localtime_r, unlike localtime, need
    // not reread it.
    tzset();
}

}

TEST(DateTest, LocalFieldsOfAnInstant)
{
    useZone("CST-8");
    // 2014-03-05 01:07:03.250 UTC is 09:07:03.250 in UTC+8.
    Date d(1393981623250.0);
    EXPECT_EQ(d.fullYear(), 2014);
    // Months count from 0, so 2 is March, and weekdays count from 0 for Sunday, so day 3 is
    // Wednesday.
    EXPECT_EQ(d.month(), 2);
    EXPECT_EQ(d.date(), 5);
    EXPECT_EQ(d.day(), 3);
    EXPECT_EQ(d.hours(), 9);
    EXPECT_EQ(d.minutes(), 7);
    EXPECT_EQ(d.seconds(), 3);
    EXPECT_EQ(d.milliseconds(), 250);
    EXPECT_EQ(d.hoursUTC(), 1);
    // The offset is UTC minus local time in minutes, so zones east of Greenwich are negative: -(8
    // * 60) = -480.
    EXPECT_EQ(d.timezoneOffset(), -480);
    EXPECT_EQ(d.toString(), "Wed Mar 5 09:07:03 GMT+0800 2014");
    EXPECT_EQ(d.toDateString(), "Wed Mar 5 2014");
    EXPECT_EQ(d.toTimeString(), "09:07:03 GMT+0800");
    EXPECT_EQ(d.toLocaleTimeString(), "9:07:03 AM");
    EXPECT_EQ(d.toUTCString(), "Wed Mar 5 01:07:03 2014 UTC");
    EXPECT_EQ(d.getProperty("fullYear").toNumber(), 2014);
}

TEST(DateTest, ConstructionFromLocalFieldsCarriesOver)
{
    useZone("CST-8");
    struct Case {
        double y, m, d, h, min;
        const char* text;
    };
    // Fields out of range carry into the next larger one: month 12 is January of 2015, day 0 is
    // the last day of the month before, and hour -1 is 23:00 of the day before. Year 99 means
    // 1999. The last case lies before 1970, so its time is negative.
    const Case cases[] = {
        { 2014, 2, 5, 9, 7, "Wed Mar 5 09:07:00 GMT+0800 2014" },
        { 2014, 12, 1, 0, 0, "Thu Jan 1 00:00:00 GMT+0800 2015" },
        { 2014, 1, 29, 0, 0, "Sat Mar 1 00:00:00 GMT+0800 2014" },
        { 2016, 1, 29, 0, 0, "Mon Feb 29 00:00:00 GMT+0800 2016" },
        { 2014, 0, 0, 0, 0, "Tue Dec 31 00:00:00 GMT+0800 2013" },
        { 2014, 0, 1, -1, 0, "Tue Dec 31 23:00:00 GMT+0800 2013" },
        { 99, 0, 1, 0, 0, "Fri Jan 1 00:00:00 GMT+0800 1999" },
        { 1969, 11, 31, 23, 59, "Wed Dec 31 23:59:00 GMT+0800 1969" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Date(c.y, c.m, c.d, c.h, c.min).toString(), c.text);
    // 08:00 in UTC+8 is midnight UTC, the epoch itself.
    EXPECT_EQ(Date(1970, 0, 1, 8).time(), 0);
    EXPECT_EQ(Date::UTC(1970, 0, 2), 86400000);
}

TEST(DateTest, SettersKeepOtherFieldsAndReturnTheTime)
{
    useZone("CST-8");
    Date d(2014, 2, 5, 9, 7, 3, 250);
    double t = d.setHours(0, 0, 0, 0);
    EXPECT_EQ(t, d.time());
    EXPECT_EQ(d.toString(), "Wed Mar 5 00:00:00 GMT+0800 2014");
    d.setDate(32);
    EXPECT_EQ(d.toDateString(), "Tue Apr 1 2014");
    // Month and day go in together, from April 1 to January 31.
    d.setMonth(0, 31);
    d.setFullYear(2015);
    EXPECT_EQ(d.toDateString(), "Sat Jan 31 2015");
    d.setMinutes(90);
    EXPECT_EQ(d.hours(), 1);
    EXPECT_EQ(d.minutes(), 30);
    // 01:30 on January 31 local is 17:30 UTC on January 30; UTC hour 0 of that day is 08:30 local.
    d.setUTCHours(0);
    EXPECT_EQ(d.hours(), 8);
    d.setMilliseconds(1500);
    EXPECT_EQ(d.seconds(), 1);
    EXPECT_EQ(d.milliseconds(), 500);
}

TEST(DateTest, InvalidTimesStayNaN)
{
    useZone("UTC0");
    Date d(NAN);
    EXPECT_TRUE(std::isnan(d.time()));
    EXPECT_TRUE(std::isnan(d.fullYear()));
    EXPECT_EQ(d.toString(), "Invalid Date");
    EXPECT_TRUE(std::isnan(d.setHours(1)));
    // Setting the year of an invalid date starts from 1970-01-01.
    d.setFullYear(2000);
    EXPECT_EQ(d.toString(), "Sat Jan 1 00:00:00 GMT+0000 2000");
    // 9e15 lies beyond the 8.64e15 milliseconds either side of 1970 that an ECMAScript date can
    // hold.
    EXPECT_TRUE(std::isnan(Date(9e15).time()));
    EXPECT_TRUE(std::isnan(Date(2014, NAN).time()));
}

TEST(DateTest, DaylightSavingUsesTheOffsetOfTheInstant)
{
    // Daylight saving runs from the second Sunday of March to the first Sunday of November:
    // January is 5 hours behind UTC, July 4.
    useZone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(Date(2014, 0, 15, 12).timezoneOffset(), 300);
    Date summer(2014, 6, 15, 12);
    EXPECT_EQ(summer.timezoneOffset(), 240);
    EXPECT_EQ(summer.hours(), 12);
    EXPECT_EQ(summer.toString(), "Tue Jul 15 12:00:00 GMT-0400 2014");
}

TEST(DateTest, NowIsTheWallClock)
{
    Date d;
    EXPECT_NEAR(d.time(), static_cast<double>(std::time(nullptr)) * 1000, 2000);
}
