/*
 * Starts a headless engine after the common setup, stops it before the common teardown, and draws
 * single frames on request.
 */
#include "EngineFixture.h"

#include "engine/core/RenderSupport.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace common_test {

void EngineTest::SetUp()
{
    CommonTest::SetUp();
    // The size is read here, so a derived fixture has to set stageWidth and stageHeight before
    // calling this SetUp.
    start(stageWidth, stageHeight);
    ASSERT_TRUE(engine->context()) << engine->fatalError();
}

void EngineTest::TearDown()
{
    // The engine can be null when its start failed. It goes first because it was started on top of
    // what CommonTest set up.
    if (engine)
        engine->dispose();
    CommonTest::TearDown();
}

void EngineTest::drawStage()
{
    engine->makeCurrent();
    auto& support = *engine->support();
    support.nextFrame();
    support.setOrthographicProjection(0, 0, stageWidth, stageHeight);
    engine->stage()->render(support, 1.0);
    support.finishQuadBatch();
}

}
