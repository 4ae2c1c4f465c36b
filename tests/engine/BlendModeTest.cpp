/*
 * Compares blend factor lookups, smoothing mode names and power-of-two rounding with fixed
 * expected values. A blend lookup goes by mode name plus a flag for premultiplied alpha, and
 * yields a source and a destination factor. Registered modes outlive the call that adds them, so a
 * test that registers one uses a name the other tests do not look up.
 */
#include <gtest/gtest.h>

#include "engine/display/BlendMode.h"
#include "engine/textures/TextureSmoothing.h"
#include "engine/utils/getNextPowerOfTwo.h"
#include "runtime/Errors.h"

using engine::display::BlendMode;

TEST(BlendMode, FactorTablesForStraightAndPremultipliedAlpha)
{
    struct Row {
        const char* mode;
        bool pma;
        const char* source;
        const char* destination;
    } table[] = {
        { "none", false, "one", "zero" },
        { "normal", false, "sourceAlpha", "oneMinusSourceAlpha" },
        { "normal", true, "one", "oneMinusSourceAlpha" },
        { "add", false, "sourceAlpha", "destinationAlpha" },
        { "add", true, "one", "one" },
        { "multiply", true, "destinationColor", "oneMinusSourceAlpha" },
        { "screen", false, "sourceAlpha", "one" },
        { "screen", true, "one", "oneMinusSourceColor" },
        { "erase", true, "zero", "oneMinusSourceAlpha" },
    };
    for (const Row& row : table) {
        // The flag picks the table: "add" gives sourceAlpha and destinationAlpha for straight
        // alpha, but one and one for premultiplied.
        const auto& f = BlendMode::getBlendFactors(row.mode, row.pma);
        EXPECT_EQ(f[0], row.source) << row.mode;
        EXPECT_EQ(f[1], row.destination) << row.mode;
    }
}

TEST(BlendMode, UnknownAndAutoModesAreInvalid)
{
    for (const char* mode : { "auto", "bogus" }) {
        try {
            BlendMode::getBlendFactors(mode);
            // FAIL leaves the whole test, so "bogus" is not tried if "auto" fails to throw.
            FAIL() << mode;
        } catch (const runtime::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Invalid blend mode");
        }
    }
}

TEST(BlendMode, RegisterFillsOtherTableOnlyWhenMissing)
{
    BlendMode::registerMode("glow", "one", "one");
    EXPECT_EQ(BlendMode::getBlendFactors("glow", false)[0], "one");
    EXPECT_EQ(BlendMode::getBlendFactors("glow", true)[1], "one");
    // Both tables hold "glow" by now, so this call replaces the straight entry alone and the
    // premultiplied one keeps "one".
    BlendMode::registerMode("glow", "zero", "one", false);
    EXPECT_EQ(BlendMode::getBlendFactors("glow", false)[0], "zero");
    EXPECT_EQ(BlendMode::getBlendFactors("glow", true)[0], "one");
}

TEST(TextureSmoothing, AcceptsOnlyTheThreeModes)
{
    using engine::textures::TextureSmoothing;
    EXPECT_TRUE(TextureSmoothing::isValid("none"));
    EXPECT_TRUE(TextureSmoothing::isValid("bilinear"));
    EXPECT_TRUE(TextureSmoothing::isValid("trilinear"));
    EXPECT_FALSE(TextureSmoothing::isValid("Bilinear"));
    EXPECT_FALSE(TextureSmoothing::isValid(""));
}

TEST(GetNextPowerOfTwo, RoundsUpAndRefusesSizesBeyond32Bits)
{
    using engine::utils::getNextPowerOfTwo;
    // Zero and negative sizes give 1, and exact powers stay as they are: 128 gives 128, 129 gives
    // 256.
    struct Case {
        int32_t in, out;
    } table[] = { { 0, 1 }, { -5, 1 }, { 1, 1 }, { 3, 4 }, { 100, 128 }, { 128, 128 }, { 129, 256 },
        { 1024, 1024 }, { 1025, 2048 }, { (1 << 30) - 1, 1 << 30 }, { 1 << 30, 1 << 30 } };
    for (const Case& c : table)
        EXPECT_EQ(getNextPowerOfTwo(c.in), c.out) << c.in;
    // The next power would be 1 << 31, which an int32_t cannot hold.
    EXPECT_THROW(getNextPowerOfTwo((1 << 30) + 1), runtime::RangeError);
    EXPECT_THROW(getNextPowerOfTwo(INT32_MAX), runtime::RangeError);
}
