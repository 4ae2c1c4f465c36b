#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/gpu/CtfContainer.h"
#include "runtime/gpu/S3tc.h"

using runtime::ArgumentError;
using runtime::gpu::CtfContainer;
using runtime::gpu::S3tc;

namespace {

std::vector<uint8_t> solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i)
        px.insert(px.end(), { r, g, b, a });
    return px;
}

}

TEST(CtfContainerTest, WritesTheHeaderTheEngineReadsAndEveryLevel)
{
    auto rgba = solid(8, 4, 10, 20, 30, 255);
    auto bytes = CtfContainer::encode(rgba.data(), 8, 4, "compressed", true);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 10), (std::vector<uint8_t> { 'C', 'T', 'F', 1, 0, 0, 3, 3, 2, 4 }));
    auto c = CtfContainer::parse(bytes.data(), bytes.size());
    EXPECT_EQ(c.format, "compressed");
    ASSERT_EQ(c.levels.size(), 4u);
    EXPECT_EQ(c.levels[3].width, 1);
    EXPECT_EQ(c.levels[3].height, 1);
    EXPECT_EQ(c.levels[0].size, 16u);  // 2 x 1 blocks of 8 bytes
    EXPECT_EQ(CtfContainer::encode(rgba.data(), 8, 4, "bgra", false)[6], 1);
    EXPECT_EQ(CtfContainer::encode(rgba.data(), 8, 4, "compressedAlpha", false)[6], 5);
}

TEST(CtfContainerTest, BgraLevelsStoreBlueFirstAndReadBackAsRgba)
{
    auto rgba = solid(1, 1, 1, 2, 3, 4);
    auto bytes = CtfContainer::encode(rgba.data(), 1, 1, "bgra", false);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 14, bytes.end()), (std::vector<uint8_t> { 3, 2, 1, 4 }));
    auto c = CtfContainer::parse(bytes.data(), bytes.size());
    EXPECT_EQ(CtfContainer::levelToRgba(c.format, c.levels[0]), rgba);
}

TEST(CtfContainerTest, RefusesMalformedContainers)
{
    auto good = CtfContainer::encode(solid(4, 4, 9, 9, 9, 255).data(), 4, 4, "compressedAlpha", true);
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    const Case cases[] = {
        { "signature", 0, 'c' }, { "version", 3, 2 }, { "flags", 4, 2 }, { "reserved", 5, 1 }, { "format", 6, 6 },
        { "format with top bit", 6, 0x82 }, { "width exponent", 7, 13 }, { "no levels", 9, 0 }, { "too many levels", 9, 4 },
        { "level length", 13, 15 },
    };
    for (const Case& c : cases) {
        auto bad = good;
        bad[c.at] = c.value;
        EXPECT_THROW(CtfContainer::parse(bad.data(), bad.size()), ArgumentError) << c.what;
    }
    for (size_t cut : { size_t(0), size_t(9), size_t(12), good.size() - 1 })
        EXPECT_THROW(CtfContainer::parse(good.data(), cut), ArgumentError) << "cut at " << cut;
    // Readers take both codes of a pair.
    auto even = good;
    even[6] = 4;
    EXPECT_EQ(CtfContainer::parse(even.data(), even.size()).format, "compressedAlpha");
}

// A sheet of any size: its sides in the header, every level read back at its own size in
// each format; power-of-two sheets keep the first version's header, byte for byte.
TEST(CtfContainerTest, SheetsOfAnySizeGiveTheirSidesAndReadBack)
{
    std::vector<uint8_t> rgba(20 * 12 * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = uint8_t(i % 4 == 3 ? 255 : (i * 7) % 256);
    for (const char* format : { "bgra", "compressed", "compressedAlpha" }) {
        auto bytes = CtfContainer::encode(rgba.data(), 20, 12, format, false, true);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12),
            (std::vector<uint8_t> { 'C', 'T', 'F', 2, 1, 0, bytes[6], 0, 20, 0, 12, 1 })) << format;
        auto c = CtfContainer::parse(bytes.data(), bytes.size());
        EXPECT_EQ(c.width, 20);
        EXPECT_EQ(c.height, 12);
        ASSERT_EQ(c.levels.size(), 1u);
        EXPECT_EQ(CtfContainer::fullPayload(format, c.levels[0]).size(), CtfContainer::payloadSize(format, 20, 12)) << format;
        auto shown = CtfContainer::levelToRgba(format, c.levels[0]);
        ASSERT_EQ(shown.size(), rgba.size()) << format;
        if (std::string(format) == "bgra") {
            EXPECT_EQ(shown, rgba);
        }
    }
    // Mip levels halve each side down to 1: 12 x 4, 6 x 2, 3 x 1, 1 x 1.
    std::vector<uint8_t> odd(12 * 4 * 4, 90);
    auto chainBytes = CtfContainer::encode(odd.data(), 12, 4, "bgra", true);
    EXPECT_EQ(chainBytes.size(), 12u + 4 * 4 + (48 + 12 + 3 + 1) * 4);
    auto chain = CtfContainer::parse(chainBytes.data(), chainBytes.size());
    ASSERT_EQ(chain.levels.size(), 4u);
    EXPECT_EQ(chain.levels[2].width, 3);
    EXPECT_EQ(chain.levels[2].height, 1);
    EXPECT_EQ(chain.levels[3].width, 1);
    auto square = CtfContainer::encode(odd.data(), 4, 4, "compressedAlpha", false);
    EXPECT_EQ(square[3], CtfContainer::VERSION);
    EXPECT_EQ(square.size(), 10u + 4 + 16);
    // Blocks the device takes only: a compressed side of 1, 2 or a multiple of 4.
    EXPECT_THROW(CtfContainer::encode(odd.data(), 6, 4, "compressed", false), ArgumentError);
    EXPECT_THROW(CtfContainer::encode(odd.data(), 12, 4, "compressedAlpha", true), ArgumentError);
    EXPECT_NO_THROW(CtfContainer::encode(odd.data(), 6, 4, "bgra", false));
    for (auto [w, h] : { std::pair(0, 4), std::pair(4097, 4), std::pair(4, -1) })
        EXPECT_THROW(CtfContainer::encode(odd.data(), w, h, "bgra", false), ArgumentError) << w << "x" << h;
}

TEST(CtfContainerTest, RefusesMalformedSizedContainers)
{
    std::vector<uint8_t> rgba(20 * 12 * 4, 255);
    auto good = CtfContainer::encode(rgba.data(), 20, 12, "compressedAlpha", false);
    ASSERT_EQ(good.size(), 12u + 4 + 5 * 3 * 16);
    ASSERT_NO_THROW(CtfContainer::parse(good.data(), good.size()));
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    const Case cases[] = {
        { "width 0", 8, 0 }, { "height 0", 10, 0 }, { "width above 4096", 7, 0x10 }, { "width 4097", 7, 0x10 },
        { "width not in whole blocks", 8, 22 }, { "height not in whole blocks", 10, 13 }, { "no levels", 11, 0 },
        { "more levels than halvings", 11, 6 }, { "level length", 15, 0xF1 }, { "unknown version", 3, 3 },
    };
    for (const Case& c : cases) {
        auto bad = good;
        bad[c.at] = c.value;
        if (std::string(c.what) == "width 4097")
            bad[8] = 1;
        EXPECT_THROW(CtfContainer::parse(bad.data(), bad.size()), ArgumentError) << c.what;
    }
    for (size_t cut : { size_t(10), size_t(11), size_t(15), good.size() - 1 })
        EXPECT_THROW(CtfContainer::parse(good.data(), cut), ArgumentError) << "cut at " << cut;
    // A plain sheet takes any side, also when it has more than one level.
    std::vector<uint8_t> plain(5 * 3 * 4, 7);
    auto bytes = CtfContainer::encode(plain.data(), 5, 3, "bgra", true);
    EXPECT_EQ(CtfContainer::parse(bytes.data(), bytes.size()).levels.size(), 3u);
}

// A font sheet, white where it shows: stored as a byte of coverage a texel, whole or sparse,
// it reads back as the very pixels; a picture with any other colour, a compressed format or
// mip levels are refused, and so is a container whose lengths do not fit the coverage flag.
TEST(CtfContainerTest, CoverageSheetsStoreAByteATexelAndReadBackTheSamePixels)
{
    std::vector<uint8_t> rgba(12 * 4 * 4, 0);
    for (int t = 0; t < 12 * 4; ++t)
        if (t % 5) {
            uint8_t* p = &rgba[t * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(t * 37 % 255 + 1);
        }
    for (bool sparse : { false, true }) {
        auto bytes = CtfContainer::encode(rgba.data(), 12, 4, "bgra", false, sparse, false, true);
        EXPECT_EQ(bytes[4], (sparse ? CtfContainer::SPARSE : 0) | CtfContainer::COVERAGE);
        size_t stored = sparse ? 6 + 12 * 4 - 10 : 12 * 4;  // a mask of 48 bits, 10 texels clear
        EXPECT_EQ(bytes.size(), 12u + 4 + stored) << sparse;
        auto c = CtfContainer::parse(bytes.data(), bytes.size());
        EXPECT_EQ(c.format, "bgra");
        EXPECT_TRUE(c.levels[0].coverage);
        EXPECT_EQ(CtfContainer::levelToRgba(c.format, c.levels[0]), rgba) << sparse;
    }
    auto grey = rgba;
    grey[4] = 254;
    EXPECT_THROW(CtfContainer::encode(grey.data(), 12, 4, "bgra", false, true, false, true), ArgumentError);
    auto colouredClear = rgba;
    colouredClear[0] = 9;
    EXPECT_THROW(CtfContainer::encode(colouredClear.data(), 12, 4, "bgra", false, true, false, true), ArgumentError);
    EXPECT_THROW(CtfContainer::encode(rgba.data(), 12, 4, "compressedAlpha", false, true, false, true), ArgumentError);
    EXPECT_THROW(CtfContainer::encode(rgba.data(), 12, 4, "bgra", true, true, false, true), ArgumentError);

    auto dxt5 = CtfContainer::encode(rgba.data(), 12, 4, "compressedAlpha", false);
    dxt5[4] = CtfContainer::COVERAGE;
    EXPECT_THROW(CtfContainer::parse(dxt5.data(), dxt5.size()), ArgumentError) << "coverage of blocks";
    auto pixels = CtfContainer::encode(rgba.data(), 12, 4, "bgra", false);
    pixels[4] = CtfContainer::COVERAGE;
    EXPECT_THROW(CtfContainer::parse(pixels.data(), pixels.size()), ArgumentError) << "four bytes a texel";
    auto sparse = CtfContainer::encode(rgba.data(), 12, 4, "bgra", false, true, false, true);
    sparse[4] = CtfContainer::SPARSE;
    EXPECT_THROW(CtfContainer::parse(sparse.data(), sparse.size()), ArgumentError) << "coverage read as pixels";
}

// A sheet half clear: the sparse container stores only the units that show, and reads back
// exactly the picture the whole one does, its clear part transparent black in every format.
TEST(CtfContainerTest, SparseLevelsLeaveClearUnitsOutAndReadBackTheSamePicture)
{
    std::vector<uint8_t> rgba(16 * 8 * 4, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &rgba[(y * 16 + x) * 4];
            // Left half shown; one clear texel with a colour keeps its block stored.
            if (x < 8)
                p[0] = uint8_t(x * 30), p[1] = uint8_t(y * 30), p[2] = 90, p[3] = uint8_t(x == 7 ? 128 : 255);
        }
    rgba[(5 * 16 + 13) * 4] = 200;
    for (const char* format : { "bgra", "compressed", "compressedAlpha" }) {
        auto whole = CtfContainer::encode(rgba.data(), 16, 8, format, true);
        auto sparse = CtfContainer::encode(rgba.data(), 16, 8, format, true, true);
        EXPECT_EQ(sparse[4], CtfContainer::SPARSE) << format;
        auto a = CtfContainer::parse(whole.data(), whole.size());
        auto b = CtfContainer::parse(sparse.data(), sparse.size());
        ASSERT_EQ(a.levels.size(), b.levels.size());
        for (size_t i = 0; i < a.levels.size(); ++i) {
            EXPECT_EQ(CtfContainer::levelToRgba(format, a.levels[i]), CtfContainer::levelToRgba(format, b.levels[i]))
                << format << " level " << i;
            EXPECT_EQ(CtfContainer::fullPayload(format, b.levels[i]),
                std::vector<uint8_t>(a.levels[i].data, a.levels[i].data + a.levels[i].size))
                << format << " level " << i;
        }
        // Level 0: the left half's units and the coloured clear texel's (DXT1 stores no colour
        // of a clear texel).
        size_t unit = CtfContainer::unitSize(format);
        size_t stored = std::string(format) == "bgra" ? 8 * 8 + 1 : std::string(format) == "compressed" ? 4 : 4 + 1;
        EXPECT_EQ(b.levels[0].size, stored * unit) << format;
        auto shown = CtfContainer::levelToRgba(format, b.levels[0]);
        EXPECT_EQ(std::vector<uint8_t>(shown.begin() + (2 * 16 + 12) * 4, shown.begin() + (2 * 16 + 12) * 4 + 4),
            (std::vector<uint8_t> { 0, 0, 0, 0 })) << format;
    }
}

TEST(CtfContainerTest, RefusesMalformedSparseLevels)
{
    std::vector<uint8_t> rgba(8 * 4 * 4, 0);
    rgba[3] = 255;
    // DXT5, 8 x 4: two blocks, a mask of one byte (0b01), the first block.
    auto good = CtfContainer::encode(rgba.data(), 8, 4, "compressedAlpha", false, true);
    ASSERT_EQ(good.size(), 10u + 4 + 1 + 16);
    EXPECT_EQ(good[14], 1);
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    const Case cases[] = {
        { "mask names a block not stored", 14, 3 }, { "mask beyond the level's blocks", 14, 5 },
        { "length short of the mask and block", 13, 16 }, { "length beyond them", 13, 18 }, { "no mask", 13, 0 },
    };
    for (const Case& c : cases) {
        auto bad = good;
        bad[c.at] = c.value;
        EXPECT_THROW(CtfContainer::parse(bad.data(), bad.size()), ArgumentError) << c.what;
    }
    for (size_t cut : { size_t(14), size_t(15), good.size() - 1 })
        EXPECT_THROW(CtfContainer::parse(good.data(), cut), ArgumentError) << "cut at " << cut;
}

TEST(CtfContainerTest, S3tcRoundTripsFlatBlocksAndKeepsDxt5Alpha)
{
    auto rgba = solid(4, 4, 200, 100, 50, 128);
    auto dxt5 = S3tc::decodeDxt5(S3tc::encodeDxt5(rgba.data(), 4, 4).data(), 4, 4);
    auto dxt1 = S3tc::decodeDxt1(S3tc::encodeDxt1(rgba.data(), 4, 4).data(), 4, 4);
    for (int i = 0; i < 16; ++i) {
        for (int c = 0; c < 3; ++c) {
            // 5 or 6 bits per channel: within one step of 8.
            EXPECT_NEAR(dxt5[i * 4 + c], rgba[i * 4 + c], 8);
            EXPECT_NEAR(dxt1[i * 4 + c], rgba[i * 4 + c], 8);
        }
        EXPECT_EQ(dxt5[i * 4 + 3], 128);
        EXPECT_EQ(dxt1[i * 4 + 3], 255);
    }
}

TEST(CtfContainerTest, DecodesAHandMadeDxt1BlockWithTransparency)
{
    // colour0 = 0 (black) <= colour1 = 0xFFFF (white): three colours and transparent black.
    const uint8_t block[8] = { 0x00, 0x00, 0xFF, 0xFF, 0b11100100, 0, 0, 0 };
    auto px = S3tc::decodeDxt1(block, 4, 4);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[4], 255);
    EXPECT_EQ(px[8], 128);
    EXPECT_EQ(px[15], 0);  // index 3: transparent
}

// Flat colours come back within one step of the blend the endpoints allow, not the seven a
// truncated 565 endpoint loses; DXT1 keeps clear texels clear and the rest solid.
TEST(CtfContainerTest, S3tcKeepsFlatColoursCloseAndDxt1ClearTexelsClear)
{
    for (uint8_t v : { uint8_t(0x1C), uint8_t(0x39), uint8_t(0x51), uint8_t(0x5B), uint8_t(0xED), uint8_t(0x07) }) {
        auto rgba = solid(4, 4, v, static_cast<uint8_t>(255 - v), v, 255);
        for (int alpha : { 0, 1 }) {
            auto out = alpha ? S3tc::decodeDxt5(S3tc::encodeDxt5(rgba.data(), 4, 4).data(), 4, 4)
                             : S3tc::decodeDxt1(S3tc::encodeDxt1(rgba.data(), 4, 4).data(), 4, 4);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out[c], rgba[c], 2) << "value " << int(v) << " channel " << c << (alpha ? " dxt5" : " dxt1");
        }
    }
    // A block half clear, half one solid colour.
    std::vector<uint8_t> px;
    for (int i = 0; i < 16; ++i)
        px.insert(px.end(), i % 4 < 2 ? std::initializer_list<uint8_t> { 0, 0, 0, 0 } : std::initializer_list<uint8_t> { 0x39, 0x51, 0x5B, 255 });
    auto out = S3tc::decodeDxt1(S3tc::encodeDxt1(px.data(), 4, 4).data(), 4, 4);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(out[i * 4 + 3], px[i * 4 + 3]) << i;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[i * 4 + c], px[i * 4 + c], 4) << i;
    }
}

// An anti-aliased edge keeps exact clear and solid texels beside its partial ones.
TEST(CtfContainerTest, Dxt5KeepsClearAndSolidAlphaExactBesideAnEdge)
{
    const uint8_t alphas[16] = { 0, 0, 0, 0, 0, 40, 90, 160, 200, 255, 255, 255, 255, 255, 255, 255 };
    std::vector<uint8_t> px;
    for (uint8_t a : alphas)
        px.insert(px.end(), { 200, 120, 60, a });
    auto out = S3tc::decodeDxt5(S3tc::encodeDxt5(px.data(), 4, 4).data(), 4, 4);
    for (int i = 0; i < 16; ++i) {
        if (alphas[i] == 0 || alphas[i] == 255)
            EXPECT_EQ(out[i * 4 + 3], alphas[i]) << i;
        else
            EXPECT_NEAR(out[i * 4 + 3], alphas[i], 16) << i;
    }
}

// Blocks of anti-aliased words over a ground, with their shadow: each texel a blend of the
// three colours (a glyph's edge), off any one line, so the block's extremes are not its best
// endpoints: trying every split of its texels along the axis comes closer.
TEST(CtfContainerTest, S3tcKeepsBlocksOfAntiAliasedWordsClose)
{
    const int ground[3] = { 117, 74, 34 }, ink[3] = { 255, 246, 224 }, shadow[3] = { 10, 14, 20 };
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 255;
    };
    double squares[2] = {};
    long channels = 0;
    for (int block = 0; block < 400; ++block) {
        std::vector<uint8_t> px;
        for (int i = 0; i < 16; ++i) {
            int wi = next() % 3 == 0 ? int(next()) : 0, ws = next() % 4 == 0 ? int(next() % 128) : 0;
            wi = std::min(wi, 255 - ws);
            for (int c = 0; c < 3; ++c)
                px.push_back(static_cast<uint8_t>((ink[c] * wi + shadow[c] * ws + ground[c] * (255 - wi - ws)) / 255));
            px.push_back(255);
        }
        auto outs = { S3tc::decodeDxt1(S3tc::encodeDxt1(px.data(), 4, 4).data(), 4, 4),
            S3tc::decodeDxt5(S3tc::encodeDxt5(px.data(), 4, 4).data(), 4, 4) };
        int k = 0;
        for (const auto& out : outs) {
            for (size_t i = 0; i < px.size(); i += 4)
                for (size_t c = 0; c < 3; ++c)
                    squares[k] += double(out[i + c] - px[i + c]) * (out[i + c] - px[i + c]);
            ++k;
        }
        channels += 48;
    }
    // Endpoints from the block's extremes refined by least squares alone leave 10.4 and 10.8.
    EXPECT_LT(std::sqrt(squares[0] / channels), 10.3);
    EXPECT_LT(std::sqrt(squares[1] / channels), 10.6);
}

// The closer fit moves a block's texels less by their largest channel, the change a texel
// shows, than the default fit of the same blocks.
TEST(CtfContainerTest, S3tcCloserFitMovesWordsLessByTheirLargestChannel)
{
    const int ground[3] = { 40, 120, 90 }, ink[3] = { 250, 230, 120 }, shadow[3] = { 20, 10, 60 };
    uint32_t seed = 777;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 255;
    };
    double squares[2] = {};
    for (int block = 0; block < 400; ++block) {
        std::vector<uint8_t> px;
        for (int i = 0; i < 16; ++i) {
            int wi = next() % 3 == 0 ? int(next()) : 0, ws = next() % 4 == 0 ? int(next() % 128) : 0;
            wi = std::min(wi, 255 - ws);
            for (int c = 0; c < 3; ++c)
                px.push_back(static_cast<uint8_t>((ink[c] * wi + shadow[c] * ws + ground[c] * (255 - wi - ws)) / 255));
            px.push_back(255);
        }
        for (int closer : { 0, 1 }) {
            auto out = S3tc::decodeDxt5(S3tc::encodeDxt5(px.data(), 4, 4, closer).data(), 4, 4);
            for (size_t i = 0; i < px.size(); i += 4) {
                int worst = 0;
                for (size_t c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(out[i + c] - px[i + c]));
                squares[closer] += double(worst) * worst;
            }
        }
    }
    EXPECT_LT(squares[1], squares[0] * 0.97);
}
