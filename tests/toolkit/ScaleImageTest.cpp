/*
 * Tests images cut into three or nine pieces that stretch without distorting their ends or
 * corners. The textures classes cut a source texture into pieces, and the image classes lay those
 * pieces out as quads in a batch. Setting a size or colour does not touch the batch at once:
 * flatten() or rendering builds it, so the tests flatten before they read quads. Other tests cover
 * trimmed frames, hit testing, bounds and who disposes a shared texture. The last picture is
 * compared with a stored one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ToolkitFixture.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/textures/Texture.h"
#include "support/GoldenImage.h"
#include "toolkit/display/Scale3Image.h"
#include "toolkit/display/Scale9Image.h"
#include "toolkit/textures/Scale3Textures.h"
#include "toolkit/textures/Scale9Textures.h"

using engine::textures::Texture;
using runtime::Ref;
using runtime::geom::Rectangle;
using toolkit::display::Scale3Image;
using toolkit::display::Scale9Image;
using toolkit::textures::Scale3Textures;
using toolkit::textures::Scale9Textures;

namespace {

class ScaleImageTest : public toolkit_test::ToolkitTest {
protected:
    // Plain white is enough where a test reads geometry or vertex colours and not pixels.
    Ref<Texture> plain(int width, int height) { return Texture::fromColor(width, height, 0xFFFFFFFF, false, 1); }

    // The quads of the batch as (x, y, width, height), in the image's coordinates.
    static std::vector<Rectangle> quads(const engine::display::QuadBatch& batch)
    {
        std::vector<Rectangle> result;
        runtime::geom::Point topLeft, bottomRight;
        for (int32_t i = 0; i < batch.numQuads(); ++i) {
            // A quad has four vertices, the first at its top left and the last at its bottom
            // right, so quad 2 uses vertices 8 and 11. Two corners describe it fully because the
            // pieces are never rotated.
            batch.vertexData().getPosition(i * 4, topLeft);
            batch.vertexData().getPosition(i * 4 + 3, bottomRight);
            result.emplace_back(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
        }
        return result;
    }

    static void expectQuads(const std::vector<Rectangle>& actual, const std::vector<Rectangle>& expected)
    {
        // On a mismatch this leaves the helper before the loop can index past the shorter list;
        // the calling test still goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "quad " << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "quad " << i;
            EXPECT_NEAR(actual[i].width, expected[i].width, 1e-9) << "quad " << i;
            EXPECT_NEAR(actual[i].height, expected[i].height, 1e-9) << "quad " << i;
        }
    }

    static void expectRect(const Rectangle& actual, const Rectangle& expected, const char* what)
    {
        EXPECT_TRUE(actual.equals(expected)) << what << ": " << actual.x << "," << actual.y << " " << actual.width
                                             << "x" << actual.height;
    }
};

}

TEST_F(ScaleImageTest, NinePiecesAreCutAroundTheGridAndKeepTheTrimmedFrame)
{
    // The grid is the centre piece, so the right column and bottom row get what is left: 40 - 10 -
    // 20 = 10.
    auto untrimmed = runtime::make<Scale9Textures>(plain(40, 40), Rectangle(10, 10, 20, 20));
    struct Piece {
        const Ref<Texture>& texture;
        double width, height;
    };
    const Piece plainPieces[] = {
        { untrimmed->topLeft(), 10, 10 }, { untrimmed->topCenter(), 20, 10 }, { untrimmed->topRight(), 10, 10 },
        { untrimmed->middleLeft(), 10, 20 }, { untrimmed->middleCenter(), 20, 20 }, { untrimmed->middleRight(), 10, 20 },
        { untrimmed->bottomLeft(), 10, 10 }, { untrimmed->bottomCenter(), 20, 10 }, { untrimmed->bottomRight(), 10, 10 },
    };
    for (const Piece& piece : plainPieces) {
        EXPECT_DOUBLE_EQ(piece.texture->width(), piece.width);
        EXPECT_DOUBLE_EQ(piece.texture->height(), piece.height);
        EXPECT_FALSE(piece.texture->hasFrame());
    }

    // A 40 × 40 texture trimmed out of a 44 × 46 image.
    Rectangle frame(-2, -3, 44, 46);
    auto trimmedSource = Texture::fromTexture(plain(40, 40), nullptr, &frame);
    auto trimmed = runtime::make<Scale9Textures>(trimmedSource, Rectangle(10, 10, 20, 20));
    // The grid counts in the untrimmed image, so the 10 x 10 corner holds only 8 x 7 points of
    // texture. Its frame puts the trimmed margin back.
    EXPECT_DOUBLE_EQ(trimmed->topLeft()->width(), 8);
    EXPECT_DOUBLE_EQ(trimmed->topLeft()->height(), 7);
    expectRect(trimmed->topLeft()->frame(), Rectangle(-2, -3, 10, 10), "top left");
    // The centre column touches the top margin but neither side, so its frame is offset in y
    // alone.
    expectRect(trimmed->topCenter()->frame(), Rectangle(0, -3, 20, 10), "top centre");
    // No margin reaches the middle piece, so it needs no frame.
    EXPECT_FALSE(trimmed->middleCenter()->hasFrame());
    // right = 44 - 20 - 10 = 14 in the frame, 14 - 4 - (-2) = 12 in the texture.
    EXPECT_DOUBLE_EQ(trimmed->middleRight()->width(), 12);
    expectRect(trimmed->middleRight()->frame(), Rectangle(0, 0, 14, 20), "middle right");
}

TEST_F(ScaleImageTest, NineSliceLayoutStretchesEdgesAndCentreButNotCorners)
{
    struct Case {
        const char* name;
        double textureScale, width, height;
        std::vector<Rectangle> expected;
    };
    // Quads come row by row from the top left. At 100 x 60 the centre takes 100 - 20 = 80 by 60 -
    // 20 = 40. A texture scale of 2 doubles the corners to 20, which leaves 80 - 40 = 40 each way.
    // At 15 wide the right column starts at 15 - 10 = 5 and the three centre quads are left out,
    // since their width would be -5.
    const Case cases[] = {
        { "100 x 60", 1, 100, 60,
            { { 0, 0, 10, 10 }, { 10, 0, 80, 10 }, { 90, 0, 10, 10 }, { 0, 10, 10, 40 }, { 10, 10, 80, 40 },
                { 90, 10, 10, 40 }, { 0, 50, 10, 10 }, { 10, 50, 80, 10 }, { 90, 50, 10, 10 } } },
        // Narrower than both corners: no centre column, the sides overlap.
        { "15 wide", 1, 15, 60,
            { { 0, 0, 10, 10 }, { 5, 0, 10, 10 }, { 0, 10, 10, 40 }, { 5, 10, 10, 40 }, { 0, 50, 10, 10 },
                { 5, 50, 10, 10 } } },
        { "texture scale 2", 2, 80, 80,
            { { 0, 0, 20, 20 }, { 20, 0, 40, 20 }, { 60, 0, 20, 20 }, { 0, 20, 20, 40 }, { 20, 20, 40, 40 },
                { 60, 20, 20, 40 }, { 0, 60, 20, 20 }, { 20, 60, 40, 20 }, { 60, 60, 20, 20 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = runtime::make<Scale9Image>(
            runtime::make<Scale9Textures>(plain(40, 40), Rectangle(10, 10, 20, 20)), c.textureScale);
        image->setWidth(c.width);
        image->setHeight(c.height);
        // Lays the pieces out now; until then the batch does not show the new size.
        image->flatten();
        expectQuads(quads(*image->batch()), c.expected);
    }
}

TEST_F(ScaleImageTest, NaturalSizeFollowsTheTextureScaleOnlyWhenReadjusted)
{
    auto image = runtime::make<Scale9Image>(
        runtime::make<Scale9Textures>(plain(40, 40), Rectangle(10, 10, 20, 20)), 2);
    // 40 points at texture scale 2.
    EXPECT_EQ(image->width(), 80);
    EXPECT_EQ(image->height(), 80);
    // A new scale changes the corners, here from 20 to 10, but leaves the image's size alone until
    // readjustSize().
    image->setTextureScale(1);
    EXPECT_EQ(image->width(), 80);
    image->flatten();
    EXPECT_DOUBLE_EQ(quads(*image->batch())[0].width, 10);
    image->readjustSize();
    EXPECT_EQ(image->width(), 40);
    // Its own size, not its children's bounds; resizing does not scale the object.
    image->setWidth(300);
    EXPECT_EQ(image->scaleX(), 1);
    expectRect(image->getBounds(image.get()), Rectangle(0, 0, 300, 40), "bounds");
}

TEST_F(ScaleImageTest, ThreeSliceLayoutKeepsTheEndsInProportionAtTheCrossSize)
{
    struct Case {
        const char* name;
        const char* direction;
        double width, height;
        std::vector<Rectangle> expected;
    };
    // The source is three pieces of 10 x 20, or 20 x 10 when vertical. At a cross size of 40 the
    // ends double to 20, and the middle takes 100 - 20 - 20 = 60. A cross size of 0 scales the
    // ends to nothing, and no quads are added.
    const Case cases[] = {
        { "horizontal", Scale3Textures::DIRECTION_HORIZONTAL, 100, 40,
            { { 0, 0, 20, 40 }, { 20, 0, 60, 40 }, { 80, 0, 20, 40 } } },
        { "horizontal, no height", Scale3Textures::DIRECTION_HORIZONTAL, 100, 0, {} },
        { "vertical", Scale3Textures::DIRECTION_VERTICAL, 40, 100,
            { { 0, 0, 40, 20 }, { 0, 20, 40, 60 }, { 0, 80, 40, 20 } } },
        { "vertical, no width", Scale3Textures::DIRECTION_VERTICAL, 0, 100, {} },
        { "unknown direction cuts horizontally", "diagonal", 100, 40,
            { { 0, 0, 20, 40 }, { 20, 0, 60, 40 }, { 80, 0, 20, 40 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the characters, not the pointers, so the test picks the texture shape by the
        // direction's text.
        const bool vertical = std::string_view(c.direction) == Scale3Textures::DIRECTION_VERTICAL;
        auto texture = vertical ? plain(20, 30) : plain(30, 20);
        auto image = runtime::make<Scale3Image>(runtime::make<Scale3Textures>(texture, 10, 10, c.direction));
        image->setWidth(c.width);
        image->setHeight(c.height);
        image->flatten();
        expectQuads(quads(*image->batch()), c.expected);
    }
}

TEST_F(ScaleImageTest, ThreePiecesOfATrimmedTextureKeepTheirFrames)
{
    // One point was trimmed at the top and one at the bottom, two at the left and 34 - 30 - 2 = 2
    // at the right.
    Rectangle frame(-2, -1, 34, 22);
    auto texture = Texture::fromTexture(plain(30, 20), nullptr, &frame);
    auto textures = runtime::make<Scale3Textures>(texture, 10, 10);
    // regionLeft = 10 - 2 = 8; third = 34 - 20 = 14; regionRight = 14 - 4 + 2 = 12.
    EXPECT_DOUBLE_EQ(textures->first()->width(), 8);
    EXPECT_DOUBLE_EQ(textures->third()->width(), 12);
    expectRect(textures->first()->frame(), Rectangle(-2, -1, 10, 22), "first");
    // The cut runs across the height, so each piece keeps the offset of -1 in y, while the left
    // offset belongs to the first piece alone.
    expectRect(textures->second()->frame(), Rectangle(0, -1, 10, 22), "second");
    expectRect(textures->third()->frame(), Rectangle(0, -1, 14, 22), "third");

    // The same texture turned a quarter, cut from top to bottom.
    Rectangle upright(-1, -2, 22, 34);
    auto tall = Texture::fromTexture(plain(20, 30), nullptr, &upright);
    auto down = runtime::make<Scale3Textures>(tall, 10, 10, Scale3Textures::DIRECTION_VERTICAL);
    EXPECT_DOUBLE_EQ(down->first()->height(), 8);
    EXPECT_DOUBLE_EQ(down->third()->height(), 12);
    expectRect(down->first()->frame(), Rectangle(-1, -2, 22, 10), "top");
    expectRect(down->second()->frame(), Rectangle(-1, 0, 22, 10), "middle");
    expectRect(down->third()->frame(), Rectangle(-1, 0, 22, 14), "bottom");
}

TEST_F(ScaleImageTest, ChangesRebuildOnlyWhenAPropertyReallyChanges)
{
    auto image = runtime::make<Scale9Image>(
        runtime::make<Scale9Textures>(plain(40, 40), Rectangle(10, 10, 20, 20)));
    image->setColor(0xFF0000);
    image->flatten();
    ASSERT_EQ(image->batch()->numQuads(), 9);
    // Nine quads of four vertices each, so the colour must have reached 36 vertices.
    for (int32_t i = 0; i < 36; ++i)
        EXPECT_EQ(image->batch()->vertexData().getColor(i), 0xFF0000u);

    // Emptied behind its back: only a real change brings the pieces back.
    image->batch()->reset();
    image->setColor(0xFF0000);
    // 40 is already the natural width, so this is no change either.
    image->setWidth(40);
    image->flatten();
    EXPECT_EQ(image->batch()->numQuads(), 0);
    image->setColor(0x00FF00);
    image->flatten();
    EXPECT_EQ(image->batch()->numQuads(), 9);
}

TEST_F(ScaleImageTest, HitTestUsesTheImageRectangle)
{
    auto image = runtime::make<Scale3Image>(runtime::make<Scale3Textures>(plain(30, 20), 10, 10));
    image->setWidth(100);
    // The image is 100 wide and its natural 20 high. The left and top edges count as inside and
    // the right edge does not, so x 99 hits and x 100 misses.
    EXPECT_EQ(image->hitTest({ 99, 19 }), image.get());
    EXPECT_EQ(image->hitTest({ 100, 5 }), nullptr);
    image->setVisible(false);
    // With true the test is for touches, and a hidden or untouchable image is passed over. With
    // false the hidden image is still found.
    EXPECT_EQ(image->hitTest({ 5, 5 }, true), nullptr);
    EXPECT_EQ(image->hitTest({ 5, 5 }, false), image.get());
    image->setVisible(true);
    image->setTouchable(false);
    EXPECT_EQ(image->hitTest({ 5, 5 }, true), nullptr);
}

TEST_F(ScaleImageTest, BoundsInTheParentsSpaceBoxAMirroredImage)
{
    auto image = runtime::make<Scale3Image>(runtime::make<Scale3Textures>(plain(30, 20), 10, 10));
    image->setWidth(100);
    auto parent = runtime::make<engine::display::Sprite>();
    parent->addChild(image);
    // In the parent, x 0 lands on 200 and x 100 on 200 - 2 * 100 = 0. The box therefore runs from
    // 0 to 200 and is 20 * 0.5 = 10 high.
    image->setX(200);
    image->setScaleX(-2);
    image->setScaleY(0.5);
    // Flipped, the far corner is the box's left edge.
    expectRect(image->getBounds(parent.get()), Rectangle(0, 0, 200, 10), "mirrored");
}

TEST_F(ScaleImageTest, NullTexturesAreRefusedAndTheOldOnesStay)
{
    auto textures9 = runtime::make<Scale9Textures>(plain(40, 40), Rectangle(10, 10, 20, 20));
    auto image9 = runtime::make<Scale9Image>(textures9);
    try {
        image9->setTextures(nullptr);
        FAIL();
    } catch (const runtime::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Scale9Image textures cannot be null.");
    }
    // The check must come before the assignment, or the image would be left without textures after
    // the error.
    EXPECT_EQ(image9->textures(), textures9);
    try {
        runtime::make<Scale3Image>(nullptr);
        FAIL();
    } catch (const runtime::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Scale3Image textures cannot be null.");
    }
    // Cutting a null texture raises a different error type from giving an image null textures.
    EXPECT_THROW(runtime::make<Scale9Textures>(nullptr, Rectangle(0, 0, 1, 1)), runtime::TypeError);
    EXPECT_THROW(runtime::make<Scale3Textures>(nullptr, 1, 1), runtime::TypeError);
}

TEST_F(ScaleImageTest, DisposingANineSliceLeavesASourceTextureOthersStillShow)
{
    auto source = plain(40, 40);
    // A second user of the same source, which must keep it alive when the nine-slice goes.
    auto other = runtime::make<engine::display::Image>(source);
    auto image = runtime::make<Scale9Image>(runtime::make<Scale9Textures>(source, Rectangle(10, 10, 20, 20)));
    image->flatten();
    image->dispose();
    // The pieces are parts of the source's base texture, so disposing them must not dispose that
    // base while another image shows it.
    EXPECT_FALSE(source->base()->isDisposed());
    // Only the plain image is still counted.
    EXPECT_EQ(source->numImages(), 1);
    EXPECT_EQ(image->numChildren(), 0);

    // A kept texture survives losing its last user; any other goes with it, by its count.
    source->setKeepAlways(true);
    other->dispose();
    EXPECT_FALSE(source->base()->isDisposed());
    auto lone = plain(40, 40);
    auto textures = runtime::make<Scale9Textures>(lone, Rectangle(10, 10, 20, 20));
    // Nothing else uses this texture and it is not marked to be kept, so disposing its pieces
    // disposes the base too.
    textures->dispose();
    EXPECT_TRUE(lone->base()->isDisposed());
}

TEST_F(ScaleImageTest, AnotherImageRebuildsAfterTheSharedStampWasDisposed)
{
    // The two images have separate textures, so the only thing that the first one's disposal could
    // spoil for the second is what the images share among themselves.
    auto first = runtime::make<Scale9Image>(runtime::make<Scale9Textures>(plain(40, 40), Rectangle(10, 10, 20, 20)));
    auto second = runtime::make<Scale9Image>(runtime::make<Scale9Textures>(plain(40, 40), Rectangle(10, 10, 20, 20)));
    first->flatten();
    first->dispose();
    second->flatten();
    EXPECT_EQ(second->batch()->numQuads(), 9);

    auto bar = runtime::make<Scale3Image>(runtime::make<Scale3Textures>(plain(30, 20), 10, 10));
    // Taken before the disposal, so the pieces can still be examined afterwards.
    auto textures = bar->textures();
    bar->dispose();
    // The three-slice's textures belong to whoever made them.
    EXPECT_FALSE(textures->first()->base()->isDisposed());
}

TEST_F(ScaleImageTest, NineSlicePanelMatchesItsPicture)
{
    // 12 × 12: red corners, green edges, blue centre, cut on a 4-point grid.
    auto bitmap = runtime::make<runtime::display::BitmapData>(12, 12, true, 0xFF00FF00);
    // The left and top corners start at 0, the others at 12 - 4 = 8.
    for (auto [x, y] : { std::pair { 0, 0 }, { 8, 0 }, { 0, 8 }, { 8, 8 } })
        bitmap->fillRect(Rectangle(x, y, 4, 4), 0xFFFF0000);
    bitmap->fillRect(Rectangle(4, 4, 4, 4), 0xFF0000FF);
    auto texture = Texture::fromBitmapData(bitmap, false, false, 1);
    auto panel = runtime::make<Scale9Image>(runtime::make<Scale9Textures>(texture, Rectangle(4, 4, 4, 4)));
    // Without smoothing the colour borders stay sharp, and stretched pieces do not blend with
    // their neighbours.
    panel->setSmoothing("none");
    // The corners stay 4 x 4 and the blue centre becomes 60 - 8 = 52 by 40 - 8 = 32.
    panel->setWidth(60);
    panel->setHeight(40);
    panel->setX(10);
    panel->setY(10);
    // At scale 2 the corners are 8 x 8 and the height stays at its natural 12 * 2 = 24. The centre
    // is 100 - 16 = 84 wide.
    auto wide = runtime::make<Scale9Image>(runtime::make<Scale9Textures>(texture, Rectangle(4, 4, 4, 4)), 2);
    wide->setSmoothing("none");
    wide->setWidth(100);
    // The first panel ends at 10 + 60 = 70, so the two do not overlap.
    wide->setX(90);
    wide->setY(10);
    auto& root = static_cast<engine::display::Sprite&>(*engine->root());
    root.addChild(panel);
    root.addChild(wide);
    engine->stage()->setColor(0x000000);
    engine->render();
    // Has the size of the stage, and is filled after render(), when there is something drawn to
    // copy.
    auto picture = runtime::make<runtime::display::BitmapData>(kWidth, kHeight, true, 0);
    engine->context()->drawToBitmapData(*picture);
    // The comparison returns its complaint as text, so an empty string means a match and a failure
    // prints the reason.
    EXPECT_EQ(testing_support::compareWithGolden(*picture, "toolkit/golden/nine_slice.png", 4), "");
}

TEST_F(ScaleImageTest, AnAncestorsFlattenLaysThePiecesOutFirst)
{
    auto sprite = runtime::make<engine::display::Sprite>();
    auto image = runtime::make<Scale9Image>(runtime::make<Scale9Textures>(plain(40, 40), Rectangle(10, 10, 20, 20)));
    sprite->addChild(image);
    // Adding the image to a parent lays nothing out yet.
    EXPECT_EQ(image->batch()->numQuads(), 0);
    // The sprite's flatten collects what its descendants draw, so the image must build its pieces
    // before that, or the flattened sprite would lack them.
    sprite->flatten();
    EXPECT_EQ(image->batch()->numQuads(), 9);
}
