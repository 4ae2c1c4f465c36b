/*
 * Checks the toolkit's numeric helpers with plain calls, then the device size queries against a
 * stage. The rounding helpers share one signature, so a single table drives them through a
 * function pointer. The device test changes static settings step by step, so each expectation
 * there depends on the assignments above it.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/display/Stage.h"
#include "toolkit/system/DeviceCapabilities.h"
#include "toolkit/utils/math.h"
#include "support/Numbers.h"

using namespace toolkit::utils;
using toolkit::system::DeviceCapabilities;

namespace {
using testing_support::NaN;
}

TEST(MathTest, ClampLimitsAndRefusesInvertedBounds)
{
    EXPECT_EQ(clamp(5, 0, 3), 3);
    EXPECT_EQ(clamp(-1, 0, 3), 0);
    // Equal bounds are a valid range of one value; only a minimum above the maximum throws.
    EXPECT_EQ(clamp(2, 3, 3), 3);
    EXPECT_TRUE(std::isnan(clamp(NaN, 0, 3)));
    try {
        clamp(1, 3, 0);
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "minimum should be smaller than maximum.");
    }
}

TEST(MathTest, RoundingFunctionsFromTable)
{
    struct Case {
        double (*fn)(double, double);
        double number, nearest, expected;
    };
    // In doubles 0.7 / 0.1 is 6.999999999999999, so a bare floor would give 0.6 where 7 * 0.1 is
    // expected. A step of 0 returns the number unchanged instead of dividing by it.
    const Case cases[] = {
        { roundToNearest, 0.7, 0.1, 0.7 },
        { roundDownToNearest, 0.7, 0.1, 7 * 0.1 },
        { roundToNearest, 17, 5, 15 },
        { roundToNearest, 17.5, 5, 20 },
        { roundUpToNearest, 16, 5, 20 },
        { roundDownToNearest, -1, 5, -5 },
        { roundToNearest, 3.3, 0, 3.3 },
        { roundUpToNearest, 3.3, 0, 3.3 },
        { roundDownToNearest, 3.3, 0, 3.3 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.fn(c.number, c.nearest), c.expected) << c.number << " " << c.nearest;
}

TEST(MathTest, RoundToPrecisionTakesHalvesUpward)
{
    // 1.005 * 100 is just under 100.5 in doubles, so it rounds down to 100.
    EXPECT_EQ(roundToPrecision(1.005, 2), 1);
    EXPECT_EQ(roundToPrecision(2.5), 3);
    EXPECT_EQ(roundToPrecision(-2.5), -2);
    EXPECT_DOUBLE_EQ(roundToPrecision(1.23456, 3), 1.235);
}

TEST(DeviceCapabilitiesTest, InchesAndTabletFromDpiAndOverrides)
{
    auto stage = runtime::display::Stage::create(640, 1136);
    stage->setFullScreenSize(640, 1136);
    DeviceCapabilities::dpi() = 326;
    // 1136 / 326 is about 3.48 inches.
    EXPECT_NEAR(DeviceCapabilities::screenInchesY(*stage), 3.48, 0.01);
    EXPECT_FALSE(DeviceCapabilities::isTablet(*stage));
    EXPECT_TRUE(DeviceCapabilities::isPhone(*stage));
    DeviceCapabilities::tabletScreenMinimumInches = 3;
    EXPECT_TRUE(DeviceCapabilities::isTablet(*stage));
    DeviceCapabilities::tabletScreenMinimumInches = 5;

    // The pixel overrides win over the stage's full-screen size: 1630 / 326 = 5 and 3260 / 326 =
    // 10.
    DeviceCapabilities::screenPixelWidth = 1630;
    DeviceCapabilities::screenPixelHeight = 3260;
    EXPECT_DOUBLE_EQ(DeviceCapabilities::screenInchesX(*stage), 5);
    EXPECT_DOUBLE_EQ(DeviceCapabilities::screenInchesY(*stage), 10);
    EXPECT_TRUE(DeviceCapabilities::isTablet(*stage));
}
