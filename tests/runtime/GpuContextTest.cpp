/*
 * Draws small scenes through a GPU context and compares the pixels read back with exact colours,
 * computed values or golden images. The GpuTest fixture supplies the context, the program helpers,
 * drawQuads and readBack, with a back buffer 32 pixels wide. A typical test creates a resource,
 * selects a program, binds, clears, draws and reads back, in that order, because a draw uses
 * whatever state was set before it. The texture upload mode and the skipBackBufferRaster flag are
 * static, so a test that changes one has to put it back for the tests that follow.
 */
#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/GpuStage.h"
#include "runtime/events/Event.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/gpu/CtfContainer.h"
#include "runtime/gpu/GpuDevice.h"
#include "runtime/gpu/GpuIndexBuffer.h"
#include "runtime/geom/Matrix3D.h"
#include "runtime/gpu/GpuProgram.h"
#include "runtime/gpu/GpuVertexBuffer.h"
#include "runtime/gpu/textures/Texture.h"
#include "runtime/GpuTestSupport.h"
#include "support/GoldenImage.h"

using namespace runtime;
using gputest::GpuTest;

namespace {

// 8x8 picture: four coloured quadrants with a white top row, so flips show.
Ref<display::BitmapData> quadrants(int size = 8)
{
    auto bmd = make<display::BitmapData>(size, size, true, 0);
    int h = size / 2;
    bmd->fillRect({ 0, 0, double(h), double(h) }, 0xFFFF0000);
    bmd->fillRect({ double(h), 0, double(h), double(h) }, 0xFF00FF00);
    bmd->fillRect({ 0, double(h), double(h), double(h) }, 0xFF0000FF);
    // This quadrant is half transparent, so the picture also exercises alpha; the other three are
    // opaque.
    bmd->fillRect({ double(h), double(h), double(h), double(h) }, 0x80FFFF00);
    // Painted last because it overwrites the first row of both upper quadrants. Without it the
    // upper half would be two flat colours and a shift by a row would be harder to see.
    bmd->fillRect({ 0, 0, double(size), 1 }, 0xFFFFFFFF);
    return bmd;
}

// The shift picks the channel of an ARGB value: 24 alpha, 16 red, 8 green, 0 blue. For example,
// 0xFF00FF00 with shift 8 gives 255.
uint32_t channel(uint32_t argb, int shift) { return (argb >> shift) & 255; }

}

TEST_F(GpuTest, AnnouncesContextOnLaterIterationWithDriverInfo)
{
    EXPECT_NE(context->driverInfo(), "Disposed");
    EXPECT_EQ(context->backBufferWidth(), 32);
}

TEST_F(GpuTest, TexturedQuadComesOutTheRightWayUp)
{
    auto texture = context->createTexture(8, 8, "bgra", false);
    texture->uploadFromBitmapData(quadrants());
    useTextureProgram(gputest::SAMPLER_NEAREST);
    context->setTextureAt(0, texture);
    context->clear(0, 0, 0, 1);
    // A quad is x, y, width, height and then a colour, followed by the size of the surface it is
    // laid out on. Here each of the 8x8 texels covers 4x4 pixels, so pixel (4, 8) shows texel (1,
    // 2) and the white row fills pixel rows 0 to 3.
    drawQuads({ { 0, 0, 32, 32, 1, 1, 1, 1 } }, 32, 32);
    auto shot = readBack();
    EXPECT_EQ(shot->getPixel32(1, 0), 0xFFFFFFFFu);   // the white top row is on top
    EXPECT_EQ(shot->getPixel32(4, 8), 0xFFFF0000u);   // red top-left
    EXPECT_EQ(shot->getPixel32(28, 8), 0xFF00FF00u);  // green top-right
    EXPECT_EQ(shot->getPixel32(4, 28), 0xFF0000FFu);  // blue bottom-left
    EXPECT_EQ(testing_support::compareWithGolden(*shot, "runtime/golden/textured_quad.png"), "");
}

TEST_F(GpuTest, EveryBlendFactorPairOfTheEngineMatchesItsFormula)
{
    struct Pair {
        const char* src;
        const char* dst;
    };
    // The names serve twice: they are passed to the context and looked up again by the factor
    // lambda below, so a new pair needs its factors known there as well.
    const Pair pairs[] = {
        { "one", "zero" }, { "sourceAlpha", "oneMinusSourceAlpha" }, { "one", "oneMinusSourceAlpha" },
        { "sourceAlpha", "destinationAlpha" }, { "one", "one" }, { "destinationColor", "oneMinusSourceAlpha" },
        { "sourceAlpha", "one" }, { "one", "oneMinusSourceColor" }, { "zero", "oneMinusSourceAlpha" },
    };
    // Destination (0.2, 0.4, 0.6, 0.5); source colour (0.8, 0.6, 0.2, 0.5).
    const double dst[4] = { 0.2, 0.4, 0.6, 0.5 }, src[4] = { 0.8, 0.6, 0.2, 0.5 };
    useColourProgram();
    context->clear(0, 0, 0, 0);
    for (size_t i = 0; i < std::size(pairs); ++i) {
        // With one and zero the quad replaces what is there, so the column holds exactly the
        // destination values before the pair under test is applied.
        context->setBlendFactors("one", "zero");
        // Each pair gets its own column, 3 pixels wide: nine pairs use x 0 to 26 of 32. The
        // destination fills the whole height.
        drawQuads({ { double(i * 3), 0, 3, 32, dst[0], dst[1], dst[2], dst[3] } }, 32, 32);
        context->setBlendFactors(pairs[i].src, pairs[i].dst);
        // The source covers only rows 8 to 23, which leaves plain destination above and below it
        // in the golden image.
        drawQuads({ { double(i * 3), 8, 3, 16, src[0], src[1], src[2], src[3] } }, 32, 32);
    }
    auto shot = readBack();
    // An opaque bitmap keeps the raw colour channels, even where they exceed alpha.
    auto raw = make<display::BitmapData>(32, 32, false, 0);
    context->drawToBitmapData(*raw);
    // Gives the multiplier for one channel, where c is 0 to 2 for red, green and blue and 3 for
    // alpha. The colour factors index by c, so for alpha they fall back on the alpha value itself.
    auto factor = [&](const std::string& name, int c) {
        if (name == "one") return 1.0;
        if (name == "zero") return 0.0;
        if (name == "sourceAlpha") return src[3];
        if (name == "oneMinusSourceAlpha") return 1 - src[3];
        if (name == "destinationAlpha") return dst[3];
        if (name == "destinationColor") return dst[c];
        if (name == "oneMinusSourceColor") return 1 - src[c];
        // A name without a formula fails the test here instead of being silently compared with a
        // factor of zero.
        ADD_FAILURE() << name;
        return 0.0;
    };
    for (size_t i = 0; i < std::size(pairs); ++i) {
        // Column i spans x from 3i to 3i + 2, so 3i + 1 is its middle, and row 16 lies inside the
        // source band.
        uint32_t p = raw->getPixel32(int(i * 3 + 1), 16);
        // Alpha has to come from the other readback, since the opaque bitmap does not keep it.
        double a = channel(shot->getPixel32(int(i * 3 + 1), 16), 24) / 255.0;
        for (int c = 0; c < 4; ++c) {
            // Worked example for sourceAlpha with oneMinusSourceAlpha, red channel: 0.8 * 0.5 +
            // 0.2 * 0.5 = 0.5.
            double expected = std::min(1.0, src[c] * factor(pairs[i].src, c) + dst[c] * factor(pairs[i].dst, c));
            double actual = c == 3 ? a : channel(p, 16 - 8 * c) / 255.0;
            // The tolerance of 0.02 is about five steps of an 8-bit channel, enough for the
            // rounding of both the destination and the blended result.
            EXPECT_NEAR(actual, expected, 0.02) << pairs[i].src << "/" << pairs[i].dst << " channel " << c;
        }
    }
    EXPECT_EQ(testing_support::compareWithGolden(*raw, "runtime/golden/blend_factors.png"), "");
}

TEST_F(GpuTest, UnknownBlendFactorIsRefused)
{
    EXPECT_THROW(context->setBlendFactors("half", "one"), ArgumentError);
}

TEST_F(GpuTest, OnlyTheAttributeFormatsByTheirExactNamesAreTaken)
{
    auto vb = context->createVertexBuffer(4, 8);
    for (const char* name : { "float1", "float2", "float3", "float4", "bytes4" })
        EXPECT_NO_THROW(context->setVertexBufferAt(0, vb, 0, name)) << name;
    // Near misses of the valid names: a component count out of range, wrong case, a missing digit,
    // an extra character before or after, and the empty string. Matching by prefix or by the last
    // digit alone would let some of them through.
    for (const char* name : { "float0", "float5", "bytes1", "bytes5", "floatX", "Float2", "float", "float22", "", "bfloat4" })
        EXPECT_THROW(context->setVertexBufferAt(0, vb, 0, name), ArgumentError) << name;
    // The accepted calls left the buffer on slot 0; null releases the slot.
    context->setVertexBufferAt(0, nullptr);
}

TEST_F(GpuTest, ScissorRectangleHasItsOriginAtTheTop)
{
    useColourProgram();
    context->clear(0, 0, 0, 1);
    // Covers x 4 to 13 and y 2 to 7, as the far edges are exclusive. Counted from the bottom, the
    // same rectangle would cover rows 24 to 29, and pixel (4, 2) would stay black.
    geom::Rectangle scissor(4, 2, 10, 6);
    context->setScissorRectangle(&scissor);
    drawQuads({ { 0, 0, 32, 32, 1, 0, 0, 1 } }, 32, 32);
    // Null lifts the clipping again.
    context->setScissorRectangle(nullptr);
    auto shot = readBack();
    EXPECT_EQ(shot->getPixel32(4, 2), 0xFFFF0000u);
    EXPECT_EQ(shot->getPixel32(13, 7), 0xFFFF0000u);
    // The four checks after the first step just across an edge: (13, 7) is the last pixel inside,
    // (14, 7) is right of it, (4, 8) is below and (4, 1) is above.
    EXPECT_EQ(shot->getPixel32(14, 7), 0xFF000000u);
    EXPECT_EQ(shot->getPixel32(4, 8), 0xFF000000u);
    EXPECT_EQ(shot->getPixel32(4, 1), 0xFF000000u);
    EXPECT_EQ(testing_support::compareWithGolden(*shot, "runtime/golden/scissor.png"), "");
}

TEST_F(GpuTest, RenderToTextureReadsBackTheRightWayUp)
{
    auto target = context->createTexture(16, 16, "bgra", true);
    useColourProgram();
    context->setRenderToTexture(target);
    context->clear(0, 0, 0, 0);
    // Red fills the top four rows and blue the bottom four. The two colours differ so that a
    // vertical flip anywhere between drawing and sampling swaps them.
    drawQuads({ { 0, 0, 16, 4, 1, 0, 0, 1 }, { 0, 12, 16, 4, 0, 0, 1, 1 } }, 16, 16);
    // A scissored clear-colour quad in the target: scissor rows count from the texture's top too.
    geom::Rectangle scissor(0, 4, 8, 2);
    context->setScissorRectangle(&scissor);
    drawQuads({ { 0, 0, 16, 16, 0, 1, 0, 1 } }, 16, 16);
    context->setScissorRectangle(nullptr);
    // The target has to stop being the render destination before it is sampled; a draw that does
    // both is refused, as the next test shows.
    context->setRenderToBackBuffer();
    useTextureProgram(gputest::SAMPLER_NEAREST);
    context->setTextureAt(0, target);
    context->clear(0, 0, 0, 1);
    // The 16x16 target is doubled in size, so its scissored green patch, columns 0 to 7 of rows 4
    // and 5, lands on x 0 to 15 and y 8 to 11.
    drawQuads({ { 0, 0, 32, 32, 1, 1, 1, 1 } }, 32, 32);
    auto shot = readBack();
    EXPECT_EQ(shot->getPixel32(16, 1), 0xFFFF0000u);
    EXPECT_EQ(shot->getPixel32(4, 9), 0xFF00FF00u);
    // Expects 0 and not opaque black: the target is transparent here, and the quad replaces the
    // cleared background with that transparent texel.
    EXPECT_EQ(shot->getPixel32(20, 9), 0u);
    EXPECT_EQ(shot->getPixel32(16, 30), 0xFF0000FFu);
    EXPECT_EQ(testing_support::compareWithGolden(*shot, "runtime/golden/render_to_texture.png"), "");
}

TEST_F(GpuTest, SampledRenderTargetIsRefused)
{
    auto target = context->createTexture(16, 16, "bgra", true);
    useTextureProgram(gputest::SAMPLER_NEAREST);
    context->setRenderToTexture(target);
    context->setTextureAt(0, target);
    // Only the draw may throw. Making the texture the target and binding it to a unit are each
    // accepted, in this order, because the conflict matters only when both are in use.
    EXPECT_THROW(drawQuads({ { 0, 0, 16, 16, 1, 1, 1, 1 } }, 16, 16), Error);
}

TEST_F(GpuTest, MipLevelTakesOnlyTheTopLeftRegionOfALargerBitmap)
{
    auto texture = context->createTexture(16, 16, "bgra", false);
    // The three colours tell the failures apart: blue means level 0 was sampled, green means the
    // upload took more than the top-left 8x8 of the canvas, and red is the expected result.
    auto level0 = make<display::BitmapData>(16, 16, true, 0xFF0000FF);
    texture->uploadFromBitmapData(level0, 0);
    // The mip chain's canvas keeps the first level's size; only 8x8 of it is level 1.
    auto canvas = make<display::BitmapData>(16, 16, true, 0xFF00FF00);
    canvas->fillRect({ 0, 0, 8, 8 }, 0xFFFF0000);
    texture->uploadFromBitmapData(canvas, 1);
    // Levels 2 to 4 are 4, 2 and 1 texels wide, which completes the chain for a side of 16. Their
    // regions also lie inside the red corner.
    for (int level = 2; level <= 4; ++level)
        texture->uploadFromBitmapData(canvas, level);
    useTextureProgram(gputest::SAMPLER_NEAREST_MIPNEAREST);
    context->setTextureAt(0, texture);
    context->clear(0, 0, 0, 1);
    // Drawing 16 texels across 8 pixels halves the texture, which makes the mip sampler choose
    // level 1.
    drawQuads({ { 0, 0, 8, 8, 1, 1, 1, 1 } }, 32, 32);
    auto shot = readBack();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(shot->getPixel32(x, y), 0xFFFF0000u) << x << "," << y;
}

TEST_F(GpuTest, CompressedUploadsMatchTheBgraUploadOfTheSamePicture)
{
    auto picture = quadrants(16);
    std::vector<uint8_t> rgba(16 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint32_t p = picture->getPixel32(x, y);
            uint8_t* o = &rgba[(y * 16 + x) * 4];
            // Bitmap pixels are ARGB words while the encoder is given bytes in the order red,
            // green, blue, alpha.
            o[0] = uint8_t(p >> 16), o[1] = uint8_t(p >> 8), o[2] = uint8_t(p), o[3] = uint8_t(p >> 24);
        }
    auto drawContainer = [&](const std::string& format) {
        // The last argument asks for the whole mip chain; the tests that pass false get a single
        // level.
        auto bytes = gpu::CtfContainer::encode(rgba.data(), 16, 16, format, true);
        auto texture = context->createTexture(16, 16, format, false);
        texture->uploadCompressedTextureFromBytes(bytes, 0, false);
        useTextureProgram(gputest::SAMPLER_NEAREST);
        context->setTextureAt(0, texture);
        context->clear(0, 0, 0, 0);
        drawQuads({ { 0, 0, 32, 32, 1, 1, 1, 1 } }, 32, 32);
        return readBack();
    };
    using Upload = gpu::GpuDevice::TextureUpload;
    auto bgra = drawContainer("bgra");
    // The mode has to be set before the upload it is meant to affect. Blocks hands the compressed
    // blocks to the device, while Plain decodes them to pixels first, and the same container must
    // look alike either way.
    gpu::GpuDevice::setTextureUpload(Upload::Blocks);
    auto dxt5 = drawContainer("compressedAlpha");
    gpu::GpuDevice::setTextureUpload(Upload::Plain);
    auto dxt5Cpu = drawContainer("compressedAlpha");
    auto dxt1Cpu = drawContainer("compressed");
    gpu::GpuDevice::setTextureUpload(Upload::Blocks);
    auto dxt1 = drawContainer("compressed");
    // Restored before the comparisons, so that a failed one cannot leave a forced mode behind.
    gpu::GpuDevice::setTextureUpload(Upload::Auto);
    EXPECT_EQ(testing_support::compareWithGolden(*bgra, "runtime/golden/compressed_bgra.png"), "");
    // Flat colour blocks survive block compression almost exactly.
    EXPECT_EQ(testing_support::compareWithGolden(*dxt5, "runtime/golden/compressed_bgra.png", 12), "");
    // DXT5 may differ from the BGRA picture by up to 12, since block compression is lossy.
    EXPECT_EQ(testing_support::compareWithGolden(*dxt5Cpu, "runtime/golden/compressed_bgra.png", 12), "");
    // DXT1 cannot hold the half-transparent quadrant, so its results are not compared with the
    // BGRA image. The device and the decoder read the same blocks and have to agree exactly.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(dxt1->getPixel32(x, y), dxt1Cpu->getPixel32(x, y)) << x << "," << y;
    // Each texel covers 2x2 pixels here, so this is texel (2, 4): red, and in the row of blocks
    // below the one that holds the white line.
    EXPECT_EQ(dxt1->getPixel32(4, 8), 0xFFFF0000u);
}

// A sparse container draws as the whole one does, on the device's blocks and decoded alike,
// and holds as many GPU bytes: the texture is whole, only the file leaves units out.
TEST_F(GpuTest, SparseUploadsDrawAsTheWholeContainer)
{
    auto picture = quadrants(16);
    std::vector<uint8_t> rgba(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The top-left 8x8 texels stay zero in all channels. That is an area of four whole 4x4
            // blocks, which gives the sparse encoding something to leave out.
            if (x < 8 && y < 8)
                continue;
            uint32_t p = picture->getPixel32(x, y);
            uint8_t* o = &rgba[(y * 16 + x) * 4];
            o[0] = uint8_t(p >> 16), o[1] = uint8_t(p >> 8), o[2] = uint8_t(p), o[3] = uint8_t(p >> 24);
        }
    auto draw = [&](const std::string& format, bool sparse, size_t& bytes) {
        // Taken before the texture exists, so the difference after the upload is what this one
        // texture holds.
        size_t before = gpu::textures::TextureBase::liveBytes();
        auto texture = context->createTexture(16, 16, format, false);
        texture->uploadCompressedTextureFromBytes(gpu::CtfContainer::encode(rgba.data(), 16, 16, format, false, sparse), 0, false);
        bytes = gpu::textures::TextureBase::liveBytes() - before;
        useTextureProgram(gputest::SAMPLER_NEAREST);
        context->setTextureAt(0, texture);
        context->clear(0, 0, 1, 1);
        drawQuads({ { 0, 0, 32, 32, 1, 1, 1, 1 } }, 32, 32);
        auto shown = readBack();
        // Disposed only after the readback, and before the next call, so that each measurement
        // starts from the same count.
        texture->dispose();
        return shown;
    };
    for (bool cpu : { false, true }) {
        gpu::GpuDevice::setTextureUpload(cpu ? gpu::GpuDevice::TextureUpload::Plain : gpu::GpuDevice::TextureUpload::Blocks);
        for (const char* format : { "bgra", "compressed", "compressedAlpha" }) {
            size_t wholeBytes = 0, sparseBytes = 0;
            auto whole = draw(format, false, wholeBytes);
            auto sparse = draw(format, true, sparseBytes);
            // The sizes must match even though the sparse file is allowed to omit units: the
            // omitted area still takes up its place in the texture.
            EXPECT_EQ(sparseBytes, wholeBytes) << format;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    ASSERT_EQ(sparse->getPixel32(x, y), whole->getPixel32(x, y)) << format << (cpu ? " decoded " : " ") << x << "," << y;
        }
    }
    gpu::GpuDevice::setTextureUpload(gpu::GpuDevice::TextureUpload::Auto);
}

// The live-texture figure counts what each upload leaves on the GPU (blocks where the device
// takes them, pixels where they are decoded) and gives it back on dispose.
TEST_F(GpuTest, LiveTextureBytesFollowUploadsAndDisposal)
{
    std::vector<uint8_t> rgba(16 * 16 * 4, 200);
    auto bytes = gpu::CtfContainer::encode(rgba.data(), 16, 16, "compressedAlpha", false);
    size_t before = gpu::textures::TextureBase::liveBytes();
    for (bool cpu : { false, true }) {
        gpu::GpuDevice::setTextureUpload(cpu ? gpu::GpuDevice::TextureUpload::Plain : gpu::GpuDevice::TextureUpload::Blocks);
        auto texture = context->createTexture(16, 16, "compressedAlpha", false);
        // Creating this texture counts nothing yet; the bytes appear with the upload.
        EXPECT_EQ(gpu::textures::TextureBase::liveBytes(), before);
        texture->uploadCompressedTextureFromBytes(bytes, 0, false);
        // Uploading again replaces the level's count.
        texture->uploadCompressedTextureFromBytes(bytes, 0, false);
        // DXT5 stores a 4x4 block in 16 bytes, so 16x16 texels take 16 blocks, or 256 bytes.
        // Decoded pixels take four bytes each, or 1024. A device without s3tc support decodes in
        // Blocks mode too, hence the second condition.
        size_t expected = !cpu && gpu::GpuDevice::current()->s3tc ? 16 * 16 : 16 * 16 * 4;
        EXPECT_EQ(gpu::textures::TextureBase::liveBytes() - before, expected) << (cpu ? "decoded" : "native");
        texture->dispose();
        EXPECT_EQ(gpu::textures::TextureBase::liveBytes(), before);
    }
    gpu::GpuDevice::setTextureUpload(gpu::GpuDevice::TextureUpload::Auto);
    auto target = context->createTexture(8, 8, "bgra", true);
    context->setRenderToTexture(target);
    // A render target gets its storage without any upload: once it is set as the destination, its
    // 8x8 pixels of four bytes count as 256.
    EXPECT_EQ(gpu::textures::TextureBase::liveBytes() - before, 8u * 8 * 4);
    // The context leaves the target before the texture is disposed, so it is not the render
    // destination when it goes.
    context->setRenderToBackBuffer();
    target->dispose();
    EXPECT_EQ(gpu::textures::TextureBase::liveBytes(), before);
}

TEST_F(GpuTest, MalformedCompressedDataIsRefusedWithoutTouchingTheTexture)
{
    auto texture = context->createTexture(16, 16, "compressed", false);
    std::vector<uint8_t> shortData = { 'C', 'T', 'F', 1, 0, 0, 3, 4, 4, 1, 0, 0, 0, 128 };
    EXPECT_THROW(texture->uploadCompressedTextureFromBytes(shortData, 0, false), ArgumentError);
    // A well-formed 8x8 container, so the mismatch with the 16x16 texture is the reason for the
    // refusal.
    std::vector<uint8_t> wrongSize = gpu::CtfContainer::encode(std::vector<uint8_t>(8 * 8 * 4, 255).data(), 8, 8, "compressed", false);
    EXPECT_THROW(texture->uploadCompressedTextureFromBytes(wrongSize, 0, false), ArgumentError);
    // Still zero complete levels: neither refused upload left a partial one behind.
    EXPECT_EQ(texture->completeLevels(), 0);
}

// A coverage sheet (white glyphs) draws exactly as its whole pixels do, in two bytes a texel;
// a bitmap uploaded to the same texture afterwards shows its own colours again.
TEST_F(GpuTest, CoverageUploadsDrawAsTheirPixelsInHalfTheBytes)
{
    std::vector<uint8_t> rgba(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x + y) % 3) {
                uint8_t* p = &rgba[(y * 16 + x) * 4];
                p[0] = p[1] = p[2] = 255;
                // The alpha is different for every texel, from x * 16 + y: (2, 3) gives 35 and
                // (15, 15) gives 255. A swapped axis or a shifted row therefore changes the
                // picture. Texels where x + y is a multiple of 3 stay transparent.
                p[3] = uint8_t(x * 16 + y);
            }
    auto draw = [&](bool coverage, size_t& bytes, Ref<gpu::textures::Texture>& kept) {
        size_t before = gpu::textures::TextureBase::liveBytes();
        auto texture = context->createTexture(16, 16, "bgra", false);
        texture->uploadCompressedTextureFromBytes(gpu::CtfContainer::encode(rgba.data(), 16, 16, "bgra", false, true, false, coverage), 0, false);
        bytes = gpu::textures::TextureBase::liveBytes() - before;
        useTextureProgram(gputest::SAMPLER_LINEAR);
        context->setTextureAt(0, texture);
        context->clear(0, 0, 1, 1);
        // Stretching 16 texels over 24 pixels with linear filtering puts samples between texels,
        // so the two storage forms must also agree on filtered values.
        drawQuads({ { 0, 0, 24, 24, 1, 1, 1, 1 } }, 32, 32);
        // Hands the texture to the caller, which keeps it alive after the lambda returns and lets
        // the coverage one be uploaded to again below.
        kept = texture;
        return readBack();
    };
    size_t wholeBytes = 0, coverageBytes = 0;
    Ref<gpu::textures::Texture> whole, coverage;
    auto shownWhole = draw(false, wholeBytes, whole);
    auto shownCoverage = draw(true, coverageBytes, coverage);
    EXPECT_EQ(wholeBytes, 16u * 16 * 4);
    EXPECT_EQ(coverageBytes, 16u * 16 * 2);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(shownCoverage->getPixel32(x, y), shownWhole->getPixel32(x, y)) << x << "," << y;
    // The upload has to replace the two-byte storage and the way it is sampled; otherwise the
    // quadrants would lose their colours.
    coverage->uploadFromBitmapData(quadrants(16), 0);
    useTextureProgram(gputest::SAMPLER_NEAREST);
    context->setTextureAt(0, coverage);
    context->clear(0, 0, 0, 1);
    drawQuads({ { 0, 0, 32, 32, 1, 1, 1, 1 } }, 32, 32);
    auto bitmap = readBack();
    EXPECT_EQ(bitmap->getPixel32(4, 4), 0xFFFF0000u);
    EXPECT_EQ(bitmap->getPixel32(28, 4), 0xFF00FF00u);
    EXPECT_EQ(bitmap->getPixel32(4, 28), 0xFF0000FFu);
}

// A sheet texture takes any side up to 4096 and only a file of its own size: one a row or
// column off (a power-of-two file of the next size, say) is refused and leaves it empty.
TEST_F(GpuTest, SheetTexturesTakeAnySideAndOnlyAFileOfTheirSize)
{
    // One side at a time is out of range, just below 1 or just above 4096, while the other is
    // valid, so each side's check is proved separately.
    for (auto [w, h] : { std::pair(0, 4), std::pair(4, 0), std::pair(4097, 4), std::pair(4, 4097) })
        EXPECT_THROW(context->createSheetTexture(w, h, "bgra"), ArgumentError) << w << "x" << h;
    EXPECT_THROW(context->createSheetTexture(4, 4, "bgraPacked4444"), ArgumentError);
    auto texture = context->createSheetTexture(20, 12, "compressedAlpha");
    // Sized for the largest file below, 32x16; the smaller encodings read only the first part of
    // the same white pixels.
    std::vector<uint8_t> rgba(32 * 16 * 4, 255);
    // The first two files differ from 20x12 by one 4-texel block in a single direction, the third
    // in both.
    for (auto [w, h] : { std::pair(20, 16), std::pair(24, 12), std::pair(32, 16) }) {
        auto other = gpu::CtfContainer::encode(rgba.data(), w, h, "compressedAlpha", false);
        EXPECT_THROW(texture->uploadCompressedTextureFromBytes(other, 0, false), ArgumentError) << w << "x" << h;
    }
    EXPECT_EQ(texture->completeLevels(), 0);
    // The refusals must not spoil the texture: a file of the right size is still accepted
    // afterwards and completes its single level.
    texture->uploadCompressedTextureFromBytes(gpu::CtfContainer::encode(rgba.data(), 20, 12, "compressedAlpha", false), 0, false);
    EXPECT_EQ(texture->completeLevels(), 1);
}

TEST_F(GpuTest, AsynchronousCompressedUploadAnnouncesTextureReadyLater)
{
    auto texture = context->createTexture(8, 8, "compressed", false);
    // The temporary pixel vector lives until the end of this statement, long enough for the
    // encoder to read from it.
    auto bytes = gpu::CtfContainer::encode(std::vector<uint8_t>(8 * 8 * 4, 200).data(), 8, 8, "compressed", true);
    int ready = 0;
    texture->addEventListener("textureReady", Listener::fn([&] { ++ready; }));
    texture->uploadCompressedTextureFromBytes(bytes, 0, true);
    // The event must not fire from inside the upload call; code that adds its listener just after
    // the call would miss it. It arrives when the loop runs its next frame.
    EXPECT_EQ(ready, 0);
    loop().runFrames(1);
    EXPECT_EQ(ready, 1);
    // A side of 8 has four levels: 8, 4, 2 and 1.
    EXPECT_EQ(texture->completeLevels(), 4);
}

TEST_F(GpuTest, ContextLossAnnouncesASecondContext)
{
    auto gpuStage = stage->gpuStages()[0];
    int created = 0;
    // Added after the fixture already has its context, so the count covers only the replacement.
    gpuStage->addEventListener("gpuContextCreate", Listener::fn([&] { ++created; }));
    auto texture = context->createTexture(8, 8, "bgra", false);
    gpuStage->simulateContextLoss();
    EXPECT_EQ(context->driverInfo(), "Disposed");
    // The loss takes effect at once, before any frame runs: the old context reports itself as
    // disposed and its textures refuse uploads. Disposing such a texture is still allowed and must
    // not throw.
    EXPECT_THROW(texture->uploadFromBitmapData(quadrants()), Error);
    texture->dispose();
    loop().runFrames(1);
    EXPECT_EQ(created, 1);
    auto fresh = gpuStage->gpuContext();
    // Asserted, not just expected, because the steps below would otherwise draw on the lost
    // context.
    ASSERT_NE(fresh, context);
    EXPECT_NE(fresh->driverInfo(), "Disposed");
    // Configuring and clearing shows that the new context is usable; an exception from either call
    // fails the test.
    fresh->configureBackBuffer(32, 32, 0, false);
    fresh->clear(1, 0, 0, 1);
}

TEST_F(GpuTest, BadByteCodeIsRefusedByUpload)
{
    auto program = context->createProgram();
    std::vector<uint8_t> garbage = { 1, 2, 3 };
    // Each case pairs one bad program with a valid partner where it can, so the refusal is due to
    // the bad one.
    EXPECT_THROW(program->upload(garbage, gputest::colourFragmentProgram()), Error);
    // A fragment program where the vertex program belongs.
    EXPECT_THROW(program->upload(gputest::colourFragmentProgram(), gputest::colourFragmentProgram()), Error);
    // An instruction with an unknown opcode.
    gputest::Code bad(true);
    bad.op(0x77, 0, gputest::Code::OUT, { 0, gputest::Code::VARY });
    EXPECT_THROW(program->upload(gputest::colourVertexProgram(), bad.bytes()), Error);
}

TEST_F(GpuTest, DrawingWithoutAProgramRaises)
{
    auto ib = context->createIndexBuffer(3);
    std::vector<uint32_t> idx = { 0, 1, 2 };
    // The index buffer is filled and large enough for its one triangle, so missing indices cannot
    // be the cause of the error.
    ib->uploadFromVector(std::span<const uint32_t>(idx), 0, 3);
    EXPECT_THROW(context->drawTriangles(ib), Error);
}

namespace {

// Two quads in one buffer: red over the left half, green over the right half.
Ref<gpu::GpuVertexBuffer> halves(gpu::GpuContext& context)
{
    std::vector<double> v;
    const double colours[2][4] = { { 1, 0, 0, 1 }, { 0, 1, 0, 1 } };
    for (int q = 0; q < 2; ++q)
        for (int k = 0; k < 4; ++k) {
            const auto& c = colours[q];
            // Eight values a vertex: position, four colour channels, texture coordinate. Bit 0 of
            // k selects the right side and bit 1 the lower one, so quad 1 with k = 3 is at (32,
            // 32). Each quad takes four consecutive vertices, which quadIndices relies on.
            v.insert(v.end(), { 16.0 * q + 16.0 * (k & 1), 32.0 * (k >> 1), c[0], c[1], c[2], c[3], double(k & 1), double(k >> 1) });
        }
    auto vb = context.createVertexBuffer(8, 8);
    vb->uploadFromVector(std::span<const double>(v), 0, 8);
    return vb;
}

Ref<gpu::GpuIndexBuffer> quadIndices(gpu::GpuContext& context, uint32_t quad)
{
    const uint32_t b = quad * 4;
    // Two triangles that share the edge from b + 1 to b + 2. For quad 1 the indices are 4, 5, 6
    // and 5, 7, 6.
    std::vector<uint32_t> idx = { b, b + 1, b + 2, b + 1, b + 3, b + 2 };
    auto ib = context.createIndexBuffer(6);
    ib->uploadFromVector(std::span<const uint32_t>(idx), 0, 6);
    return ib;
}

}

// Draws skip binding what the last draw left bound (a buffer's vertex array, its index
// buffer, a unit's texture): buffers and textures made, uploaded or disposed between draws,
// whose GL names come back, must still draw what they hold.
TEST_F(GpuTest, DrawsShowTheirOwnBuffersAndTexturesWhenBindingsAreKept)
{
    useColourProgram();
    // Column-major matrix from pixels to clip space, with y turned over: (0, 0) maps to (-1, 1)
    // and (32, 32) to (1, -1).
    double raw[16] = { 2.0 / 32, 0, 0, 0, 0, -2.0 / 32, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1 };
    geom::Matrix3D mvp(raw);
    double alpha[4] = { 1, 1, 1, 1 };
    context->setProgramConstantsFromVector("vertex", 0, alpha, 1);
    // The matrix starts at register 1 because register 0 holds the four ones set just before.
    context->setProgramConstantsFromMatrix("vertex", 1, mvp, true);
    auto vb = halves(*context);
    auto bindAll = [&](const Ref<gpu::GpuVertexBuffer>& buffer) {
        // The offsets 0, 2 and 6 follow the vertex layout that halves() writes and must change
        // together with it.
        context->setVertexBufferAt(0, buffer, 0, "float2");
        context->setVertexBufferAt(1, buffer, 2, "float4");
        context->setVertexBufferAt(2, buffer, 6, "float2");
    };
    // Which half shows after drawing with the index buffer: 0 left (red), 1 right (green).
    auto shows = [&](const Ref<gpu::GpuIndexBuffer>& ib) {
        context->clear(0, 0, 0, 1);
        context->drawTriangles(ib, 0, 2);
        auto shot = readBack();
        // Samples a pixel well inside each half. If both or neither show their colour the result
        // is -1, which matches no expected value.
        const bool left = shot->getPixel32(4, 16) == 0xFFFF0000u, right = shot->getPixel32(28, 16) == 0xFF00FF00u;
        return left && !right ? 0 : right && !left ? 1 : -1;
    };
    bindAll(vb);
    auto left = quadIndices(*context, 0);
    EXPECT_EQ(shows(left), 0);
    auto right = quadIndices(*context, 1);   // made while the buffer's vertex array is bound
    EXPECT_EQ(shows(right), 1);
    // In OpenGL the index buffer binding belongs to the vertex array, so making or drawing the
    // other buffer changes it. Returning to the first one proves that the kept binding is tracked
    // correctly.
    EXPECT_EQ(shows(left), 0);
    left->dispose();
    // OpenGL may hand out a deleted name again. A check by name alone would take this buffer for
    // the one just disposed and skip a binding it needs.
    auto again = quadIndices(*context, 1);   // may take the disposed buffer's name
    EXPECT_EQ(shows(again), 1);
    // Another layout of the same buffer, then the first again.
    context->setVertexBufferAt(2, nullptr);
    EXPECT_EQ(shows(right), 1);
    // Slot 2 was released for the draw above, so all three attributes are set again to return to
    // the first layout.
    bindAll(vb);
    EXPECT_EQ(shows(again), 1);
    // A disposed vertex buffer whose name a new one takes, holding the halves swapped.
    vb->dispose();
    auto swapped = halves(*context);
    // The slots were set up for the disposed buffer and have to be pointed at the new one before
    // drawing.
    bindAll(swapped);
    EXPECT_EQ(shows(quadIndices(*context, 0)), 0);

    // A unit's texture, kept bound between draws, against textures made and disposed between.
    useTextureProgram(gputest::SAMPLER_NEAREST);
    auto solid = [&](uint32_t argb) {
        auto texture = context->createTexture(8, 8, "bgra", false);
        auto bmd = make<display::BitmapData>(8, 8, true, argb);
        texture->uploadFromBitmapData(bmd);
        return texture;
    };
    auto centre = [&](const Ref<gpu::textures::Texture>& texture) {
        context->setTextureAt(0, texture);
        context->clear(0, 0, 0, 1);
        drawQuads({ { 0, 0, 32, 32, 1, 1, 1, 1 } }, 32, 32);
        return readBack()->getPixel32(16, 16);
    };
    auto blue = solid(0xFF0000FF);
    EXPECT_EQ(centre(blue), 0xFF0000FFu);
    auto yellow = solid(0xFFFFFF00);   // uploading binds it
    // Uploading yellow replaced the texture on the unit behind the last draw's back, so blue has
    // to be bound again even though it was the last one drawn.
    EXPECT_EQ(centre(blue), 0xFF0000FFu);
    EXPECT_EQ(centre(yellow), 0xFFFFFF00u);
    yellow->dispose();
    // May receive the name yellow had. Deleting a bound texture unbinds it, so a match with the
    // remembered name must not skip the new binding.
    auto white = solid(0xFFFFFFFF);
    EXPECT_EQ(centre(white), 0xFFFFFFFFu);

    // The unit chosen last is kept too: a draw from another unit, then an upload (which
    // binds on unit 0), must leave that other unit's texture where it was.
    gputest::Code onUnit1(true);
    // Samples unit 1 at the coordinate in varying 1 and keeps the texel in a temporary; the next
    // instruction forms the output from it and the quad's colour in varying 0.
    onUnit1.tex(1, gputest::Code::TEMP, { 1, gputest::Code::VARY }, 1, gputest::SAMPLER_NEAREST);
    onUnit1.op(0x03, 0, gputest::Code::OUT, { 1, gputest::Code::TEMP }, { 0, gputest::Code::VARY });
    auto unit1 = context->createProgram();
    unit1->upload(gputest::colourVertexProgram(), onUnit1.bytes());
    auto fromUnit1 = [&](const Ref<gpu::textures::Texture>& texture) {
        context->setProgram(unit1);
        // Unit 0 is emptied so that the picture can come only from unit 1, and unit 1 is released
        // again after the draw.
        context->setTextureAt(0, nullptr);
        context->setTextureAt(1, texture);
        context->clear(0, 0, 0, 1);
        drawQuads({ { 0, 0, 32, 32, 1, 1, 1, 1 } }, 32, 32);
        context->setTextureAt(1, nullptr);
        return readBack()->getPixel32(16, 16);
    };
    EXPECT_EQ(fromUnit1(blue), 0xFF0000FFu);
    auto red = solid(0xFFFF0000);
    // Creating red uploaded through unit 0 while unit 1 was the last one used. If the upload went
    // to the wrong unit, red would appear here instead of blue.
    EXPECT_EQ(fromUnit1(blue), 0xFF0000FFu);
    // The lambda leaves the unit 1 program selected, so the unit 0 program has to be chosen again
    // before centre() is called.
    useTextureProgram(gputest::SAMPLER_NEAREST);
    EXPECT_EQ(centre(red), 0xFFFF0000u);
    EXPECT_EQ(fromUnit1(white), 0xFFFFFFFFu);
    useTextureProgram(gputest::SAMPLER_NEAREST);
    EXPECT_EQ(centre(blue), 0xFF0000FFu);
}

// Headless runs skip rasterising frames no one reads: the back buffer keeps its last picture,
// render targets still draw, and a draw is still checked.
TEST_F(GpuTest, SkippedBackBufferRasterLeavesThePictureAndStillDrawsTargets)
{
    useColourProgram();
    context->clear(0, 0, 0, 1);
    // The reference picture, fully red, which must survive everything drawn to the back buffer
    // while the flag is set.
    drawQuads({ { 0, 0, 32, 32, 1, 0, 0, 1 } }, 32, 32);
    auto target = context->createTexture(16, 16, "bgra", true);

    gpu::GpuDevice::skipBackBufferRaster = true;
    context->clear(0, 0, 1, 1);
    drawQuads({ { 0, 0, 16, 16, 0, 1, 0, 1 } }, 32, 32);
    context->setRenderToTexture(target);
    context->clear(0, 0, 0, 0);
    // Blue goes to the target while the flag is still on, since only back buffer drawing is
    // skipped.
    drawQuads({ { 0, 0, 16, 16, 0, 0, 1, 1 } }, 16, 16);
    context->setRenderToBackBuffer();
    auto indices = context->createIndexBuffer(3);
    // Two triangles need six indices and the buffer has three, so the range check must run even
    // when nothing would be rasterised.
    EXPECT_THROW(context->drawTriangles(indices, 0, 2), RangeError);
    // Cleared before the readback, so that the later draw of the target reaches the back buffer.
    gpu::GpuDevice::skipBackBufferRaster = false;

    auto shot = readBack();
    EXPECT_EQ(shot->getPixel32(4, 4), 0xFFFF0000u) << "the skipped clear and draw left the picture";
    useTextureProgram(gputest::SAMPLER_NEAREST);
    context->setTextureAt(0, target);
    drawQuads({ { 0, 0, 32, 32, 1, 1, 1, 1 } }, 32, 32);
    EXPECT_EQ(readBack()->getPixel32(4, 4), 0xFF0000FFu) << "the target drawn meanwhile";
}

// Programs whose code differs only in sampler flags link once: the driver keeps one program,
// each draw still samples as its own program says, and one disposed leaves the other drawing.
TEST_F(GpuTest, ProgramsDifferingOnlyInSamplerFlagsShareOneLinkedProgram)
{
    auto texture = context->createTexture(2, 2, "bgra", false);
    auto bmd = make<display::BitmapData>(2, 2, true, 0xFF000000);
    // The left column stays black and the right one turns white, both opaque.
    bmd->fillRect({ 1, 0, 1, 2 }, 0xFFFFFFFF);
    texture->uploadFromBitmapData(bmd);
    auto nearest = context->createProgram(), linear = context->createProgram(), colour = context->createProgram();
    nearest->upload(gputest::colourVertexProgram(), gputest::tintedTextureFragmentProgram(gputest::SAMPLER_NEAREST));
    linear->upload(gputest::colourVertexProgram(), gputest::tintedTextureFragmentProgram(gputest::SAMPLER_LINEAR));
    colour->upload(gputest::colourVertexProgram(), gputest::colourFragmentProgram());
    // Equal names prove the sharing; the colour program, whose code differs, must keep its own.
    EXPECT_EQ(nearest->glProgram(), linear->glProgram());
    EXPECT_NE(nearest->glProgram(), colour->glProgram());

    // Left of the middle of a black-white pair: black when nearest, grey when linear.
    auto shows = [&](const Ref<gpu::GpuProgram>& program) {
        context->setProgram(program);
        context->setTextureAt(0, texture);
        context->clear(0, 0, 0, 1);
        drawQuads({ { 0, 0, 32, 32, 1, 1, 1, 1 } }, 32, 32);
        // Pixel 14 has its centre at 14.5 / 32 * 2 = 0.91 texels. Nearest sampling takes texel 0,
        // which is black. Linear sampling lies 0.41 of the way from the centre of texel 0 to that
        // of texel 1, giving about 104 of 255.
        return channel(readBack()->getPixel32(14, 16), 0);
    };
    EXPECT_EQ(shows(nearest), 0u);
    uint32_t grey = shows(linear);
    EXPECT_GT(grey, 64u);
    EXPECT_LT(grey, 192u);
    // Nearest is drawn again after linear because the two share one linked program: filtering has
    // to be set for each draw, not once at linking.
    EXPECT_EQ(shows(nearest), 0u);

    nearest->dispose();
    // The disposed program gives up its name, but the shared one must live on while linear still
    // uses it, so the same grey is expected next.
    EXPECT_EQ(nearest->glProgram(), 0u);
    EXPECT_EQ(shows(linear), grey);
    // Made again after its twin went, it links again or shares what is left: either way it draws.
    nearest->upload(gputest::colourVertexProgram(), gputest::tintedTextureFragmentProgram(gputest::SAMPLER_NEAREST));
    EXPECT_EQ(shows(nearest), 0u);
}
