/*
 * Tests textures from creation to disposal, together with the images that show them. The factories
 * give a concrete texture, or a sub-texture when a bitmap has to be padded; images register with
 * the textures they show, and disposing the last registered image disposes the texture.
 * Sub-textures are checked for how they map coordinates into their root, and compressed data for
 * uploads that finish in a later loop turn. The closing tests draw regions of a sheet and read the
 * pixels back, also after a lost context.
 */
#include "RenderFixture.h"

#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/errors/MissingContextError.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"
#include "engine/utils/VertexData.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/GpuStage.h"
#include "runtime/gpu/CtfContainer.h"
#include "runtime/gpu/GpuDevice.h"
#include "runtime/gpu/textures/TextureBase.h"
#include "runtime/gpu/textures/Texture.h"
#include "runtime/utils/ByteArray.h"

using engine::display::Image;
using engine::display::Quad;
using engine::textures::ConcreteTexture;
using engine::textures::SubTexture;
using engine::textures::Texture;
using runtime::Ref;
using runtime::display::BitmapData;
using runtime::geom::Rectangle;

namespace {

class TextureTest : public render_test::RenderTest {
protected:
    Ref<Texture> colorTexture(int w, int h, uint32_t argb = 0xFFFF0000)
    {
        // Made without mipmaps. The tests pass powers of two, so the result is not padded and
        // wrapped in a SubTexture.
        return Texture::fromBitmapData(runtime::make<BitmapData>(w, h, true, argb), false);
    }
    // A texture without a native base counts as disposed here.
    static bool disposed(const Texture& texture) { return !texture.base() || texture.base()->isDisposed(); }

    Ref<runtime::utils::ByteArray> ctfBytes(int w, int h, bool mipmaps)
    {
        // Opaque white: the tests using these bytes look at sizes, callbacks and lengths, not at
        // the picture. The cast comes first so that the whole product is computed in size_t, not
        // int.
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0xFF);
        return runtime::make<runtime::utils::ByteArray>(
            runtime::gpu::CtfContainer::encode(rgba.data(), w, h, "bgra", mipmaps));
    }
};

}

TEST_F(TextureTest, PaddedBitmapBecomesOwningSubTexture)
{
    // 100 x 60 is padded to 128 x 64, and the sub-texture covers 100 / 128 = 0.78125 by 60 / 64 =
    // 0.9375 of that. Scale 2 makes the width 50 while nativeWidth stays 100.
    auto texture = Texture::fromBitmapData(runtime::make<BitmapData>(100, 60, true, 0xFF00FF00), true, false, 2);
    auto* sub = dynamic_cast<SubTexture*>(texture.get());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->ownsParent());
    EXPECT_EQ(sub->root()->base()->width(), 128);
    EXPECT_EQ(sub->root()->base()->height(), 64);
    EXPECT_DOUBLE_EQ(texture->width(), 50);
    EXPECT_DOUBLE_EQ(texture->height(), 30);
    EXPECT_DOUBLE_EQ(texture->nativeWidth(), 100);
    Rectangle clipping = sub->clipping();
    EXPECT_DOUBLE_EQ(clipping.x, 0);
    EXPECT_DOUBLE_EQ(clipping.width, 0.78125);
    EXPECT_DOUBLE_EQ(clipping.height, 0.9375);
    EXPECT_TRUE(texture->premultipliedAlpha());
    EXPECT_TRUE(texture->mipMapping());
    // The padded sub-texture exposes its root's native texture and the padded bitmap; the concrete
    // texture in the next test leaves both unset.
    EXPECT_EQ(texture->qe_textureNativeTexture, sub->root()->base());
    ASSERT_TRUE(texture->qe_bmdData);

    // Both paths reach the same native texture and padded image; each is released once.
    texture->dispose();
    EXPECT_TRUE(sub->root()->base()->isDisposed());
    EXPECT_FALSE(texture->qe_bmdData);
    // A second dispose must do nothing.
    texture->dispose();
}

TEST_F(TextureTest, PowerOfTwoBitmapGivesConcreteTexture)
{
    auto texture = colorTexture(64, 64);
    auto* concrete = dynamic_cast<ConcreteTexture*>(texture.get());
    ASSERT_NE(concrete, nullptr);
    EXPECT_EQ(concrete->root(), concrete);
    EXPECT_FALSE(texture->qe_textureNativeTexture);
    EXPECT_FALSE(texture->qe_bmdData);
    // With no frame set, the texture reports its full size as the frame.
    EXPECT_DOUBLE_EQ(texture->frame().width, 64);
}

TEST_F(TextureTest, FactoriesNeedAContext)
{
    // Disposing the engine takes the context away; bitmaps and encoded bytes can still be made
    // without one.
    engine->dispose();
    auto bitmap = runtime::make<BitmapData>(4, 4);
    EXPECT_THROW(Texture::fromBitmapData(bitmap), engine::errors::MissingContextError);
    EXPECT_THROW(Texture::empty(), engine::errors::MissingContextError);
    EXPECT_THROW(Texture::fromCtfData(ctfBytes(4, 4, false)), engine::errors::MissingContextError);
}

TEST_F(TextureTest, LastImageDisposesTheTextureUnlessKeptAlways)
{
    auto texture = colorTexture(8, 8);
    auto first = runtime::make<Image>(texture);
    auto second = runtime::make<Image>(texture);
    EXPECT_EQ(texture->numImages(), 2);
    first->dispose();
    EXPECT_FALSE(disposed(*texture));
    second->dispose();
    EXPECT_TRUE(disposed(*texture));

    auto kept = colorTexture(8, 8);
    kept->setKeepAlways(true);
    // The sole image goes, yet the flag keeps the texture.
    runtime::make<Image>(kept)->dispose();
    EXPECT_FALSE(disposed(*kept));

    // Removing an image that never registered still empties the list: the texture goes.
    auto unused = colorTexture(8, 8);
    Quad stranger(1, 1);
    unused->removeImage(&stranger);
    EXPECT_TRUE(disposed(*unused));
}

TEST_F(TextureTest, ImageIsListedWithItsFirstTextureAndTheOneItShows)
{
    auto a = colorTexture(8, 8);
    auto b = colorTexture(16, 16);
    auto c = colorTexture(4, 4);
    auto other = runtime::make<Image>(b);
    auto image = runtime::make<Image>(a);
    // a keeps its entry as the image's first texture while b gains one, so the image is now listed
    // in two places.
    image->setTexture(b);
    EXPECT_EQ(a->numImages(), 1);
    EXPECT_EQ(b->numImages(), 2);

    // The other image going must not take b away from the image that still shows it.
    other->dispose();
    EXPECT_FALSE(disposed(*b));

    // Leaving b for c drops b's entry (without disposing b); a, the first, keeps it.
    image->setTexture(c);
    EXPECT_EQ(b->numImages(), 0);
    EXPECT_FALSE(disposed(*b));
    EXPECT_EQ(a->numImages(), 1);
    // Back to the first texture: the entry a already has is not doubled.
    image->setTexture(a);
    EXPECT_EQ(c->numImages(), 0);
    EXPECT_EQ(a->numImages(), 1);
    image->setTexture(b);

    // Disposal unregisters from the texture shown only: a keeps the image listed until the
    // image itself goes.
    image->dispose();
    EXPECT_EQ(b->numImages(), 0);
    EXPECT_TRUE(disposed(*b));
    EXPECT_EQ(a->numImages(), 1);
    EXPECT_FALSE(disposed(*a));
    image->dispose();
    // Dropping the last Ref destroys the image, and a must not go on listing it.
    image.reset();
    EXPECT_EQ(a->numImages(), 0);
}

TEST_F(TextureTest, AnImageSwitchedAcrossManyTexturesStaysListedTwiceAtMost)
{
    // The bitmap-font renderer's shared glyph image is never disposed and shows every glyph.
    auto first = colorTexture(8, 8);
    auto image = runtime::make<Image>(first);
    // Weak pointers show whether a texture is really freed: one still held by the image or its
    // bookkeeping would not expire.
    std::vector<std::weak_ptr<engine::textures::Texture>> passed;
    for (int i = 0; i < 200; ++i) {
        auto next = colorTexture(1, 1);
        passed.push_back(next);
        image->setTexture(next);
        EXPECT_EQ(next->numImages(), 1);
    }
    EXPECT_EQ(first->numImages(), 1);
    passed.pop_back(); // the one shown
    for (const auto& texture : passed)
        EXPECT_TRUE(texture.expired());
}

TEST_F(TextureTest, ImageTextureAndSmoothingSetters)
{
    auto small = colorTexture(8, 8);
    auto large = colorTexture(32, 16);
    auto image = runtime::make<Image>(small);
    // The refused call must leave the old texture in place, as checked after the catch. FAIL is
    // reached only if nothing was thrown.
    try {
        image->setTexture(nullptr);
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Texture cannot be null");
    }
    EXPECT_EQ(image->texture(), small);
    EXPECT_THROW(Image(nullptr), runtime::ArgumentError);

    image->setTexture(large);
    // setTexture keeps the image's size: the width stays 8 until readjustSize takes 32 x 16 from
    // the new texture.
    EXPECT_DOUBLE_EQ(image->width(), 8);
    image->readjustSize();
    EXPECT_DOUBLE_EQ(image->width(), 32);
    EXPECT_DOUBLE_EQ(image->height(), 16);

    try {
        image->setSmoothing("blurry");
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid smoothing mode: blurry");
    }
    // The rejected name left the smoothing at its default.
    EXPECT_EQ(image->smoothing(), "bilinear");
    image->setSmoothing("none");
    EXPECT_EQ(image->smoothing(), "none");
}

TEST_F(TextureTest, SubTextureOfSubTextureMapsIntoTheRoot)
{
    auto atlas = colorTexture(256, 256);
    Rectangle outerRegion(64, 0, 64, 64);
    auto outer = Texture::fromTexture(atlas, &outerRegion);
    Rectangle innerRegion(0, 32, 32, 32);
    auto inner = Texture::fromTexture(outer, &innerRegion);
    // Outer covers x 0.25 to 0.5 and y 0 to 0.25 of the atlas. Inner starts halfway down it, at 0
    // + 0.5 * 0.25 = 0.125, and is 0.5 * 0.25 = 0.125 wide and high.
    const Rectangle& root = static_cast<SubTexture&>(*inner).rootClipping();
    EXPECT_DOUBLE_EQ(root.x, 0.25);
    EXPECT_DOUBLE_EQ(root.y, 0.125);
    EXPECT_DOUBLE_EQ(root.width, 0.125);
    EXPECT_DOUBLE_EQ(root.height, 0.125);
    EXPECT_EQ(inner->base(), atlas->base());
    EXPECT_DOUBLE_EQ(inner->width(), 32);

    engine::utils::VertexData data(4);
    // Vertex 0 stays at (0, 0) and vertex 3 goes to (1, 1), so two opposite corners are mapped: 1
    // becomes 0.25 + 0.125 = 0.375 across and 0.125 + 0.125 = 0.25 down.
    data.setTexCoords(3, 1, 1);
    inner->adjustVertexData(data, 0, 4);
    runtime::geom::Point uv;
    data.getTexCoords(0, uv);
    EXPECT_DOUBLE_EQ(uv.x, 0.25);
    EXPECT_DOUBLE_EQ(uv.y, 0.125);
    data.getTexCoords(3, uv);
    EXPECT_DOUBLE_EQ(uv.x, 0.375);
    EXPECT_DOUBLE_EQ(uv.y, 0.25);

    // Sub-textures that do not own their parent release nothing.
    runtime::make<Image>(inner)->dispose();
    EXPECT_FALSE(disposed(*atlas));
}

TEST_F(TextureTest, FrameMovesQuadVerticesAndRefusesOtherCounts)
{
    auto atlas = colorTexture(64, 64);
    Rectangle region(0, 0, 20, 10);
    // The frame is the full size, with the 20 x 10 region lying 5 right and 3 down inside it. The
    // image measures 30 x 16, but its drawn corners are (5, 3) and (5 + 20, 3 + 10) = (25, 13).
    Rectangle frame(-5, -3, 30, 16);
    auto trimmed = Texture::fromTexture(atlas, &region, &frame);
    auto image = runtime::make<Image>(trimmed);
    EXPECT_DOUBLE_EQ(image->width(), 30);
    EXPECT_DOUBLE_EQ(image->height(), 16);

    engine::utils::VertexData target(4);
    image->copyVertexDataTo(target);
    runtime::geom::Point p;
    target.getPosition(0, p);
    EXPECT_DOUBLE_EQ(p.x, 5);
    EXPECT_DOUBLE_EQ(p.y, 3);
    target.getPosition(3, p);
    EXPECT_DOUBLE_EQ(p.x, 25);
    EXPECT_DOUBLE_EQ(p.y, 13);

    // The frame shifts the four corners of a quad, so a range of six vertices is refused.
    engine::utils::VertexData six(6);
    try {
        trimmed->adjustVertexData(six, 0, 6);
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Textures with a frame can only be used on quads");
    }
}

TEST_F(TextureTest, EmptyTextureUsesContentScale)
{
    // Halving the stage size while the view stays as it is gives two pixels a point. empty() then
    // makes 64 x 64 points out of 128 x 128 pixels.
    engine->stage()->setStageWidth(kWidth / 2);
    engine->stage()->setStageHeight(kHeight / 2);
    ASSERT_DOUBLE_EQ(engine::core::Engine::currentContentScaleFactor(), 2);
    auto texture = Texture::empty();
    auto* concrete = dynamic_cast<ConcreteTexture*>(texture.get());
    ASSERT_NE(concrete, nullptr);
    EXPECT_EQ(concrete->nativeWidth(), 128);
    EXPECT_EQ(concrete->nativeHeight(), 128);
    EXPECT_FALSE(concrete->premultipliedAlpha());
    EXPECT_DOUBLE_EQ(concrete->width(), 64);

    // 10 is no power of two, so this one is padded and wrapped.
    auto padded = Texture::empty(10, 10, true, true, 1);
    EXPECT_NE(dynamic_cast<SubTexture*>(padded.get()), nullptr);
    EXPECT_DOUBLE_EQ(padded->width(), 10);
}

TEST_F(TextureTest, AsynchronousCompressedUploadCallsBackOnTextureReady)
{
    Ref<ConcreteTexture> received;
    int plainCalls = 0;
    // The callback may take the texture or no argument at all; both forms are tried.
    auto withTexture = Texture::fromCtfData(ctfBytes(16, 16, true), 1, true,
        [&](Ref<ConcreteTexture> texture) { received = texture; });
    auto withoutArgument = Texture::fromCtfData(ctfBytes(8, 8, false), 1, true, [&]() { ++plainCalls; });
    // Nothing may call back inside the factory call, before the caller has its texture; the loop
    // has to turn first.
    EXPECT_FALSE(received);
    EXPECT_EQ(plainCalls, 0);
    // Mipmapping follows the data: the 16 x 16 bytes were encoded with levels, the 8 x 8 ones
    // without.
    EXPECT_TRUE(withTexture->mipMapping());
    EXPECT_FALSE(withoutArgument->mipMapping());
    EXPECT_FALSE(withTexture->premultipliedAlpha());

    for (int i = 0; i < 10 && (!received || !plainCalls); ++i)
        loop().advance(1);
    EXPECT_EQ(received, withTexture);
    EXPECT_EQ(plainCalls, 1);

    // One shot: later uploads of the same native texture do not call back again.
    Texture::uploadCtfData(withTexture->base(), ctfBytes(16, 16, true), 0, true);
    loop().advance(5);
    EXPECT_EQ(plainCalls, 1);
}

TEST_F(TextureTest, CallbackMayDisposeItsTexture)
{
    bool called = false;
    // The callback disposes the texture while its own notification is being delivered, and the
    // delivery has to survive that. The returned Ref is dropped; the callback receives one of its
    // own.
    Texture::fromCtfData(ctfBytes(8, 8, false), 1, true, [&](Ref<ConcreteTexture> texture) {
        called = true;
        texture->dispose();
    });
    for (int i = 0; i < 10 && !called; ++i)
        loop().advance(1);
    EXPECT_TRUE(called);
}

TEST_F(TextureTest, DisposingCompressedTextureEmptiesItsBytesOnlyWhenAsked)
{
    auto bytes = ctfBytes(8, 8, false);
    const uint32_t length = bytes->length();
    auto kept = Texture::fromCtfData(bytes);
    // Emptying the bytes is the default, so keeping them must be asked for before dispose. This
    // case goes first because the next one needs the bytes still filled.
    kept->qe_disposeCTFBMD = false;
    kept->dispose();
    EXPECT_EQ(bytes->length(), length);

    auto cleared = Texture::fromCtfData(bytes);
    cleared->dispose();
    EXPECT_EQ(bytes->length(), 0u);
}

TEST_F(TextureTest, UploadErrorsAreLoggedNotRaised)
{
    std::vector<std::string> lines;
    runtime::setTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    auto bytes = ctfBytes(8, 8, false);
    // 8 x 8 has four levels: 8, 4, 2 and 1.
    bytes->bytes()[9] = 9; // more levels than an 8 x 8 texture has
    Ref<ConcreteTexture> texture;
    EXPECT_NO_THROW(texture = Texture::fromCtfData(bytes));
    // The sink refers to the local lines, so it is taken out before the assertions, which may
    // leave the function early.
    runtime::setTraceSink(nullptr);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "data==null? false");
    EXPECT_EQ(lines[1], "nativeTexture==null? false");
    EXPECT_EQ(lines[2], "offset= 0");
}

TEST_F(TextureTest, HalfSizeFallbackUploadsTheNextSmallerLevel)
{
    // 8192 wide is beyond the GPU's limit: the texture is made at 4096 x 2, and must show
    // the whole picture scaled down, not its left half.
    auto bitmap = runtime::make<BitmapData>(8192, 4, true, 0xFFFF0000);
    bitmap->fillRect(Rectangle(4096, 0, 4096, 4), 0xFF0000FF);
    auto texture = Texture::fromBitmapData(bitmap, true);
    // Both sides are halved, which is just the size of the bitmap's next mipmap level.
    ASSERT_EQ(texture->base()->width(), 4096);
    ASSERT_EQ(texture->base()->height(), 2);

    auto image = runtime::make<Image>(texture);
    image->setWidth(kWidth);
    image->setHeight(kHeight);
    root().addChild(image);
    auto picture = renderAndRead();
    // The picture is stretched over the whole view, so a pixel near either side tells the halves
    // apart; the left half alone would show red at both. The mask leaves alpha out of the
    // comparison.
    EXPECT_EQ(render_test::pixelAt(*picture, 4, kHeight / 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(render_test::pixelAt(*picture, kWidth - 4, kHeight / 2) & 0xFFFFFF, 0x0000FFu);
}

namespace {

// A sheet of 20 x 12, not a power of two: four regions of a colour each, 8 x 4 at (0, 0),
// (12, 0), (0, 8), (12, 8), in whole blocks as the pack writes them, the rest clear.
constexpr uint32_t kSheetColours[] = { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00 };

// Paints the four regions into one RGBA buffer and encodes it without mipmaps.
Ref<runtime::utils::ByteArray> sheetBytes(const std::string& format)
{
    std::vector<uint8_t> rgba(20 * 12 * 4, 0);
    for (int i = 0; i < 4; ++i)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                // Region i sits in column i % 2 and row i / 2, 12 and 8 pixels apart. Region 3
                // starts at byte (8 * 20 + 12) * 4 = 688.
                uint8_t* p = &rgba[(((i / 2) * 8 + y) * 20 + (i % 2) * 12 + x) * 4];
                uint32_t c = kSheetColours[i];
                // The colours are ARGB words and the buffer is RGBA bytes, so the channels are
                // taken apart by hand.
                p[0] = uint8_t(c >> 16), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c), p[3] = 0xFF;
            }
    return runtime::make<runtime::utils::ByteArray>(runtime::gpu::CtfContainer::encode(rgba.data(), 20, 12, format, false, true));
}

// Each region drawn four times its size side by side: 32 x 16 a region.
void showRegions(engine::display::Sprite& root, const Ref<Texture>& sheet)
{
    for (int i = 0; i < 4; ++i) {
        Rectangle region((i % 2) * 12, (i / 2) * 8, 8, 4);
        // These sub-textures do not own the sheet, so disposing the images leaves it to the
        // caller.
        auto image = runtime::make<Image>(Texture::fromTexture(sheet, &region));
        image->setScale(4);
        image->setX((i % 2) * 32);
        image->setY((i / 2) * 16);
        root.addChild(image);
    }
}

void expectRegionsShown(const BitmapData& picture, const std::string& what)
{
    // Two points near opposite corners and one in the middle. At four times the size, bilinear
    // smoothing blends within 2 pixels of an edge, so pixels 2 and 29 of 32 (centres 2.5 and 29.5)
    // still show the pure colour.
    for (int i = 0; i < 4; ++i)
        for (auto [x, y] : { std::pair(2, 2), std::pair(29, 13), std::pair(16, 8) })
            EXPECT_EQ(render_test::pixelAt(picture, (i % 2) * 32 + x, (i / 2) * 16 + y), kSheetColours[i])
                << what << " region " << i << " at " << x << "," << y;
}

}

// A texture file's sheet is as large as it says, not rounded to a power of two: its regions
// show where the atlas names them, on the device's blocks and decoded alike, and the GPU
// holds the sheet's own bytes.
TEST_F(TextureTest, SheetsOfAnySizeShowTheirRegionsAndHoldTheirOwnBytes)
{
    for (bool cpu : { false, true }) {
        runtime::gpu::GpuDevice::setTextureUpload(cpu ? runtime::gpu::GpuDevice::TextureUpload::Plain : runtime::gpu::GpuDevice::TextureUpload::Blocks);
        for (const char* format : { "bgra", "compressed", "compressedAlpha" }) {
            std::string what = std::string(format) + (cpu ? " decoded" : "");
            // Taken first, so that textures already alive do not enter the difference.
            size_t before = runtime::gpu::textures::TextureBase::liveBytes();
            auto sheet = Texture::fromCtfData(sheetBytes(format));
            ASSERT_EQ(sheet->base()->width(), 20) << what;
            ASSERT_EQ(sheet->base()->height(), 12) << what;
            EXPECT_DOUBLE_EQ(sheet->width(), 20);
            EXPECT_DOUBLE_EQ(sheet->height(), 12);
            // Data stays in blocks for a compressed format, with block upload chosen and a device
            // that has S3TC; otherwise the texture holds four bytes a pixel.
            bool blocks = std::string(format) != "bgra" && !cpu && runtime::gpu::GpuDevice::current()->s3tc;
            // For 240 pixels: compressed takes half a byte each, 120; compressedAlpha one byte,
            // 240; decoded or bgra four, 960.
            size_t held = std::string(format) == "compressed" && blocks ? 20 * 12 / 2 : blocks ? 20 * 12 : 20 * 12 * 4;
            EXPECT_EQ(runtime::gpu::textures::TextureBase::liveBytes() - before, held) << what;
            showRegions(root(), sheet);
            expectRegionsShown(*renderAndRead(), what);
            // Disposes the images along with their removal; the sheet needs its own dispose before
            // the count can return to where it began.
            root().removeChildren(0, -1, true);
            sheet->dispose();
            EXPECT_EQ(runtime::gpu::textures::TextureBase::liveBytes(), before) << what;
        }
    }
    // The upload mode is static and would carry over into later tests.
    runtime::gpu::GpuDevice::setTextureUpload(runtime::gpu::GpuDevice::TextureUpload::Auto);
    // A region keeps its size exactly: 15 / 22 * 22 is not 15 in doubles, and layouts cut
    // sizes to whole numbers.
    std::vector<uint8_t> rgba(22 * 4 * 4, 0xFF);
    auto sheet = Texture::fromCtfData(runtime::make<runtime::utils::ByteArray>(runtime::gpu::CtfContainer::encode(rgba.data(), 22, 4, "bgra", false)));
    Rectangle region(1, 0, 15, 2);
    auto sub = Texture::fromTexture(sheet, &region);
    // Compared exactly: a size worked back from the clipping fraction could miss 15 by a rounding
    // step.
    EXPECT_EQ(sub->width(), 15);
    EXPECT_EQ(sub->height(), 2);
    EXPECT_EQ(sub->nativeWidth(), 15);
    EXPECT_EQ(sub->nativeHeight(), 2);
    sheet->dispose();
}

namespace {

// Keeps lost-context handling on for the whole life of the fixture: on before the base SetUp, off
// after the base TearDown. The setting is static, so leaving it on would reach other tests.
class SheetLostContextTest : public TextureTest {
protected:
    void SetUp() override
    {
        engine::core::Engine::setHandleLostContext(true);
        TextureTest::SetUp();
    }
    void TearDown() override
    {
        TextureTest::TearDown();
        engine::core::Engine::setHandleLostContext(false);
    }
};

}

// A lost context makes the sheet again at its own size from its file.
TEST_F(SheetLostContextTest, ASheetOfAnySizeComesBackAtItsSize)
{
    auto sheet = Texture::fromCtfData(sheetBytes("compressedAlpha"));
    // These images are made before the loss and drawn again after it, so their sub-textures must
    // find the sheet's new base.
    showRegions(root(), sheet);
    // Kept for comparison: a new context and a new base are the signs that the sheet was made
    // again.
    const auto oldContext = engine->context();
    const auto oldBase = sheet->base();
    engine->gpuStage()->simulateContextLoss();
    // The new context arrives in a later loop turn; the bound ends the wait if it does not come.
    for (int i = 0; i < 10 && engine->context() == oldContext; ++i)
        loop().advance(1);
    ASSERT_NE(engine->context(), oldContext);
    ASSERT_NE(sheet->base(), oldBase);
    EXPECT_EQ(sheet->base()->width(), 20);
    EXPECT_EQ(sheet->base()->height(), 12);
    expectRegionsShown(*renderAndRead(), "after the loss");
}
