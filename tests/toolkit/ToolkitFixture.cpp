#include "ToolkitFixture.h"

#include "engine/core/RenderSupport.h"

namespace toolkit_test {

void ToolkitTest::SetUp()
{
    ManualLoopTest::SetUp();
    nativeStage = runtime::display::Stage::create(kWidth, kHeight);
    engine = runtime::make<engine::core::Engine>(
        engine::core::RootClass::of<engine::display::Sprite>("engine.display::Sprite"), nativeStage);
    for (int i = 0; i < 20 && !engine->context(); ++i)
        loop().advance(1);
    ASSERT_TRUE(engine->context()) << engine->fatalError();
    engine->makeCurrent();
}

void ToolkitTest::TearDown()
{
    if (engine)
        engine->dispose();
}

void ToolkitTest::drawStage()
{
    engine->makeCurrent();
    auto& support = *engine->support();
    support.nextFrame();
    support.setOrthographicProjection(0, 0, kWidth, kHeight);
    engine->stage()->render(support, 1.0);
    support.finishQuadBatch();
}

void ProbeControl::draw()
{
    ++draws;
    if (mLog)
        mLog->push_back(mLabel);
    flagsAtDraw.clear();
    for (const char* flag : { "all", "size", "state", "data", "styles" }) {
        if (std::string_view(flag) == "all" ? _isAllInvalid : isInvalid(flag))
            flagsAtDraw.emplace_back(flag);
    }
    if (onDraw)
        onDraw(*this);
}

}
