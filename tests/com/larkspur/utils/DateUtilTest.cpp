/*
 * Checks date patterns, number placeholders and the small lookups of DateUtil against fixed
 * expected texts, most date cases being built on one sample date with single-digit parts so that
 * padding shows.
 */
#include <gtest/gtest.h>

#include "com/larkspur/utils/DateUtil.h"
#include "runtime/Errors.h"

using com::larkspur::utils::DateUtil;

namespace {

// 5 March 2014 09:07:03.045 local time, a Wednesday.
runtime::Date sample() { return runtime::Date(2014, 2, 5, 9, 7, 3, 45); }

TEST(DateUtil, FormatsEveryTokenAtItsFirstOccurrence)
{
    // Doubled letters pad with a zero and single ones do not, so the month is 03 or 3; YY still
    // gives all four digits of the year. In "DD DD" the second token stays as it is.
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        { "YYYY-MM-DD HH:NN:SS.ZZZ WWW", "2014-03-05 09:07:03.045 星期三" },
        { "YY/M/D", "2014/3/5" },
        { "DD DD", "05 DD" },
        { "H:N:S Z", "9:7:3 45" },
        { "no tokens here", "no tokens here" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateUtil::formatDateTime(sample(), c.pattern), c.expected) << c.pattern;
}

TEST(DateUtil, FillsDecimalPlaceholdersOnly)
{
    // The number after the dot is a minimum width: 42 becomes 00042, while 12345 is not cut to two
    // digits. A placeholder that does not end in d stays in the text, and 1.5 is inserted without
    // rounding.
    EXPECT_EQ(DateUtil::formatOne("id:%.5d!", 42), "id:00042!");
    EXPECT_EQ(DateUtil::formatOne("%.2d", 12345), "12345");
    EXPECT_EQ(DateUtil::formatOne("%.2f", 1), "%.2f");
    EXPECT_EQ(DateUtil::formatOne("%3d", 1.5), "1.5");
    EXPECT_EQ(DateUtil::formatOne("plain", 7), "plain");
    EXPECT_EQ(DateUtil::formatOne("50%", 7), "50%");
}

TEST(DateUtil, FormatStopsAtAFalsyArgument)
{
    // Zero counts as falsy, so filling stops there and the second placeholder remains.
    EXPECT_EQ(DateUtil::format("%d-%d", { runtime::Value(3), runtime::Value(0) }), "3-%d");
    EXPECT_EQ(DateUtil::format("%d-%.2d", { runtime::Value(3), runtime::Value(4) }), "3-04");
    EXPECT_EQ(DateUtil::format("%d-%d", { runtime::Value(3) }), "3-%d");
    EXPECT_EQ(DateUtil::format("%d", {}), "%d");
}

TEST(DateUtil, WeekNamesAndZeros)
{
    EXPECT_EQ(DateUtil::getWeekName(0), "星期天");
    EXPECT_EQ(DateUtil::getWeekName(6), "星期六");
    // Days run from 0 for Sunday to 6; a number past the end gives an empty name.
    EXPECT_EQ(DateUtil::getWeekName(7), "");
    EXPECT_EQ(DateUtil::getZero(3), "000");
    EXPECT_EQ(DateUtil::getZero(0), "");
}

TEST(DateUtil, SecondInstanceIsRefused)
{
    DateUtil::instance();
    try {
        DateUtil second;
        FAIL() << "constructed a second DateUtil";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "单例错误！(DateUtil)");
    }
}

}
