/*
 * Checks the countdown helpers with explicit millisecond times and, in the last test, against the
 * manual loop's clock; spans and results are in seconds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lumo/ui/data/support/TimeLeft.h"
#include "support/ManualLoop.h"

namespace {

using namespace lumo::ui::data::support;

class TimeLeft : public testing_support::ManualLoopTest {};

TEST_F(TimeLeft, SecondsLeftIsNotRounded)
{
    EXPECT_DOUBLE_EQ(secondsLeft(10, 1000, 3500), 7.5);
    EXPECT_LT(secondsLeft(2, 0, 2001), 0);
    EXPECT_DOUBLE_EQ(secondsLeft(10, NAN, 99999), 10) << "an unstamped span has not started";
}

TEST_F(TimeLeft, WholeSecondsCountOnlyFinishedSeconds)
{
    // Unfinished seconds are dropped: 1000 to 62500 is 61.5 s and counts as 61. A stamp later than
    // now, or a NAN stamp, counts as 0.
    struct Case {
        double stamp, now;
        int32_t since;
    } cases[] = { { 1000, 1999, 0 }, { 1000, 2000, 1 }, { 1000, 62500, 61 }, { 5000, 1000, 0 }, { NAN, 1000, 0 } };
    for (const auto& c : cases) {
        EXPECT_EQ(wholeSecondsSince(c.stamp, c.now), c.since) << c.stamp << " " << c.now;
        EXPECT_EQ(wholeSecondsLeft(100, c.stamp, c.now), 100 - c.since);
    }
}

TEST_F(TimeLeft, SweepCooldownTakesTheRecordsWhenTheKeptCountIsOutOfRange)
{
    // The kept counts 120 and 300 stand, the record's own value included; 0 and 400 fall back to
    // the record's 300.
    EXPECT_EQ(sweepCooldown(0, 300), 300);
    EXPECT_EQ(sweepCooldown(400, 300), 300);
    EXPECT_EQ(sweepCooldown(120, 300), 120);
    EXPECT_EQ(sweepCooldown(300, 300), 300);
}

TEST_F(TimeLeft, ReadsThePlatformClock)
{
    double start = clockNow();
    loop().advance(2500);
    EXPECT_EQ(wholeSecondsSince(start), 2);
    EXPECT_DOUBLE_EQ(secondsLeft(5, start), 2.5);
}

}
