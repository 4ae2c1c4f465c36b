/*
 * Supplies the toolkit tests with a headless engine, drawing on demand, a present counter and a
 * control that records its draws. The counter works through the static present hook of GpuStage,
 * so its count lives outside the object.
 */
#include "ToolkitFixture.h"

#include "engine/core/RenderSupport.h"
#include "runtime/display/GpuStage.h"
#include "runtime/gpu/GpuContext.h"
#include "support/HeadlessEngine.h"

namespace toolkit_test {

void ToolkitTest::SetUp()
{
    ManualLoopTest::SetUp();
    testing_support::HeadlessEngine headless(kWidth, kHeight);
    // Copied into members, so both outlive the local helper.
    nativeStage = headless.nativeStage;
    engine = headless.engine;
    ASSERT_TRUE(engine->context()) << engine->fatalError();
}

void ToolkitTest::TearDown()
{
    // SetUp() may have failed before the engine was set.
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

namespace {

int gPresents = 0;

}

PresentCounter::PresentCounter()
{
    // There is one hook for all stages, so two counters must not overlap.
    EXPECT_FALSE(runtime::display::GpuStage::presentHook);
    gPresents = 0;
    runtime::display::GpuStage::presentHook = [](runtime::display::GpuStage&, runtime::gpu::GpuContext& context) {
        ++gPresents;
        context.flush();
    };
}

PresentCounter::~PresentCounter() { runtime::display::GpuStage::presentHook = nullptr; }

int PresentCounter::take()
{
    const int presents = gPresents;
    gPresents = 0;
    return presents;
}

void ProbeControl::draw()
{
    // Counting and logging precede onDraw, so a draw that throws is still recorded.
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
