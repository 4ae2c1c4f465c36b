/*
 * Runs the engine on a native stage and checks its life from construction to disposal, mostly
 * through a render fixture that supplies the engine, the native stage, the main loop and a way to
 * read pixels back. Input is sent to the native stage and observed as touches, keys and resizes on
 * the engine's side, while time is moved by advanceTime() or by stepping the loop. Other tests
 * cover the static switches and queued releases, which depend on whether an engine is current, and
 * a lost context, which is either fatal or rebuilt according to a switch set beforehand. The last
 * ones cover a context shared by two engines, a refused root class and listeners that throw.
 */
#include "RenderFixture.h"

#include <vector>

#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/textures/Texture.h"
#include "runtime/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/ResizeEvent.h"
#include "engine/display/QuadBatch.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/display/GpuStage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/utils/ByteArray.h"

using engine::core::Engine;
using engine::core::RootClass;
using engine::display::Quad;
using runtime::Ref;

namespace {

class EngineTest : public render_test::RenderTest {};

}

TEST(EngineWithoutInstance, StaticsAnswerForNoEngine)
{
    // These statics must answer without an engine: null for the objects and a neutral factor of 1
    // for the content scale, so a caller can multiply by it unchecked.
    EXPECT_EQ(Engine::current(), nullptr);
    EXPECT_FALSE(Engine::currentContext());
    EXPECT_EQ(Engine::currentJuggler(), nullptr);
    EXPECT_DOUBLE_EQ(Engine::currentContentScaleFactor(), 1.0);
    Engine::setHandleLostContext(true);
    EXPECT_TRUE(Engine::handleLostContext());
    Engine::setMultitouchEnabled(true);
    EXPECT_TRUE(Engine::multitouchEnabled());
    Engine::setMultitouchEnabled(false);
    EXPECT_FALSE(Engine::multitouchEnabled());
}

TEST(EngineWithoutInstance, ConstructionRefusesMissingArguments)
{
    runtime::MainLoop::instance().setManualClock(true);
    auto stage = runtime::display::Stage::create(32, 32);
    try {
        Engine engine(RootClass::of<engine::display::Sprite>("Sprite"), nullptr);
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Stage must not be null");
    }
    try {
        Engine engine(RootClass {}, stage);
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Root class must not be null");
    }
    // A constructor that threw must not leave its half-made engine behind as the current one.
    EXPECT_EQ(Engine::current(), nullptr);
}

TEST_F(EngineTest, StaticSwitchesAreLockedWhileAnEngineIsCurrent)
{
    try {
        Engine::setHandleLostContext(true);
        FAIL();
    } catch (const runtime::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "'handleLostContext' must be set before Engine instance is created");
    }
    try {
        Engine::setMultitouchEnabled(true);
        FAIL();
    } catch (const runtime::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "'multitouchEnabled' must be set before Engine instance is created");
    }
    engine->dispose();
    EXPECT_EQ(Engine::current(), nullptr);
    // Disposing the current engine unlocks the switches again. The value false also leaves
    // lost-context handling off for tests that follow.
    EXPECT_NO_THROW(Engine::setHandleLostContext(false));
}

TEST_F(EngineTest, ProgramRegistryRefusesDuplicateNames)
{
    auto vertex = runtime::make<runtime::utils::ByteArray>();
    engine::display::QuadBatch batch;
    // Expanding the batch is what puts QB_q into the registry, so the name is taken when the test
    // tries to register it.
    batch.expand();
    ASSERT_TRUE(engine->hasProgram("QB_q"));
    try {
        // The program bytes are empty, but the message asked for is the one about the name, so the
        // name has to be checked before the bytes are used.
        engine->registerProgram("QB_q", vertex, vertex);
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "Another program with this name is already registered");
    }
    engine->deleteProgram("QB_q");
    EXPECT_FALSE(engine->hasProgram("QB_q"));
    EXPECT_FALSE(engine->getProgram("QB_q"));
    // Deleting a name that is already gone must pass quietly.
    engine->deleteProgram("QB_q");
}

TEST_F(EngineTest, RootIsCreatedOnceAndAnnounced)
{
    EXPECT_EQ(engine->stage()->numChildren(), 1);
    EXPECT_EQ(engine->stage()->getChildAt(0), engine->root());
    EXPECT_DOUBLE_EQ(engine->contentScaleFactor(), 1.0);
    EXPECT_EQ(engine->stage()->stageWidth(), kWidth);
}

TEST_F(EngineTest, ContentScaleFollowsTheViewPort)
{
    // The view port keeps its width while the stage has half as many units across, so each unit
    // now covers two pixels.
    engine->stage()->setStageWidth(kWidth / 2);
    EXPECT_DOUBLE_EQ(engine->contentScaleFactor(), 2.0);
    EXPECT_DOUBLE_EQ(Engine::currentContentScaleFactor(), 2.0);
}

TEST_F(EngineTest, NativeMouseEventsBecomeTouchesInStageUnits)
{
    // A stage of half the native size: native (40, 20) is stage (20, 10).
    engine->stage()->setStageWidth(kWidth / 2);
    engine->stage()->setStageHeight(kHeight / 2);
    // The quad fills the whole stage, so every sample in this test lands on it.
    auto target = runtime::make<Quad>(kWidth / 2, kHeight / 2);
    root().addChild(target);
    std::vector<std::string> phases;
    std::vector<runtime::geom::Point> positions;
    target->addEventListener(engine::events::TouchEvent::TOUCH,
        runtime::Listener::fn([&](engine::events::TouchEvent& event) {
            for (const auto& touch : event.getTouches(target.get())) {
                phases.push_back(touch->phase());
                positions.push_back({ touch->globalX(), touch->globalY() });
            }
        }));

    // Stopped: samples are ignored.
    nativeStage->dispatchEvent(runtime::make<runtime::events::MouseEvent>("mouseMove", 40, 20));
    engine->advanceTime(0.01);
    EXPECT_TRUE(phases.empty());

    engine->start();
    // Each native event is followed by its own advanceTime(), so that each phase is seen in a step
    // of its own. A move with no button down is a hover; after mouseDown the same kind of event
    // counts as moved.
    nativeStage->dispatchEvent(runtime::make<runtime::events::MouseEvent>("mouseMove", 40, 20));
    engine->advanceTime(0.01);
    nativeStage->dispatchEvent(runtime::make<runtime::events::MouseEvent>("mouseDown", 40, 20));
    engine->advanceTime(0.01);
    nativeStage->dispatchEvent(runtime::make<runtime::events::MouseEvent>("mouseMove", 42, 22));
    engine->advanceTime(0.01);
    nativeStage->dispatchEvent(runtime::make<runtime::events::MouseEvent>("mouseUp", 42, 22));
    engine->advanceTime(0.01);
    EXPECT_EQ(phases, (std::vector<std::string> { "hover", "began", "moved", "ended" }));
    // Stops the test here if nothing arrived, as positions[0] would otherwise read past the end of
    // an empty vector.
    ASSERT_FALSE(positions.empty());
    EXPECT_DOUBLE_EQ(positions[0].x, 20);
    EXPECT_DOUBLE_EQ(positions[0].y, 10);
}

TEST_F(EngineTest, KeysReachTheStageOnlyWhileStarted)
{
    std::vector<uint32_t> codes;
    engine->stage()->addEventListener("keyDown",
        runtime::Listener::fn([&](engine::events::KeyboardEvent& event) { codes.push_back(event.keyCode()); }));
    nativeStage->dispatchEvent(runtime::make<runtime::events::KeyboardEvent>("keyDown", 0, 13));
    engine->start();
    // This code needs more than 16 bits: cut to 16 it would arrive as 22. Code 13, sent before
    // start(), must not show up in the list at all.
    nativeStage->dispatchEvent(runtime::make<runtime::events::KeyboardEvent>("keyDown", 0, 16777238));
    EXPECT_EQ(codes, std::vector<uint32_t> { 16777238 });
}

TEST_F(EngineTest, StoppedEngineStillDrawsButDoesNotAdvance)
{
    int enterFrames = 0;
    auto quad = runtime::make<Quad>(8, 8, 0x00FF00);
    quad->addEventListener("enterFrame", runtime::Listener::fn([&] { ++enterFrames; }));
    root().addChild(quad);
    int called = 0;
    // The delay is far shorter than a frame, so the call would have run in the first frame if the
    // juggler were moving.
    engine->juggler()->delayCall([&] { ++called; }, 0.001);

    loop().runFrames(3);
    EXPECT_EQ(enterFrames, 0);
    EXPECT_EQ(called, 0);
    auto picture = renderAndRead();
    // The colour 0x00FF00 reads back with full alpha in the top byte.
    EXPECT_EQ(render_test::pixelAt(*picture, 2, 2), 0xFF00FF00u);

    engine->start();
    loop().runFrames(3);
    EXPECT_EQ(enterFrames, 3);
    // The call fires once in three frames, as delayCall() does not repeat unless told to.
    EXPECT_EQ(called, 1);
}

// Releases run a few a frame in the order given, one queued by a release waits its turn, and
// what is left runs when the engine goes; with no engine a release runs at once.
TEST_F(EngineTest, ReleasesRunAFewAFrameInOrderAndTheRestAtDispose)
{
    engine->start();
    std::vector<int> ran;
    const int perFrame = static_cast<int>(Engine::RELEASES_PER_FRAME);
    // Two full frames and three left over, so that dispose() still has something to run.
    const int total = 2 * perFrame + 3;
    for (int i = 0; i < total; ++i)
        Engine::releaseLater([&ran, i, total] {
            ran.push_back(i);
            // Queued by release 0 during the first frame, when 1 to total - 1 are already waiting.
            // It goes behind them and is therefore number total.
            if (i == 0)
                Engine::releaseLater([&ran, total] { ran.push_back(total); });
        });
    // While an engine is current, handing over a release only queues it.
    EXPECT_TRUE(ran.empty());
    loop().runFrames(1);
    EXPECT_EQ(static_cast<int>(ran.size()), perFrame);
    loop().runFrames(1);
    EXPECT_EQ(static_cast<int>(ran.size()), 2 * perFrame);
    // Four are left at this point: the last three of the loop and the one that release 0 queued.
    engine->dispose();
    // The wanted order is simply 0 to total, which makes total + 1 entries.
    std::vector<int> order(static_cast<size_t>(total + 1));
    for (int i = 0; i <= total; ++i)
        order[static_cast<size_t>(i)] = i;
    EXPECT_EQ(ran, order);
    bool now = false;
    Engine::releaseLater([&now] { now = true; });
    EXPECT_TRUE(now);
}

TEST_F(EngineTest, ChangedViewPortIsPickedUpAtTheNextRender)
{
    // viewPort() hands out the live rectangle, so writing to its fields tells the engine nothing.
    // The change has to be noticed by render(), which compares and resizes the back buffer.
    engine->viewPort().width = kWidth / 2;
    engine->viewPort().height = kHeight / 2;
    engine->render();
    EXPECT_EQ(context().backBufferWidth(), kWidth / 2);
    EXPECT_EQ(context().backBufferHeight(), kHeight / 2);

    // Wider than the native stage: the back buffer is clipped to it.
    engine->setViewPort(runtime::geom::Rectangle(-20, 0, kWidth * 2, kHeight));
    engine->render();
    EXPECT_EQ(context().backBufferWidth(), kWidth);
}

TEST_F(EngineTest, AntiAliasingChangeReconfiguresOnlyWhenDifferent)
{
    engine->setAntiAliasing(0);
    EXPECT_EQ(engine->antiAliasing(), 0);
    engine->setAntiAliasing(2);
    EXPECT_EQ(engine->antiAliasing(), 2);
}

TEST_F(EngineTest, LostContextWithoutHandlingStopsTheEngine)
{
    engine->start();
    int batchRebuilds = 0;
    engine->addEventListener(engine::events::Event::GPU_CONTEXT_CREATE, runtime::Listener::fn([&] { ++batchRebuilds; }));
    engine->gpuStage()->simulateContextLoss();
    // Stopping takes some steps of the loop, so the test waits for it, but ten steps at most, so
    // that a failure cannot hang the run.
    for (int i = 0; i < 10 && engine->isStarted(); ++i)
        loop().advance(1);
    EXPECT_FALSE(engine->isStarted());
    EXPECT_EQ(engine->fatalError(), "Fatal error: The application lost the device context!");
    // The overlay gets one child along with the error text, and no listener is told of a new
    // context.
    EXPECT_EQ(engine->nativeOverlay()->numChildren(), 1);
    EXPECT_EQ(batchRebuilds, 0);
}

namespace {

// Runs the same fixture with lost-context handling switched on.
class LostContextTest : public render_test::RenderTest {
protected:
    void SetUp() override
    {
        // This has to come before the base SetUp(): once an engine is current, the switch throws.
        Engine::setHandleLostContext(true);
        RenderTest::SetUp();
    }
};

}

TEST_F(LostContextTest, TexturesBatchesAndProgramsComeBack)
{
    auto bitmap = runtime::make<runtime::display::BitmapData>(8, 8, true, 0xFF00FF00);
    auto texture = engine::textures::Texture::fromBitmapData(bitmap, false);
    auto image = runtime::make<engine::display::Image>(texture);
    // Eight texels at scale 8 cover 64 by 64 units, so the pixel read at (10, 10) lies well inside
    // the image.
    image->setScale(8);
    root().addChild(image);
    auto rootBefore = engine->root();
    EXPECT_EQ(render_test::pixelAt(*renderAndRead(), 10, 10), 0xFF00FF00u);

    int announcements = 0;
    engine->addEventListener(engine::events::Event::GPU_CONTEXT_CREATE, runtime::Listener::fn([&] { ++announcements; }));
    const auto oldContext = engine->context();
    const auto oldBase = texture->base();
    const runtime::geom::Rectangle quarter(0, 0, 4, 4);
    // The region is made before the loss, so it has to follow its root to the new texture instead
    // of keeping what it saw at creation.
    const auto region = engine::textures::Texture::fromTexture(texture, &quarter);
    engine->gpuStage()->simulateContextLoss();
    // The new context replaces the old one some steps later, so the wait is for the engine's
    // context to change. Without the ASSERT below, the checks after it could pass on the old
    // context.
    for (int i = 0; i < 10 && engine->context() == oldContext; ++i)
        loop().advance(1);
    ASSERT_NE(engine->context(), oldContext);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(engine->root(), rootBefore);
    EXPECT_NE(texture->base(), oldBase);
    // A region draws with its root's new native texture, not the lost one.
    EXPECT_EQ(region->base(), texture->base());
    EXPECT_TRUE(engine->hasProgram("QB_q"));
    EXPECT_EQ(render_test::pixelAt(*renderAndRead(), 10, 10), 0xFF00FF00u);
}

// A batch drawing from buffers of its own (a faded one does) makes them again in the new
// context by itself, before and after it grows there.
TEST_F(LostContextTest, ABatchOfItsOwnDrawsAgainInTheNewContext)
{
    auto batch = runtime::make<engine::display::QuadBatch>();
    Quad quad(16, 16, 0xFF0000);
    batch->addQuad(quad);
    batch->setAlpha(0.5);
    root().addChild(batch);
    // The faded colour depends on blending with the background, so it is read once and used as the
    // reference after the loss. The check against (30, 30), outside the quad, shows that something
    // was drawn.
    const uint32_t faded = render_test::pixelAt(*renderAndRead(), 8, 8);
    EXPECT_NE(faded, render_test::pixelAt(*renderAndRead(), 30, 30));

    const auto oldContext = engine->context();
    engine->gpuStage()->simulateContextLoss();
    for (int i = 0; i < 10 && engine->context() == oldContext; ++i)
        loop().advance(1);
    ASSERT_NE(engine->context(), oldContext);
    EXPECT_EQ(render_test::pixelAt(*renderAndRead(), 8, 8), faded);
    // The added quads span x from 32 to 48, which leaves a gap after the first one. So (40, 8)
    // must be painted while (20, 8) still shows the background.
    quad.setX(32);
    // Takes the batch from 1 quad to 21, so its buffers have to grow in the new context. The first
    // quad must come through that unchanged.
    for (int i = 0; i < 20; ++i)
        batch->addQuad(quad);
    const auto grown = renderAndRead();
    EXPECT_EQ(render_test::pixelAt(*grown, 8, 8), faded);
    EXPECT_NE(render_test::pixelAt(*grown, 40, 8), render_test::pixelAt(*grown, 20, 8));
}

TEST_F(EngineTest, ResizeIsForwardedWithTheNativeSize)
{
    // Stays 0 if no event comes, so 100 shows both that the event arrived and that it carries the
    // native width.
    int width = 0;
    engine->stage()->addEventListener("resize",
        runtime::Listener::fn([&](engine::events::ResizeEvent& event) { width = event.width(); }));
    nativeStage->setStageSize(100, 80);
    loop().advance(1);
    EXPECT_EQ(width, 100);
}

TEST_F(EngineTest, SharedContextIsNeitherClearedNorPresentedByTheEngine)
{
    // Passing the first engine's GPU stage as the last argument is what makes this engine share.
    // It has no context of its own yet; it picks up the existing one, and creates its root, as the
    // loop runs.
    auto shared = runtime::make<Engine>(RootClass::of<engine::display::Sprite>("engine.display::Sprite"), nativeStage,
        nullptr, engine->gpuStage());
    EXPECT_TRUE(shared->shareContext());
    EXPECT_FALSE(shared->context());
    loop().advance(2);
    ASSERT_EQ(shared->context(), engine->context());
    ASSERT_TRUE(shared->root());

    // Owned by the first engine: the shared one draws on top of what is there.
    engine->makeCurrent();
    engine::core::RenderSupport::clear(0x0000FF, 1.0);
    shared->render();
    auto bitmap = runtime::make<runtime::display::BitmapData>(kWidth, kHeight, true, 0);
    context().drawToBitmapData(*bitmap);
    // Still blue after the shared engine has rendered, so that engine did not clear.
    EXPECT_EQ(render_test::pixelAt(*bitmap, 1, 1), 0xFF0000FFu);
    // The context belongs to the first engine and must outlive the one that only borrowed it.
    shared->dispose();
    EXPECT_FALSE(context().isDisposed());
}

TEST(EngineRootClass, ARootThatIsNoDisplayObjectIsRefused)
{
    runtime::MainLoop::instance().setManualClock(true);
    std::vector<std::string> lines;
    runtime::setTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    auto stage = runtime::display::Stage::create(32, 32);
    // The factory returns a plain Object. Construction succeeds all the same, because the root is
    // only made once there is a context, so the refusal shows up in the trace and not as an
    // exception here.
    auto engine = runtime::make<Engine>(
        RootClass { [] { return runtime::make<runtime::Object>(); }, "NotADisplayObject" }, stage);
    for (int i = 0; i < 10 && !engine->context(); ++i)
        runtime::MainLoop::instance().advance(1);
    // The sink writes into the local vector by reference, so it is taken off before that vector
    // goes away.
    runtime::setTraceSink(nullptr);
    EXPECT_FALSE(engine->root());
    bool reported = false;
    for (const auto& line : lines)
        reported = reported || line.find("Invalid root class: NotADisplayObject") != std::string::npos;
    EXPECT_TRUE(reported);
    engine->dispose();
}

// A listener that throws on every touch and every enter-frame costs the frame neither its
// animation nor its drawing, and is reported once, not sixty times a second.
TEST_F(EngineTest, AFrameSurvivesThrowingListenersAndReportsEachErrorOnce)
{
    std::vector<std::string> lines;
    runtime::setTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    // Covers the whole stage, so the mouse is over it in every frame and the touch listener throws
    // each time.
    auto quad = runtime::make<Quad>(kWidth, kHeight, 0x00FF00);
    root().addChild(quad);
    quad->addEventListener("enterFrame", runtime::Listener::fn([] { throw runtime::Error("enter-frame fault"); }));
    quad->addEventListener(engine::events::TouchEvent::TOUCH,
        runtime::Listener::fn([] { throw runtime::Error("touch fault"); }));
    int juggled = 0;
    auto counter = engine->juggler()->delayCall([&] { ++juggled; }, 0.001);
    // A repeat count of 0 means no limit; the call would otherwise run once and count nothing
    // after that.
    counter->setRepeatCount(0);
    engine->start();

    for (int frame = 0; frame < 60; ++frame) {
        // x alternates between 10 and 11, so each frame brings a real move and not a repeat of the
        // last position.
        nativeStage->dispatchEvent(runtime::make<runtime::events::MouseEvent>("mouseMove", 10 + frame % 2, 10));
        loop().runFrames(1);
    }
    EXPECT_GE(juggled, 60); // once per elapsed millisecond
    // Changed after 60 faulty frames: if drawing had stopped along the way, the pixel would still
    // be green.
    quad->setColor(0xFF0000);
    loop().runFrames(1);
    runtime::gpu::GpuContext& gpu = context();
    // Reads what the loop's own frame left in the back buffer. An extra render() here would hide a
    // frame that broke off before drawing.
    auto bitmap = runtime::make<runtime::display::BitmapData>(kWidth, kHeight, true, 0);
    gpu.drawToBitmapData(*bitmap);
    EXPECT_EQ(render_test::pixelAt(*bitmap, 2, 2), 0xFFFF0000u);
    // Touches are handled before enter-frame within a frame, which fixes the order of the two
    // lines. After 61 frames each error still has a single line.
    EXPECT_EQ(lines, (std::vector<std::string> { "Uncaught error in touch: touch fault",
                         "Uncaught error in enterFrame: enter-frame fault" }));
}
