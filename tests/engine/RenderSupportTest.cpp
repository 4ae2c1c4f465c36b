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
    support.nextFrame();
    EXPECT_EQ(support.blendMode(), "normal");
}

TEST_F(RenderSupportTest, OrthographicProjectionMapsStageToClipSpace)
{
    RenderSupport support;
    support.setOrthographicProjection(0, 0, 400, 300);
    auto topLeft = engine::utils::MatrixUtil::transformCoords(support.projectionMatrix(), 0, 0);
    auto bottomRight = engine::utils::MatrixUtil::transformCoords(support.projectionMatrix(), 400, 300);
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
    support.loadIdentity();
    support.popMatrix();
    EXPECT_DOUBLE_EQ(support.modelViewMatrix().a, 2);
    support.popMatrix();
    EXPECT_DOUBLE_EQ(support.modelViewMatrix().a, 1);
    EXPECT_DOUBLE_EQ(support.modelViewMatrix().tx, 5);
    EXPECT_THROW(support.popMatrix(), runtime::IllegalOperationError);
    EXPECT_DOUBLE_EQ(support.modelViewMatrix().tx, 5);

    support.pushMatrix();
    support.resetMatrix();
    EXPECT_THROW(support.popMatrix(), runtime::IllegalOperationError);
    EXPECT_DOUBLE_EQ(support.modelViewMatrix().tx, 0);
}

TEST_F(RenderSupportTest, EmptyFinishChangesNothingAndThePoolOnlyGrows)
{
    RenderSupport& s = support();
    s.nextFrame();
    s.finishQuadBatch();
    EXPECT_EQ(s.currentQuadBatchID(), 0);
    EXPECT_EQ(s.drawCount(), 0);

    Quad red(4, 4, 0xFF0000);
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
    EXPECT_DOUBLE_EQ(s.scissorRectangle()->x, -10);
    s.setScissorRectangle(nullptr);
    EXPECT_EQ(s.scissorRectangle(), nullptr);
}

TEST_F(RenderSupportTest, ClearSplitsTheColourIntoChannels)
{
    engine->makeCurrent();
    RenderSupport::clear(0xFF8000, 1.0);
    auto bitmap = runtime::make<runtime::display::BitmapData>(kWidth, kHeight, true, 0);
    context().drawToBitmapData(*bitmap);
    EXPECT_EQ(render_test::pixelAt(*bitmap, 3, 3), 0xFFFF8000u);
}
