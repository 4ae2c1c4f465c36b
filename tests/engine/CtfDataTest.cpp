/*
 * Feeds hand-written byte arrays to CtfData and checks the format, side lengths and level count it
 * reads from the header. Two header layouts are covered, which differ at byte 3: with 0 there the
 * sides are exponents of two, with 2 they are 16-bit numbers. Bad signatures and format codes must
 * throw, while a header that ends after the format code gives zeros for what is absent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/textures/CtfData.h"
#include "runtime/Errors.h"
#include "runtime/utils/ByteArray.h"

using engine::textures::CtfData;

namespace {

runtime::Ref<runtime::utils::ByteArray> bytes(std::vector<uint8_t> data)
{
    return runtime::make<runtime::utils::ByteArray>(std::move(data));
}

}

TEST(CtfData, ReadsFormatSizeAndLevelsFromTheHeader)
{
    // Byte 6 is the format code, 2 for compressed. The next two are exponents, 1 << 10 = 1024 and
    // 1 << 9 = 512, and 0x0B is the level count, 11.
    auto data = bytes({ 0x43, 0x54, 0x46, 0, 0, 0, 0x02, 0x0A, 0x09, 0x0B });
    CtfData ctf(data);
    EXPECT_EQ(ctf.format(), "compressed");
    EXPECT_EQ(ctf.width(), 1024);
    EXPECT_EQ(ctf.height(), 512);
    EXPECT_EQ(ctf.numTextures(), 11);
    EXPECT_EQ(ctf.data(), data);
    EXPECT_EQ(data->position(), 0u);
}

TEST(CtfData, FormatCodesComeInPairs)
{
    struct Case {
        uint8_t code;
        const char* format;
    } table[] = { { 0, "bgra" }, { 1, "bgra" }, { 2, "compressed" }, { 3, "compressed" }, { 4, "compressedAlpha" },
        { 5, "compressedAlpha" } };
    for (const Case& c : table)
        EXPECT_EQ(CtfData(bytes({ 'C', 'T', 'F', 0, 0, 0, c.code, 1, 1, 1 })).format(), c.format);
}

TEST(CtfData, RefusesBadSignaturesAndFormats)
{
    // Two bytes fail as a signature, but a whole signature that ends before byte 6 fails as a
    // format. 0x82 is 2 with the top bit set and must be refused, not masked down to 2.
    struct Case {
        std::vector<uint8_t> data;
        const char* message;
        bool argumentError;
    } table[] = {
        { { 'c', 't', 'f', 0, 0, 0, 0, 1, 1, 1 }, "Invalid CTF data", true },
        { { 0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0 }, "Invalid CTF data", true },
        { { 'C', 'T' }, "Invalid CTF data", true },
        { { 'C', 'T', 'F', 0, 0, 0, 6, 1, 1, 1 }, "Invalid CTF format", false },
        { { 'C', 'T', 'F', 0, 0, 0, 0x82, 1, 1, 1 }, "Invalid CTF format", false },
        { { 'C', 'T', 'F', 0, 0, 0 }, "Invalid CTF format", false },
    };
    for (const Case& c : table) {
        try {
            CtfData ctf(bytes(c.data));
            ADD_FAILURE() << c.message;
        } catch (const runtime::ArgumentError& e) {
            EXPECT_TRUE(c.argumentError);
            EXPECT_STREQ(e.what(), c.message);
        } catch (const runtime::Error& e) {
            EXPECT_FALSE(c.argumentError);
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_THROW(CtfData(nullptr), runtime::ArgumentError);
}

TEST(CtfData, ShortHeadersGiveZeroSizes)
{
    CtfData headerOnly(bytes({ 'C', 'T', 'F', 0, 0, 0, 1, 2, 3, 1 }));
    EXPECT_EQ(headerOnly.width(), 4);
    EXPECT_EQ(headerOnly.numTextures(), 1);

    CtfData truncated(bytes({ 'C', 'T', 'F', 0, 0, 0, 1, 2 }));
    EXPECT_EQ(truncated.width(), 4);
    EXPECT_EQ(truncated.height(), 0);
    EXPECT_EQ(truncated.numTextures(), 0);

    // 1 << 31 and 1 << 200 do not fit an int, so such exponents give 0.
    CtfData huge(bytes({ 'C', 'T', 'F', 0, 0, 0, 1, 31, 200, 1 }));
    EXPECT_EQ(huge.width(), 0);
    EXPECT_EQ(huge.height(), 0);
}

// The second version gives each side in 16 bits and the level count after them.
TEST(CtfData, SizedHeadersGiveTheirSides)
{
    // High byte first: 0x02D0 is 720 and 0x012C is 300.
    CtfData sheet(bytes({ 'C', 'T', 'F', 2, 1, 0, 5, 0x02, 0xD0, 0x01, 0x2C, 1 }));
    EXPECT_EQ(sheet.format(), "compressedAlpha");
    EXPECT_EQ(sheet.width(), 720);
    EXPECT_EQ(sheet.height(), 300);
    EXPECT_EQ(sheet.numTextures(), 1);

    // Only the high byte of the height is there, so it reads as 0, not as 256.
    CtfData truncated(bytes({ 'C', 'T', 'F', 2, 0, 0, 1, 0x02, 0xD0, 0x01 }));
    EXPECT_EQ(truncated.width(), 720);
    EXPECT_EQ(truncated.height(), 0);
    EXPECT_EQ(truncated.numTextures(), 0);
}
