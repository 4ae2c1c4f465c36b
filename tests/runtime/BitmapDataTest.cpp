/*
 * Exercises bitmap storage, pixel transfer, drawing and image decoding by setting up tiny bitmaps
 * and reading single pixels back as 0xAARRGGBB values. The sizes are small enough to work out each
 * expected colour by hand, including the rounding that premultiplied alpha brings. Transfers and
 * draws go from a source bitmap or display object into a separate destination, which mostly starts
 * as 0 so that untouched pixels show up. One scene is also compared with a stored image.
 */
#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/utils/ByteArray.h"
#include "support/GoldenImage.h"

using namespace runtime;
using display::BitmapData;

TEST(BitmapDataTest, RefusesSizesThePlatformRefuses)
{
    // The first three have a side of zero or less, and 8193 is one over the longest side accepted.
    // 8192x8192 has legal sides, so it fails on area: 67,108,864 pixels, against the 16,777,216 of
    // the accepted 8192x2048.
    for (auto [w, h] : { std::pair { 0, 1 }, { 1, 0 }, { -3, 4 }, { 8193, 1 }, { 8192, 8192 } })
        EXPECT_THROW(BitmapData(w, h), ArgumentError) << w << "x" << h;
    EXPECT_NO_THROW(BitmapData(8192, 2048));
}

TEST(BitmapDataTest, KeepsPixelsPremultipliedLikeThePlatform)
{
    BitmapData bmd(2, 1, true, 0);
    bmd.setPixel32(0, 0, 0x00FF0000);  // colour of a fully transparent pixel is lost
    // Green 0x80 at alpha 0x80 is stored as 128*128/255 = 64. Reading gives 64*255/128 = 127.5,
    // which must round up to return 0x80; truncation would give 0x7F.
    bmd.setPixel32(1, 0, 0x80FF8000);
    EXPECT_EQ(bmd.getPixel32(0, 0), 0u);
    EXPECT_EQ(bmd.getPixel32(1, 0), 0x80FF8000u);
    // Without transparency the alpha byte passed in is ignored and reads back as 0xFF.
    BitmapData opaque(1, 1, false, 0x00123456);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);
}

TEST(BitmapDataTest, FillRectAndCopyPixelsClipToBothBitmaps)
{
    BitmapData src(4, 4, true, 0xFFFF0000);
    // Only columns and rows 2 and 3 exist inside this rectangle, so the source becomes red with a
    // blue 2x2 block at the bottom right.
    src.fillRect({ 2, 2, 10, 10 }, 0xFF0000FF);
    BitmapData dst(4, 4, true, 0);
    dst.copyPixels(src, { 1, 1, 3, 3 }, { -1, 2 });
    // Destination (x, y) shows source (x + 2, y - 1); the source's column 1 fell off the left.
    EXPECT_EQ(dst.getPixel32(0, 2), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel32(1, 2), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel32(0, 3), 0xFF0000FFu);
    EXPECT_EQ(dst.getPixel32(1, 3), 0xFF0000FFu);
    // Column 2 would need source column 4, which does not exist, so the destination keeps its old
    // value.
    EXPECT_EQ(dst.getPixel32(2, 2), 0u);
    EXPECT_EQ(dst.getPixel32(3, 3), 0u);
}

TEST(BitmapDataTest, CopyPixelsReplacesOrMergesAlpha)
{
    BitmapData src(1, 1, true, 0x800000FF);
    BitmapData replace(1, 1, true, 0xFFFF0000), merge(1, 1, true, 0xFFFF0000);
    replace.copyPixels(src, src.rect(), { 0, 0 });
    // The last argument selects blending over the destination. Source alpha is 128, so red keeps
    // 255*(255-128)/255 = 127 (0x7F), blue adds 128 (0x80) and alpha sums to 255.
    merge.copyPixels(src, src.rect(), { 0, 0 }, nullptr, nullptr, true);
    EXPECT_EQ(replace.getPixel32(0, 0), 0x800000FFu);
    EXPECT_EQ(merge.getPixel32(0, 0), 0xFF7F0080u);
}

TEST(BitmapDataTest, GetAndSetPixelsUseBigEndianArgbAndStopAtTheEndOfInput)
{
    BitmapData bmd(2, 2, true, 0xFF223344);
    auto bytes = bmd.getPixels({ 0, 0, 2, 1 });
    ASSERT_EQ(bytes->length(), 8u);
    EXPECT_EQ(bytes->at(0), 0xFF);
    EXPECT_EQ(bytes->at(3), 0x44);
    utils::ByteArray input;
    input.writeUnsignedInt(0xFFABCDEF);
    input.writeUnsignedInt(0xFF000000);
    input.writeByte(1);
    // Writing left the position at the end, and setPixels reads from the current position.
    input.setPosition(0);
    // Nine bytes hold two whole pixels and a quarter of a third. The two complete ones stay
    // written despite the exception, and the third keeps its old colour.
    EXPECT_THROW(bmd.setPixels(bmd.rect(), input), EOFError);
    EXPECT_EQ(bmd.getPixel32(0, 0), 0xFFABCDEFu);
    EXPECT_EQ(bmd.getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(bmd.getPixel32(0, 1), 0xFF223344u);
}

TEST(BitmapDataTest, DrawAtHalfScaleWithSmoothingAveragesBlocks)
{
    // The mip chain: a bitmap drawn at 0.5 with smoothing gives the mean of each 2x2 block.
    BitmapData src(4, 2, true, 0xFF000000);
    src.setPixel32(0, 0, 0xFFFFFFFF);
    src.setPixel32(1, 1, 0xFFFFFFFF);
    BitmapData dst(2, 1, true, 0);
    geom::Matrix half(0.5, 0, 0, 0.5, 0, 0);
    dst.draw(src, &half, nullptr, {}, nullptr, true);
    // The left block has two white and two black pixels: 510/4 = 127.5, rounded up to 0x80.
    EXPECT_EQ(dst.getPixel32(0, 0), 0xFF808080u);
    EXPECT_EQ(dst.getPixel32(1, 0), 0xFF000000u);
}

TEST(BitmapDataTest, DrawWithoutSmoothingPicksNearestAndHonoursTheClip)
{
    BitmapData src(2, 2, true, 0xFF00FF00);
    src.setPixel32(1, 1, 0xFFFF0000);
    BitmapData dst(4, 4, true, 0);
    geom::Matrix twice(2, 0, 0, 2, 0, 0);
    geom::Rectangle clip(0, 0, 3, 4);
    dst.draw(src, &twice, nullptr, {}, &clip, false);
    // Source pixel (1, 1) covers destination columns and rows 2 to 3. The clip is three wide, so
    // (2, 2) turns red while (3, 3) stays empty.
    EXPECT_EQ(dst.getPixel32(2, 2), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(dst.getPixel32(3, 3), 0u);
}

TEST(BitmapDataTest, DrawsAShapeWithItsChildrenTransforms)
{
    auto sprite = make<display::Sprite>();
    auto marker = make<display::Shape>();
    marker->graphics().lineStyle(2, 0xFFFFFF, 1);
    marker->graphics().beginFill(0xFF4000, 0.8);
    marker->graphics().drawCircle(0, 0, 6);
    marker->graphics().endFill();
    marker->setX(10);
    marker->setY(8);
    sprite->addChild(marker);
    sprite->graphics().beginFill(0x2040FF);
    sprite->graphics().drawRect(0, 0, 4, 4);
    BitmapData canvas(20, 16, true, 0);
    // This shift is applied on top of the child's own position, so the circle's centre lands at
    // (10 + 2, 8) and the rectangle starts at x = 2.
    geom::Matrix offset(1, 0, 0, 1, 2, 0);
    canvas.draw(*sprite, &offset);
    EXPECT_EQ(canvas.getPixel32(3, 1), 0xFF2040FFu);
    // Fill alpha 0.8 gives 0.8*255 = 204, or 0xCC. Only alpha is compared here.
    EXPECT_EQ(canvas.getPixel32(12, 8) >> 24, 0xCCu);      // the centre is the fill
    EXPECT_EQ(canvas.getPixel32(12, 2) & 0xFFFFFF, 0xFFFFFFu);  // the top of the ring is the stroke
    EXPECT_EQ(canvas.getPixel32(19, 15), 0u);
    // The stroke straddles the outline, adding half its thickness on both sides: 12 + 2 = 14.
    EXPECT_DOUBLE_EQ(marker->width(), 14);
    EXPECT_EQ(testing_support::compareWithGolden(canvas, "runtime/golden/shape.png"), "");
}

TEST(BitmapDataTest, DisposedBitmapsRaiseOnUse)
{
    BitmapData bmd(2, 2);
    bmd.dispose();
    // A second dispose must do nothing rather than throw.
    bmd.dispose();
    EXPECT_THROW(bmd.width(), ArgumentError);
    EXPECT_THROW(bmd.getPixel32(0, 0), ArgumentError);
}

TEST(ImageCodecTest, MalformedImagesGiveAnErrorNotABitmap)
{
    std::string error;
    const std::vector<std::vector<uint8_t>> cases = {
        {}, { 0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0 }, { 0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0 }, { 'G', 'I', 'F', '8' },
    };
    for (const auto& bytes : cases) {
        // Cleared per case so that a message left by the previous one cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(display::ImageCodec::decode(bytes.data(), bytes.size(), error));
        EXPECT_FALSE(error.empty());
    }
    BitmapData bmd(3, 2, true, 0x80402010);
    auto png = display::ImageCodec::encodePng(bmd);
    auto back = display::ImageCodec::decode(png.data(), png.size(), error);
    ASSERT_TRUE(back);
    // Compared with the stored pixel rather than the literal, so only loss in the PNG round trip
    // can fail this.
    EXPECT_EQ(back->getPixel32(2, 1), bmd.getPixel32(2, 1));
}
