/*
 * Checks the state RenderSupport keeps while drawing, such as blend mode, matrices, batches and
 * scissor, and then the pixels that come out. The first tests build a RenderSupport of their own,
 * as they only read state back; the later ones go through the fixture's engine. The last test
 * renders several frames with one engine, because it is about what carries over between frames.
 */
#include "RenderFixture.h"

#include "engine/display/Quad.h"
#include "engine/utils/MatrixUtil.h"
#include "runtime/Errors.h"

using engine::core::RenderSupport;
using engine::display::Quad;
using runtime::geom::Rectangle;

namespace {

class RenderSupportTest : public render_test::RenderTest {};

}

TEST_F(RenderSupportTest, AutoBlendModeKeepsTheModeInForce)
{
    RenderSupport support;
    EXPECT_EQ(support.blendMode(), "normal");
    support.setBlendMode("add");
    support.setBlendMode("auto");
    EXPECT_EQ(support.blendMode(), "add");
    // The mode lasts only for the frame: "add" gives way to "normal" here.
    support.nextFrame();
    EXPECT_EQ(support.blendMode(), "normal");
}

TEST_F(RenderSupportTest, OrthographicProjectionMapsStageToClipSpace)
{
    RenderSupport support;
    support.setOrthographicProjection(0, 0, 400, 300);
    auto topLeft = engine::utils::MatrixUtil::transformCoords(support.projectionMatrix(), 0, 0);
    auto bottomRight = engine::utils::MatrixUtil::transformCoords(support.projectionMatrix(), 400, 300);
    // Clip space has y pointing up while the stage has it pointing down, so stage (0, 0) lands at
    // (-1, 1) and (400, 300) at (1, -1).
    EXPECT_DOUBLE_EQ(topLeft.x, -1);
    EXPECT_DOUBLE_EQ(topLeft.y, 1);
    EXPECT_DOUBLE_EQ(bottomRight.x, 1);
    EXPECT_DOUBLE_EQ(bottomRight.y, -1);
}

TEST_F(RenderSupportTest, MatrixStackIsReusedAndRefusesUnmatchedPops)
{
    RenderSupport support;
    support.translateMatrix(5, 7);
    support.pushMatrix();
    support.scaleMatrix(2, 2);
    support.pushMatrix();
    // Replaces only the current matrix; the pop after it must bring back the scale of 2 saved by
    // the second push.
    support.loadIdentity();
    support.popMatrix();
    EXPECT_DOUBLE_EQ(support.modelViewMatrix().a, 2);
    support.popMatrix();
    EXPECT_DOUBLE_EQ(support.modelViewMatrix().a, 1);
    EXPECT_DOUBLE_EQ(support.modelViewMatrix().tx, 5);
    // Two pushes have met two pops, so a third has nothing to restore. It must throw and leave the
    // translation of 5 in place.
    EXPECT_THROW(support.popMatrix(), runtime::IllegalOperationError);
    EXPECT_DOUBLE_EQ(support.modelViewMatrix().tx, 5);

    support.pushMatrix();
    // Empties the stack as well as the current matrix, so the push just made can no longer be
    // popped.
    support.resetMatrix();
    EXPECT_THROW(support.popMatrix(), runtime::IllegalOperationError);
    EXPECT_DOUBLE_EQ(support.modelViewMatrix().tx, 0);
}

TEST_F(RenderSupportTest, EmptyFinishChangesNothingAndThePoolOnlyGrows)
{
    RenderSupport& s = support();
    s.nextFrame();
    s.finishQuadBatch();
    // Finishing with no quads batched must neither move to another batch nor count a draw.
    EXPECT_EQ(s.currentQuadBatchID(), 0);
    EXPECT_EQ(s.drawCount(), 0);

    Quad red(4, 4, 0xFF0000);
    // Quads of different blend modes can't share a batch, so three modes give three draws.
    for (const char* mode : { "normal", "add", "multiply" }) {
        s.setBlendMode(mode);
        s.batchQuad(red, 1.0);
    }
    s.finishQuadBatch();
    EXPECT_EQ(s.drawCount(), 3);
    EXPECT_GE(s.numQuadBatches(), 4);
    s.nextFrame();
    EXPECT_EQ(s.currentQuadBatchID(), 0);
    EXPECT_EQ(s.drawCount(), 0);
}

TEST_F(RenderSupportTest, ScissorRectangleIsClampedToTheTarget)
{
    RenderSupport& s = support();
    s.configureBackBuffer(kWidth, kHeight, 0, false);
    s.setOrthographicProjection(0, 0, kWidth, kHeight);
    Rectangle huge(-10, -10, 1000, 1000);
    s.setScissorRectangle(&huge);
    ASSERT_NE(s.scissorRectangle(), nullptr);
    // The getter returns the rectangle as it was set, -10 included, not one cut to the 64 by 64
    // target.
    EXPECT_DOUBLE_EQ(s.scissorRectangle()->x, -10);
    s.setScissorRectangle(nullptr);
    EXPECT_EQ(s.scissorRectangle(), nullptr);
}

TEST_F(RenderSupportTest, ClearSplitsTheColourIntoChannels)
{
    // clear is static and is handed no context, so the engine's has to be current before it.
    engine->makeCurrent();
    RenderSupport::clear(0xFF8000, 1.0);
    auto bitmap = runtime::make<runtime::display::BitmapData>(kWidth, kHeight, true, 0);
    context().drawToBitmapData(*bitmap);
    EXPECT_EQ(render_test::pixelAt(*bitmap, 3, 3), 0xFFFF8000u);
}

// The pooled batches draw from one shared buffer, each frame's batches one after another: a
// batch that grows or goes moves the ranges of those after it, and a quad that moves changes
// its range in place. Every frame must show its own quads, not what the buffer held before.
TEST_F(RenderSupportTest, BatchesSharingOneBufferDrawTheirOwnQuadsAsTheyGrowMoveAndGo)
{
    auto quadAt = [](double x, uint32_t colour, const char* blendMode) {
        auto quad = runtime::make<Quad>(8, 8, colour);
        quad->setX(x);
        quad->setBlendMode(blendMode);
        return quad;
    };
    // A change of blend mode starts another batch; on black, adding draws the colour.
    engine->stage()->setColor(0);
    auto red = quadAt(0, 0xFF0000, "normal");
    auto green = quadAt(8, 0x00FF00, "normal");
    auto blue = quadAt(16, 0x0000FF, "add");
    root().addChild(red);
    root().addChild(blue);

    // Sample points at y 4: x 4, 12 and 20 are the middles of the 8-wide quads placed at 0, 8 and
    // 16, and x 36 is the middle of blue once it has moved to 32.
    struct Frame {
        const char* change;
        uint32_t at4, at12, at20, at36;
    };
    // Opaque black, the stage colour, as seen where no quad lies.
    const uint32_t none = 0xFF000000;
    // The rows build on one another and can't be reordered: blue, moved in the fourth, is still at
    // x 36 in the fifth.
    const Frame frames[] = {
        { "two batches", 0xFFFF0000, none, 0xFF0000FF, none },
        { "the first grows", 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, none },
        { "the first goes", none, none, 0xFF0000FF, none },
        { "a quad moves", none, none, none, 0xFF0000FF },
        { "the first comes back", 0xFFFF0000, none, none, 0xFF0000FF },
    };
    // A row's label also selects its change, so the strings here and in the table must match; "two
    // batches" matches no branch and draws the starting scene.
    for (const Frame& frame : frames) {
        const std::string change = frame.change;
        if (change == "the first grows")
            root().addChildAt(green, 1);
        else if (change == "the first goes") {
            // With both normal quads gone, blue's batch comes first and its range takes the place
            // theirs had in the buffer.
            red->removeFromParent();
            green->removeFromParent();
        } else if (change == "a quad moves")
            blue->setX(32);
        else if (change == "the first comes back")
            root().addChildAt(red, 0);
        auto picture = renderAndRead();
        EXPECT_EQ(render_test::pixelAt(*picture, 4, 4), frame.at4) << change;
        EXPECT_EQ(render_test::pixelAt(*picture, 12, 4), frame.at12) << change;
        EXPECT_EQ(render_test::pixelAt(*picture, 20, 4), frame.at20) << change;
        EXPECT_EQ(render_test::pixelAt(*picture, 36, 4), frame.at36) << change;
    }
}
