/*
 * Pins down the helpers for scaling, time and number texts, object lookup and text measuring,
 * together with the named font sizes. Most cases compare exact results from small tables. The
 * scaling helpers and font sizes depend on the static screen values in Constants, so those cases
 * call screen() first. Some results are fixed at first use, which makes the order of setting and
 * reading part of what is tested.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "CommonFixture.h"
#include "DatFixtures.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/fonts/FontSize.h"

using common_test::json;
using lumo::common::Constants;
using lumo::common::VQUtil;
using lumo::ui::fonts::FontSize;
using runtime::Value;

namespace {

class VQUtilTest : public common_test::CommonTest {};
class FontSizeTest : public common_test::CommonTest {};

// Puts a device of the given size and density in place. The ratio is refreshed only after both
// sizes are set, as the height is a plain assignment that recalculates nothing.
void screen(int w, int h, int dpi)
{
    Constants::setStageWidth(w);
    Constants::StageHeight = h;
    Constants::refreshRatioScreen();
    Constants::DeviceDPI = dpi;
    // The floating-point constants matter, since dpi is an int: 72 / 326 in whole numbers would be
    // 0.
    Constants::RatioDPI = 326.0 / dpi;
    Constants::RatioDPIPC = 72.0 / dpi;
}

TEST_F(VQUtilTest, ScalingOnTheDesignDevice)
{
    screen(640, 960, 326);
    EXPECT_DOUBLE_EQ(VQUtil::uiscaleNum(10), 10);
    EXPECT_DOUBLE_EQ(VQUtil::numberDPITrans(10), 10);
    EXPECT_DOUBLE_EQ(VQUtil::numberDPITransPC(72), 326);
    // 6 * 326 / 72 is 27.17, and the font size is the whole number 27.
    EXPECT_EQ(VQUtil::getFontDPI(6), 27);
    EXPECT_NEAR(VQUtil::numberDesignDPITransPC(1), 4.5278, 1e-4);
    EXPECT_DOUBLE_EQ(VQUtil::Reverse72(), 1.0 / 72);
}

TEST_F(VQUtilTest, ScalingOnAHalfDensityDevice)
{
    screen(640, 960, 163);
    EXPECT_DOUBLE_EQ(VQUtil::numberDPITrans(100), 50);
    EXPECT_DOUBLE_EQ(VQUtil::numberDPITransPC(72), 163);
    // The factor 326 / 163 = 2 was kept at first use, so this change has no effect; with a factor
    // of 1 the result would be 100.
    Constants::RatioDPI = 1;
    EXPECT_DOUBLE_EQ(VQUtil::numberDPITrans(100), 50);
}

TEST_F(VQUtilTest, DpiFactorBeforeStartUpIsNotCached)
{
    // NaN stands for a density not known yet. The value passes through unscaled and no factor is
    // kept, so the real factor of 2 still takes hold below and gives 5.
    Constants::RatioDPI = NAN;
    EXPECT_DOUBLE_EQ(VQUtil::numberDPITrans(10), 10);
    screen(640, 960, 163);
    EXPECT_DOUBLE_EQ(VQUtil::numberDPITrans(10), 5);
}

TEST_F(VQUtilTest, TimeTexts)
{
    // 3725 is 1 h 2 min 5 s. getFormatTime lets hours grow past two digits, getFormatTimeCn2
    // leaves hours out, so 7200 shows as zero minutes, and the popular form names one unit,
    // rounded down: 3599 is still 59 minutes. Its 0 is shown as 1 second.
    struct Case {
        std::string (*format)(int32_t);
        int32_t seconds;
        const char* text;
    } cases[] = {
        { VQUtil::getFormatTime, 0, "00:00:00" }, { VQUtil::getFormatTime, 3725, "01:02:05" },
        { VQUtil::getFormatTime, 360000, "100:00:00" },
        { VQUtil::getFormatTimeCn, 3725, "0天1小时2分钟5秒" }, { VQUtil::getFormatTimeCn, 59, "0天0小时0分钟59秒" },
        { VQUtil::getFormatTimeCn, 90061, "1天1小时1分钟1秒" },
        { VQUtil::getFormatTimeCn2, 3725, "2分钟5秒" }, { VQUtil::getFormatTimeCn2, 7200, "0分钟0秒" },
        { VQUtil::getPopularFormatTimeString, 0, "1秒前" }, { VQUtil::getPopularFormatTimeString, 59, "59秒前" },
        { VQUtil::getPopularFormatTimeString, 60, "1分钟前" }, { VQUtil::getPopularFormatTimeString, 3599, "59分钟前" },
        { VQUtil::getPopularFormatTimeString, 3600, "1小时前" }, { VQUtil::getPopularFormatTimeString, 86399, "23小时前" },
        { VQUtil::getPopularFormatTimeString, 86400, "1天前" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.seconds), c.text) << c.seconds;
}

TEST_F(VQUtilTest, Numerals)
{
    EXPECT_EQ(VQUtil::getCapitalNum(9), "九");
    EXPECT_EQ(VQUtil::getCapitalNum(0), "零");
    // Numbers outside the single digits fall back to the character for zero.
    EXPECT_EQ(VQUtil::getCapitalNum(10), "零");
    EXPECT_EQ(VQUtil::getCapitalNum(-1), "零");
    EXPECT_EQ(VQUtil::lpad4(7), "0007");
    EXPECT_EQ(VQUtil::lpad4(42, "x"), "xx42");
    EXPECT_EQ(VQUtil::lpad4(100), "0100");
    EXPECT_EQ(VQUtil::lpad4(1000), "1000");
    // Negative numbers are returned without padding.
    EXPECT_EQ(VQUtil::lpad4(-5), "-5");
    EXPECT_EQ(VQUtil::lpad8(42), "00000042");
    EXPECT_EQ(VQUtil::lpad8(42, ""), "42");
    // Unlike lpad4, lpad8 does not take over the "x" and still fills with zeros.
    EXPECT_EQ(VQUtil::lpad8(42, "x"), "00000042");
    // Each Chinese character takes two bytes in GB2312 and three in UTF-8: 4 + 2 = 6 against 6 + 2
    // = 8.
    EXPECT_EQ(VQUtil::getStringBytesLength("联盟ab", "gb2312"), 6);
    EXPECT_EQ(VQUtil::getStringBytesLength("联盟ab", "utf-8"), 8);
}

TEST_F(VQUtilTest, GetFromObjectWalksDottedPaths)
{
    std::string warnings;
    lumo::common::Debug::setSink([&](std::string_view line, int) { warnings += std::string(line); });
    Value obj = json(R"({"a":{"b":5,"n":null}})");
    EXPECT_EQ(VQUtil::getFromObject(obj, Value("a.b")).toInt32(), 5);
    EXPECT_EQ(VQUtil::getFromObject(obj, Value::newArray({ Value("a"), Value("b") })).toInt32(), 5);
    EXPECT_TRUE(VQUtil::getFromObject(obj, Value("a.c")).isNull());
    EXPECT_TRUE(VQUtil::getFromObject(obj, Value("a.b.c")).isNull());
    // A missing key, and a path leading on through the number 5, give null silently; a key that
    // exists but holds null is the case that warns.
    EXPECT_EQ(warnings, "");
    EXPECT_TRUE(VQUtil::getFromObject(obj, Value("a.n")).isNull());
    EXPECT_EQ(warnings, "Warning：getFromObject：找不到n");
    EXPECT_TRUE(VQUtil::getFromObject(Value::null(), Value("a")).isNull());
    // No path at all means the object itself.
    EXPECT_TRUE(VQUtil::getFromObject(obj, Value::null()).strictEquals(obj));
    // The sink refers to a local string, so it must be removed before this function returns.
    lumo::common::Debug::setSink(nullptr);
}

TEST_F(FontSizeTest, NamedSizesScaleWithTheScreenAndAreFixedAtFirstRead)
{
    struct Case {
        int w, h;
        int h1, h2, normal, small, small2;
    } cases[] = {
        { 640, 960, 45, 36, 27, 22, 13 },
        { 320, 480, 22, 18, 13, 11, 6 },
        { 960, 1440, 67, 54, 40, 33, 20 },
        { 768, 1024, 48, 38, 28, 24, 14 },
    };
    // The scale is the smaller of width / 640 and height / 960: 768x1024 uses 1.067, not 1.2.
    // Results are cut to whole numbers only after scaling: at 1.5 the smallest size becomes 20,
    // whereas a 13 already cut would give 19.
    for (const Case& c : cases) {
        // Without the reset, every row would see the sizes read for the first one.
        FontSize::resetForTests();
        screen(c.w, c.h, 326);
        EXPECT_EQ(FontSize::H1(), c.h1) << c.w;
        EXPECT_EQ(FontSize::H2(), c.h2) << c.w;
        EXPECT_EQ(FontSize::NORMAL(), c.normal) << c.w;
        EXPECT_EQ(FontSize::LITTLE_SMALL(), c.small) << c.w;
        EXPECT_EQ(FontSize::LITTLE_SMALL_2(), c.small2) << c.w;
    }
    FontSize::resetForTests();
    screen(640, 960, 326);
    EXPECT_EQ(FontSize::NORMAL(), 27);
    screen(1280, 1920, 326);
    EXPECT_EQ(FontSize::NORMAL(), 27);
    // This one is worked out on each call, so it follows the doubled screen: 27.17 * 2 gives 54.
    EXPECT_EQ(FontSize::getFontSizeFromPC(6), 54);
}

TEST_F(VQUtilTest, MeasuringDefaultsToTheNormalSize)
{
    screen(640, 960, 326);
    double w0 = VQUtil::getTextWidth("船长你好");
    EXPECT_DOUBLE_EQ(w0, VQUtil::getTextWidth("船长你好", FontSize::NORMAL()));
    EXPECT_GT(w0, 10);
    EXPECT_GT(VQUtil::getTextWidth("船长你好", 40), w0);
    double h0 = VQUtil::getTextHeight(60, "船长你好船长你好");
    EXPECT_DOUBLE_EQ(h0, VQUtil::getTextHeight(60, "船长你好船长你好", FontSize::NORMAL()));
    // Eight characters have to wrap within 60 but fit on one line within 1000, so the narrow text
    // is taller.
    EXPECT_GT(h0, VQUtil::getTextHeight(1000, "船长你好船长你好"));
    EXPECT_DOUBLE_EQ(VQUtil::getTextWidth(""), 10);
}

}
