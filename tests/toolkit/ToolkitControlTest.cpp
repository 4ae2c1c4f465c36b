/*
 * Tests ToolkitControl's validation, sizing, hit testing, bounds, names and clipping through
 * ProbeControl. A change records an invalidation flag, a control on the stage enters the shared
 * validation queue, and frame() advances the engine so that the queue draws what is invalid. Tests
 * of plain properties use controls off the stage and need no frame, while the clipping test
 * renders with drawStage(). The last test runs without the fixture, because it must make and free
 * engines itself.
 */
#include <cmath>
#include <limits>

#include "ToolkitFixture.h"

#include "engine/core/RenderSupport.h"
#include "engine/events/Event.h"
#include "runtime/Errors.h"
#include "support/HeadlessEngine.h"
#include "support/ReusedSlot.h"
#include "toolkit/core/TokenList.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/core/ValidationQueue.h"
#include "support/Numbers.h"

using runtime::make;
using runtime::Ref;
using runtime::geom::Rectangle;
using toolkit::core::ToolkitControl;
using toolkit_test::ProbeControl;

namespace {

using testing_support::NaN;

class ValidationTest : public toolkit_test::ToolkitTest {};

}

TEST_F(ValidationTest, ControlOffStageRecordsFlagsAndIsDrawnOnceAfterAddition)
{
    auto control = make<ProbeControl>();
    int initialized = 0;
    control->addEventListener(toolkit::core::ToolkitEventType::INITIALIZE, runtime::Listener::fn([&] { ++initialized; }));
    control->invalidate("data");
    control->invalidate("size");
    control->setIsEnabled(false);
    EXPECT_TRUE(control->isInvalid("data"));
    EXPECT_FALSE(control->isInvalid("styles"));
    // Off the stage the flags are kept on the control, but the queue does not hold it yet.
    EXPECT_EQ(ToolkitControl::VALIDATION_QUEUE().queuedCount(), 0u);

    // Addition initializes the control right away, before any frame, and puts it in the queue.
    stage().addChild(control);
    EXPECT_TRUE(control->isInitialized());
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(ToolkitControl::VALIDATION_QUEUE().queuedCount(), 1u);
    // The control is already queued, so this adds a flag and no second entry.
    control->invalidate("styles");
    EXPECT_EQ(ToolkitControl::VALIDATION_QUEUE().queuedCount(), 1u);

    frame();
    EXPECT_EQ(control->draws, 1);
    // The first draw is a full one, whatever single flags were set before. ProbeControl::draw()
    // checks "all" first, so front() tells a full draw from a partial one.
    EXPECT_EQ(control->flagsAtDraw.front(), "all");
    EXPECT_FALSE(control->isInvalid());
    frame();
    EXPECT_EQ(control->draws, 1);

    // Flags of several setters in one frame give one draw holding all of them.
    control->invalidate("data");
    control->invalidate("");
    control->invalidate("state");
    frame();
    EXPECT_EQ(control->draws, 2);
    EXPECT_EQ(control->flagsAtDraw.front(), "all");

    // Removed and added again while valid: not queued; invalid: queued once.
    control->removeFromParent();
    // Recorded while off the stage; adding the control again queues it, which gives the third
    // draw. INITIALIZE is not sent a second time.
    control->invalidate("data");
    stage().addChild(control);
    frame();
    EXPECT_EQ(control->draws, 3);
    EXPECT_EQ(initialized, 1);
}

TEST_F(ValidationTest, AncestorsAreValidatedBeforeTheirQueuedDescendants)
{
    std::vector<std::string> log;
    auto parent = make<ProbeControl>("parent", &log);
    auto child = make<ProbeControl>("child", &log);
    auto other = make<ProbeControl>("other", &log);
    parent->addChild(child);
    stage().addChild(other);
    stage().addChild(parent);
    frame();
    // Forgets the first draws, which came from the additions and not from the calls under test.
    log.clear();

    // The queue receives other, child, parent. The expected order moves only the parent ahead of
    // its descendant, and the unrelated control keeps its place.
    other->invalidate("data");
    child->invalidate("data");
    parent->invalidate("data");
    EXPECT_EQ(ToolkitControl::VALIDATION_QUEUE().queuedCount(), 3u);
    frame();
    EXPECT_EQ(log, (std::vector<std::string> { "other", "parent", "child" }));

    // A child invalidated by its parent's draw is drawn in the same pass.
    log.clear();
    // The child is valid when the frame starts, so its log entry can only come from this call.
    parent->onDraw = [&](ProbeControl&) { child->invalidate("size"); };
    parent->invalidate("data");
    frame();
    EXPECT_EQ(log, (std::vector<std::string> { "parent", "child" }));
}

TEST_F(ValidationTest, AFailingDrawHoldsBackNeitherTheOthersNorItsNextDraw)
{
    std::vector<std::string> log;
    auto failing = make<ProbeControl>("failing", &log);
    auto other = make<ProbeControl>("other", &log);
    stage().addChild(failing);
    stage().addChild(other);
    frame();
    log.clear();

    // ProbeControl::draw() logs its label before it calls onDraw, so a draw that throws still
    // shows in the log.
    failing->onDraw = [](ProbeControl&) { throw runtime::Error("broken skin"); };
    failing->invalidate("data");
    other->invalidate("data");
    frame();
    EXPECT_EQ(log, (std::vector<std::string> { "failing", "other" }));
    // The failed control has left the queue too. If it stayed behind, the next invalidate() could
    // not be told from a leftover entry.
    EXPECT_EQ(ToolkitControl::VALIDATION_QUEUE().queuedCount(), 0u);

    log.clear();
    failing->onDraw = nullptr;
    failing->invalidate("data");
    frame();
    EXPECT_EQ(log, std::vector<std::string> { "failing" });
}

TEST_F(ValidationTest, SelfInvalidatingControlIsRedrawnNineTimesThenOncePerFrame)
{
    auto control = make<ProbeControl>();
    control->onDraw = [](ProbeControl& c) {
        c.invalidate("data");
        c.invalidate("size");
    };
    stage().addChild(control);
    frame();
    // One draw from the queue and nine redraws within the same frame. After that limit the control
    // waits, so each later frame adds a single draw: 11, 12, 13.
    EXPECT_EQ(control->draws, 10);
    for (int i = 1; i <= 3; ++i) {
        frame();
        EXPECT_EQ(control->draws, 10 + i);
    }
    // Flags recorded inside draw() are the next draw's flags.
    EXPECT_EQ(control->flagsAtDraw, (std::vector<std::string> { "size", "data" }));
}

TEST_F(ValidationTest, ValidateFromInsideDrawWaitsForTheNextFrame)
{
    auto control = make<ProbeControl>();
    stage().addChild(control);
    frame();
    control->onDraw = [](ProbeControl& c) { c.validate(); };
    control->invalidate("state");
    frame();
    // No re-entry: the inner call leaves a delayed entry, which finds nothing to do.
    EXPECT_EQ(control->draws, 2);
    EXPECT_EQ(ToolkitControl::VALIDATION_QUEUE().queuedCount(), 1u);
    frame();
    // The two draws are the one after addition and the one for "state"; the delayed entry adds
    // none.
    EXPECT_EQ(control->draws, 2);
    EXPECT_EQ(ToolkitControl::VALIDATION_QUEUE().queuedCount(), 0u);
}

TEST_F(ValidationTest, SizeModelFromTable)
{
    // A NaN explicitW stands for a width that was never set, and decidedW is the size the control
    // works out for itself.
    struct Case {
        const char* what;
        double explicitW, maxW, minW, decidedW;
        double expected;
    };
    const Case cases[] = {
        { "explicit beats max", 100, 50, 0, 10, 100 },
        { "decided bounded by max", NaN, 50, 0, 80, 50 },
        { "decided bounded by min", NaN, 500, 30, 10, 30 },
        { "explicit below min kept", 5, 500, 30, 10, 5 },
    };
    for (const auto& c : cases) {
        ProbeControl control;
        control.setMaxWidth(c.maxW);
        control.setMinWidth(c.minW);
        // Left unset for NaN rows, so the decided width is used and the limits apply to it: 80 is
        // cut to 50 by the maximum, 10 is raised to 30 by the minimum.
        if (!std::isnan(c.explicitW))
            control.setWidth(c.explicitW);
        // Called after the explicit width is set, to show that a decided 10 replaces neither the
        // explicit 100 nor the explicit 5.
        control.setSizeInternal(c.decidedW, 10, false);
        EXPECT_EQ(control.width(), c.expected) << c.what;
    }
}

TEST_F(ValidationTest, NaNWidthClearsTheExplicitWidthAndResizes)
{
    ProbeControl control;
    int resizes = 0;
    control.addEventListener("resize", runtime::Listener::fn([&] { ++resizes; }));
    control.setWidth(100);
    EXPECT_EQ(resizes, 1);
    // Going from 100 to NaN is a change and sends a resize.
    control.setWidth(NaN);
    EXPECT_TRUE(std::isnan(control.explicitW()));
    EXPECT_TRUE(std::isnan(control.width()));
    EXPECT_EQ(resizes, 2);
    // NaN never equals itself, so a plain comparison in the setter would report a change here. The
    // count must stay at 2.
    control.setWidth(NaN);
    EXPECT_EQ(resizes, 2);
    // With the explicit width cleared, the decided 40 takes effect.
    control.setSizeInternal(40, 0, false);
    EXPECT_EQ(control.width(), 40);
}

TEST_F(ValidationTest, SizeLimitsRefuseNaN)
{
    ProbeControl control;
    // Member function pointers let one loop check all four setters, each with its own message.
    const std::pair<void (ProbeControl::*)(double), const char*> setters[] = {
        { &ProbeControl::setMinWidth, "minWidth cannot be NaN" },
        { &ProbeControl::setMinHeight, "minHeight cannot be NaN" },
        { &ProbeControl::setMaxWidth, "maxWidth cannot be NaN" },
        { &ProbeControl::setMaxHeight, "maxHeight cannot be NaN" },
    };
    for (auto [setter, message] : setters) {
        try {
            (control.*setter)(NaN);
            ADD_FAILURE() << message;
        } catch (const runtime::ArgumentError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // The refused calls leave the defaults in place: minimum 0, maximum infinite.
    EXPECT_EQ(control.minWidth(), 0);
    EXPECT_TRUE(std::isinf(control.maxHeight()));
}

TEST_F(ValidationTest, TouchAreaIsCentredAndAtLeastTheMinimumSize)
{
    ProbeControl control;
    control.setMinTouchWidth(44);
    control.setMinTouchHeight(44);
    control.setSize(20, 20);
    // The 20 unit box grows to 44 around its centre, so it starts at (20 - 44) / 2 = -12 and ends
    // at 32 on both axes.
    EXPECT_TRUE(control.hitArea().equals(Rectangle(-12, -12, 44, 44)));
    control.setIsQuickHitAreaEnabled(true);
    // Outside the visible 0 to 20 box but inside the enlarged area. The next point, at x = 33,
    // lies just past its edge at 32.
    EXPECT_EQ(control.hitTest({ -11, 30 }), &control);
    EXPECT_EQ(control.hitTest({ 33, 0 }), nullptr);
    control.setTouchable(false);
    // The second argument asks for a touch test, which honours touchable. With false, the same
    // point still finds the control.
    EXPECT_EQ(control.hitTest({ 5, 5 }, true), nullptr);
    EXPECT_EQ(control.hitTest({ 5, 5 }, false), &control);

    control.setClipRect(std::make_shared<Rectangle>(0, 0, 10, 10));
    // x = 15 is within the touch area but beyond the clip's right edge at 10, so the clip also
    // limits hit testing.
    EXPECT_EQ(control.hitTest({ 15, 5 }), nullptr);
}

TEST_F(ValidationTest, BoundsFollowTheActualSizeNotTheChildren)
{
    auto control = make<ProbeControl>();
    control->addChild(make<ProbeControl>());
    // Far larger than its parent, so bounds taken from the children would fail the checks below.
    static_cast<ProbeControl&>(*control->getChildAt(0)).setSize(500, 500);
    control->setSize(30, 40);
    EXPECT_TRUE(control->getBounds(control.get()).equals(Rectangle(0, 0, 30, 40)));
    stage().addChild(control);
    control->setX(10);
    control->setScaleX(2);
    // Width 30 scaled by 2 gives 60, starting at x = 10.
    EXPECT_TRUE(control->getBounds(&stage()).equals(Rectangle(10, 0, 60, 40)));
    // Mirrored on both axes, the box still starts at its smallest corner.
    control->setX(100);
    control->setY(50);
    control->setScaleX(-1);
    control->setScaleY(-0.5);
    // From x = 100 the box runs 30 to the left, down to 70; from y = 50 it runs 40 * 0.5 = 20 up,
    // to 30.
    EXPECT_TRUE(control->getBounds(&stage()).equals(Rectangle(70, 30, 30, 20)));
}

TEST_F(ValidationTest, NameIsTheNameListsValue)
{
    ProbeControl control;
    control.setName("a b");
    // The name is split at spaces, so "a b" makes two tokens. A token added to the list shows up
    // in name() in turn.
    EXPECT_EQ(control.nameList()->length(), 2);
    control.nameList()->add("c");
    EXPECT_EQ(control.name(), "a b c");
    // Access by property name reaches the same state as the typed setters and getters.
    control.setProperty("name", runtime::Value("x"));
    EXPECT_EQ(control.getProperty("name").toString(), "x");
    control.setProperty("minWidth", runtime::Value(12.0));
    EXPECT_EQ(control.minWidth(), 12);
}

namespace {

// Records the scissor rectangle in force when it is drawn.
class ScissorProbe : public engine::display::DisplayObject {
public:
    std::vector<std::string> seen;
    Rectangle getBounds(DisplayObject*) override { return {}; }
    void render(engine::core::RenderSupport& support, double) override
    {
        const Rectangle* r = support.scissorRectangle();
        // A null pointer means that no scissor is in force.
        seen.push_back(r ? r->toString() : "none");
    }
};

}

TEST_F(ValidationTest, ClipRectangleScissorsNestsAndSkipsOffStage)
{
    auto outer = make<ProbeControl>();
    auto inner = make<ProbeControl>();
    auto probe = make<ScissorProbe>();
    auto after = make<ScissorProbe>();
    outer->addChild(inner);
    inner->addChild(probe);
    stage().addChild(outer);
    stage().addChild(after);
    outer->setSize(100, 100);
    outer->setX(10.4);
    outer->setClipRect(std::make_shared<Rectangle>(0, 0, 50, 50));
    inner->setX(30);
    inner->setSize(100, 100);
    inner->setClipRect(std::make_shared<Rectangle>(0, 5, 100, 100));

    drawStage();
    ASSERT_EQ(probe->seen.size(), 1u);
    // Inner (40.4, 5, 100, 100) cut by outer (10.4, 0, 50, 50), then rounded.
    EXPECT_EQ(probe->seen[0], Rectangle(40, 5, 20, 45).toString());
    // Drawn after the clipped branch, so it shows that both scissors were taken off again.
    EXPECT_EQ(after->seen.back(), "none");

    // Left of the stage: nothing inside is drawn.
    outer->setX(-60);
    // The outer clip now spans x from -60 to -10. The probe's count stays at 1 because its branch
    // is skipped, while the sibling outside it is drawn a second time.
    drawStage();
    EXPECT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(after->seen.size(), 2u);
    // A rectangle left here would cut the clips of the next drawing.
    EXPECT_EQ(ToolkitControl::currentScissorRect, nullptr);
}

// The queue joins the current engine's juggler; an engine made where a freed one lay is
// another engine, whose juggler the queue must join too, or no control draws again.
TEST(ValidationQueueEngines, AnEngineMadeAtAFreedEnginesAddressGetsTheQueue)
{
    testing_support::HeadlessEngine host;
    host.start(64, 64);
    // The host is kept for its native stage. Its own engine is disposed and released first, so
    // that the engines made below take its place.
    host.engine->dispose();
    host.engine.reset();
    testing_support::ReusedSlot slot(sizeof(engine::core::Engine) + 4096);
    const void* firstAddress = nullptr;
    for (int round = 0; round < 2; ++round) {
        // The reference ends with each round, which frees the slot for the next engine.
        auto engine = slot.make<engine::core::Engine>(
            engine::core::RootClass::of<engine::display::Sprite>("engine.display::Sprite"), host.nativeStage);
        if (round == 0)
            firstAddress = engine.get();
        // The test's precondition: at another address the second engine would be told apart by its
        // pointer alone, and the round would prove nothing.
        ASSERT_EQ(static_cast<const void*>(engine.get()), firstAddress);
        ASSERT_TRUE(testing_support::HeadlessEngine::waitForContext(*engine)) << engine->fatalError();
        auto control = make<ProbeControl>();
        engine->stage()->addChild(control);
        engine->advanceTime(1.0 / 60);
        // A draw in round 1 shows that the queue joined the second engine's juggler, although the
        // address is the first one's.
        EXPECT_EQ(control->draws, 1) << "round " << round;
        engine->dispose();
    }
}
