/*
 * Brings up an engine for a test and turns what it draws into a draw count or a bitmap. SetUp
 * fills nativeStage and engine, which the drawing helpers depend on, so it has to succeed first.
 * drawStage steps the render support by hand, while renderAndRead runs the engine's own frame and
 * copies out the pixels.
 */
#include "RenderFixture.h"

#include "runtime/display/GpuStage.h"
#include "support/GoldenImage.h"
#include "support/HeadlessEngine.h"

namespace render_test {

void RenderTest::SetUp()
{
    ManualLoopTest::SetUp();
    testing_support::HeadlessEngine headless(kWidth, kHeight);
    nativeStage = headless.nativeStage;
    engine = headless.engine;
    ASSERT_TRUE(engine->context()) << engine->fatalError();
    ASSERT_TRUE(engine->root());
}

void RenderTest::TearDown()
{
    // GoogleTest calls TearDown even when SetUp failed, so engine may still be null here.
    if (engine)
        engine->dispose();
}

int RenderTest::drawStage()
{
    engine->makeCurrent();
    const int before = context().drawCallCount();
    support().nextFrame();
    support().setOrthographicProjection(0, 0, engine->stage()->stageWidth(), engine->stage()->stageHeight());
    engine->stage()->render(support(), 1.0);
    // Quads still waiting in a batch are drawn here; counting earlier would miss them.
    support().finishQuadBatch();
    return context().drawCallCount() - before;
}

runtime::Ref<runtime::display::BitmapData> RenderTest::renderAndRead()
{
    engine->render();
    auto bitmap = runtime::make<runtime::display::BitmapData>(kWidth, kHeight, true, 0);
    context().drawToBitmapData(*bitmap);
    return bitmap;
}

void RenderTest::expectMatchesGolden(const runtime::display::BitmapData& picture, const std::string& name, int tolerance)
{
    EXPECT_EQ(testing_support::compareWithGolden(picture, "engine/golden/" + name + ".png", tolerance), "");
}

uint32_t pixelAt(const runtime::display::BitmapData& bitmap, int x, int y)
{
    return bitmap.getPixel32(x, y);
}

}
