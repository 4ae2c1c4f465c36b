#include "EngineFixture.h"

#include "engine/core/RenderSupport.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace common_test {

void EngineTest::SetUp()
{
    CommonTest::SetUp();
    nativeStage = runtime::display::Stage::create(stageWidth, stageHeight);
    engine = runtime::make<engine::core::Engine>(
        engine::core::RootClass::of<engine::display::Sprite>("engine.display::Sprite"), nativeStage);
    for (int i = 0; i < 20 && !engine->context(); ++i)
        loop().advance(1);
    ASSERT_TRUE(engine->context()) << engine->fatalError();
    engine->makeCurrent();
}

void EngineTest::TearDown()
{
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
