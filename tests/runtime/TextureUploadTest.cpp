#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/gpu/CtfContainer.h"
#include "runtime/gpu/GpuDevice.h"
#include "runtime/gpu/textures/Texture.h"
#include "runtime/gpu/textures/TextureBase.h"
#include "runtime/GpuTestSupport.h"

using namespace runtime;
using gpu::GpuDevice;
using Upload = GpuDevice::TextureUpload;

namespace {
constexpr uint32_t SAMPLER_NEAREST_MIPNEAREST = gputest::SAMPLER_NEAREST_MIPNEAREST;
// Linear within a level, the nearest level.
constexpr uint32_t SAMPLER_LINEAR_MIPNEAREST = 0x11000005;
}

// Which road a compressed texture takes, from what the driver reports and the setting.
TEST(TextureUpload, SoftwareRenderersGetPlainPixelsHardwareBlocksAndTheSettingOverridesEither)
{
    struct Case {
        const char* renderer;
        bool s3tc;
        Upload setting;
        bool blocks;
    };
    const Case cases[] = {
        { "llvmpipe (LLVM 15.0.6, 256 bits)", true, Upload::Auto, false },
        { "softpipe", true, Upload::Auto, false },
        { "Software Rasterizer", true, Upload::Auto, false },
        // A layered driver over the software one names it in parentheses.
        { "zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true, Upload::Auto, false },
        { "Example GPU G78", true, Upload::Auto, true },
        { "", true, Upload::Auto, true },
        { "llvmpipe (LLVM 15.0.6, 256 bits)", true, Upload::Blocks, true },
        { "Example GPU G78", true, Upload::Plain, false },
        { "llvmpipe (LLVM 15.0.6, 256 bits)", true, Upload::Plain, false },
        { "Example GPU G78", true, Upload::Blocks, true },
        // Blocks are never sent to a driver that cannot take them, whatever the setting.
        { "Example GPU G78", false, Upload::Blocks, false },
        { "Example GPU G78", false, Upload::Auto, false },
        { "llvmpipe (LLVM 15.0.6, 256 bits)", false, Upload::Blocks, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GpuDevice::choosesBlocks(c.s3tc, GpuDevice::isSoftwareRenderer(c.renderer), c.setting), c.blocks)
            << "'" << c.renderer << "' s3tc=" << c.s3tc << " setting=" << static_cast<int>(c.setting);
}

TEST(TextureUpload, TheSettingReadsItsThreeWordsAndNothingElse)
{
    EXPECT_EQ(GpuDevice::parseTextureUpload("auto"), Upload::Auto);
    EXPECT_EQ(GpuDevice::parseTextureUpload("blocks"), Upload::Blocks);
    EXPECT_EQ(GpuDevice::parseTextureUpload("plain"), Upload::Plain);
    for (const char* bad : { "", "Plain", "plain ", "compressed", "1", "yes" })
        EXPECT_FALSE(GpuDevice::parseTextureUpload(bad)) << "'" << bad << "'";
}

namespace {

// A 64x64 atlas: four regions of gradients that change in every block, alpha falling off
// across two of them, hard edges between them.
std::vector<uint8_t> atlasPixels()
{
    std::vector<uint8_t> rgba(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = &rgba[(y * 64 + x) * 4];
            int region = (y / 32) * 2 + x / 32, u = x % 32, v = y % 32;
            p[0] = uint8_t(region == 1 ? 255 - u * 8 : u * 8);
            p[1] = uint8_t(region == 2 ? v * 8 : (u * v) % 256);
            p[2] = uint8_t(128 + 127 * std::sin((x + 2 * y) / 5.0));
            p[3] = uint8_t(region < 2 ? 255 : region == 2 ? 255 - v * 8 : (u + v) % 3 == 0 ? 0 : 200);
        }
    return rgba;
}

class TextureUploadRender : public gputest::GpuTest {
protected:
    TextureUploadRender()
    {
        width = 64;
        height = 64;
    }
    void TearDown() override
    {
        GpuDevice::setTextureUpload(Upload::Auto);
        GpuTest::TearDown();
    }

    // The atlas drawn whole at its size and at half (its next level), and a region magnified.
    Ref<display::BitmapData> draw(const std::vector<uint8_t>& container, const std::string& format, size_t& held, uint32_t sampler)
    {
        size_t before = gpu::textures::TextureBase::liveBytes();
        auto texture = context->createTexture(64, 64, format, false);
        texture->uploadCompressedTextureFromBytes(container, 0, false);
        held = gpu::textures::TextureBase::liveBytes() - before;
        useTextureProgram(sampler);
        context->setTextureAt(0, texture);
        context->setBlendFactors("sourceAlpha", "oneMinusSourceAlpha");
        context->clear(0.2, 0.3, 0.4, 1);
        drawQuads({ { 0, 0, 64, 64, 1, 1, 1, 1 } }, 64, 64);
        drawQuads({ { 0, 0, 32, 32, 1, 1, 1, 1 } }, 64, 64);
        drawQuads({ { 32, 32, 32, 32, 1, 1, 1, 1, 0.4, 0.45, 0.6, 0.65 } }, 64, 64);
        auto shot = readBack();
        texture->dispose();
        return shot;
    }
};

}

// The blocks the GPU samples and the pixels decoded from them at upload show one picture.
TEST_F(TextureUploadRender, BlocksAndPlainPixelsDrawTheSameAtlasAlike)
{
    auto device = GpuDevice::current();
    if (!device->s3tc)
        GTEST_SKIP() << "the driver takes no blocks: both roads decode";
    auto rgba = atlasPixels();
    for (const char* format : { "compressed", "compressedAlpha" }) {
        for (uint32_t sampler : { SAMPLER_NEAREST_MIPNEAREST, SAMPLER_LINEAR_MIPNEAREST }) {
            auto container = gpu::CtfContainer::encode(rgba.data(), 64, 64, format, true);
            size_t blockBytes = 0, plainBytes = 0;
            GpuDevice::setTextureUpload(Upload::Blocks);
            auto blocks = draw(container, format, blockBytes, sampler);
            GpuDevice::setTextureUpload(Upload::Plain);
            auto plain = draw(container, format, plainBytes, sampler);
            // Each road is the one asked for: the GPU holds the blocks, or four bytes a texel.
            size_t levelBlocks = 0, levelPixels = 0;
            for (int side = 64; side >= 1; side /= 2) {
                levelBlocks += gpu::CtfContainer::payloadSize(format, side, side);
                levelPixels += size_t(side) * side * 4;
            }
            EXPECT_EQ(blockBytes, levelBlocks) << format;
            EXPECT_EQ(plainBytes, levelPixels) << format;
            int differing = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    if (blocks->getPixel32(x, y) != plain->getPixel32(x, y) && differing++ < 5)
                        ADD_FAILURE() << format << " sampler " << std::hex << sampler << std::dec << " at " << x << "," << y
                                      << std::hex << ": blocks " << blocks->getPixel32(x, y) << ", plain " << plain->getPixel32(x, y);
            EXPECT_EQ(differing, 0) << format;
            // Not a blank picture that would match anything.
            EXPECT_NE(plain->getPixel32(10, 10), plain->getPixel32(50, 10)) << format;
        }
    }
}

// Left to itself, the upload takes the road the device's renderer calls for.
TEST_F(TextureUploadRender, AutoTakesTheRoadTheRendererCallsFor)
{
    auto device = GpuDevice::current();
    EXPECT_EQ(device->softwareRenderer, GpuDevice::isSoftwareRenderer(device->renderer));
    auto rgba = atlasPixels();
    auto container = gpu::CtfContainer::encode(rgba.data(), 64, 64, "compressedAlpha", false);
    GpuDevice::setTextureUpload(Upload::Auto);
    size_t held = 0;
    draw(container, "compressedAlpha", held, SAMPLER_LINEAR_MIPNEAREST);
    bool blocks = device->s3tc && !device->softwareRenderer;
    EXPECT_EQ(held, blocks ? 64u * 64 : 64u * 64 * 4) << device->renderer;
}

