/*
 * Drives a scroller through simulated touches, wheel events, direct throws and property changes,
 * and compares its position, tweens, bars, clip and events. `build` puts a fresh scroller with a
 * fixed-size content on the stage, and its listeners write scroll, completion and interaction
 * events into the fixture's log, which the tests count. Touches and most property changes take
 * effect in a frame, so the tests run one after each step, while throws and wheel events are also
 * checked without one. A release may start a tween per axis, and completion is reported once the
 * axis is at rest. Tests that build several scrollers in a row detach the earlier one or let its
 * touch end first.
 */
#include "ScrollingFixture.h"

#include <cmath>

#include "engine/AllocationCounter.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "runtime/Errors.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/StageOrientationEvent.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/LayoutViewPort.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/controls/SimpleScrollBar.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/system/DeviceCapabilities.h"

using engine::display::Quad;
using engine::events::Event;
using engine::events::TouchPhase;
using runtime::make;
using runtime::Ref;
using runtime::Value;
using toolkit::controls::LayoutViewPort;
using toolkit::controls::Scroller;
using toolkit::core::ToolkitEventType;

namespace {

// Opens protected physics and state to the tests, so that a throw can start at an exact velocity
// instead of one measured from touches.
class TestScroller : public Scroller {
public:
    using Scroller::releaseVelocity;
    using Scroller::throwHorizontally;
    using Scroller::throwVertically;
    // Null while no throw or return runs on the axis. Tests use that to tell a running movement
    // from a finished one.
    const Ref<engine::animation::Tween>& verticalTween() const { return _verticalAutoScrollTween; }
    const Ref<engine::animation::Tween>& horizontalTween() const { return _horizontalAutoScrollTween; }
    // The wrapper carries the content and moves against the scroll position: at position 120 its y
    // is -120.
    engine::display::DisplayObject* wrapper() const { return _viewPortWrapper.get(); }
    bool draggingVertically() const { return _isDraggingVertically; }
    double currentTouchX() const { return _currentTouchX; }
    void setVelocities(double current, std::vector<double> saved)
    {
        _velocityY = current;
        _previousVelocityY = std::move(saved);
    }
};

// A 100 x 100 scroller at the stage's origin showing a fixed-size view port.
class ScrollerTest : public toolkit_test::ScrollingTest {
protected:
    Ref<TestScroller> scroller;
    // Kept apart from the scroller so that a test can resize the content after `build`, and so
    // that the view port outlives its removal from the scroller.
    Ref<toolkit_test::FixedViewPort> viewPort;
    // Set only by `nestVertical`; null in the tests that do not nest.
    Ref<toolkit_test::FixedViewPort> innerContent;

    // May be called again within a test. The fields then point to the new scroller, but the
    // earlier one stays on the stage until the test removes it.
    void build(double contentWidth, double contentHeight, double width = 100, double height = 100)
    {
        viewPort = make<toolkit_test::FixedViewPort>();
        viewPort->setContentSize(contentWidth, contentHeight);
        scroller = make<TestScroller>();
        scroller->setViewPort(viewPort);
        scroller->setSize(width, height);
        for (const char* type : { Event::SCROLL, ToolkitEventType::SCROLL_COMPLETE, ToolkitEventType::BEGIN_INTERACTION,
                 ToolkitEventType::END_INTERACTION }) {
            // The listener captures its own copy, because this string dies with the loop pass.
            std::string name = type;
            scroller->addEventListener(type, runtime::Listener::fn([this, name] { log.push_back(name); }));
        }
        stage().addChild(scroller);
        // The first validation computes the maxima and makes the bars. Whatever it dispatches is
        // cleared from the log, so counts start at 0 with the test's own actions.
        frame();
        log.clear();
    }

    void frame() { frames(1); }

    // A vertical scroller of a 100 x 400 content inside the (horizontal) one `build` made.
    Ref<Scroller> nestVertical()
    {
        // Needs `build` first, since the inner scroller goes into `viewPort`. It is not yet
        // validated on return, so callers run a frame before touching it.
        innerContent = make<toolkit_test::FixedViewPort>();
        innerContent->setContentSize(100, 400);
        auto inner = make<Scroller>();
        inner->setViewPort(innerContent);
        inner->setSize(100, 100);
        viewPort->addChild(inner);
        return inner;
    }

    // A button filling a content of that height, counting its taps into `taps`.
    Ref<toolkit::controls::Button> tapCounter(double height, int& taps)
    {
        // The listener writes through a reference, so the counter has to live as long as the
        // button can still be triggered.
        auto button = make<toolkit::controls::Button>();
        button->setDefaultSkin(make<Quad>(100, height, 0x000001));
        button->setSize(100, height);
        button->addEventListener(Event::TRIGGERED, runtime::Listener::fn([&taps] { ++taps; }));
        return button;
    }

    // One finger pressed at the first point, moved through the others and lifted at the last,
    // a frame after each.
    void stroke(std::initializer_list<std::pair<double, double>> points)
    {
        // At least two points are needed: a single one would be pressed and never lifted. Callers
        // repeat the last point so that the lift adds no movement: 80, 60, 40, 40 gives a press,
        // two moves and an end in place.
        const auto* last = points.end() - 1;
        for (const auto* p = points.begin(); p != points.end(); ++p) {
            touch(p == points.begin() ? TouchPhase::BEGAN : p == last ? TouchPhase::ENDED : TouchPhase::MOVED, p->first, p->second);
            frames(1);
        }
    }
};

}

TEST_F(ScrollerTest, MaximaAndPositionMoveTheWrapperAndDispatchScrollOnce)
{
    build(100, 400);
    // 400 units of content in a view of 100 leave 300 to scroll; the width fits exactly and leaves
    // 0.
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 300);
    EXPECT_EQ(scroller->maxHorizontalScrollPosition(), 0);
    scroller->setVerticalScrollPosition(120);
    frame();
    EXPECT_EQ(scroller->wrapper()->y(), -120);
    // The setter and the validation that follows must dispatch once between them, not once each.
    EXPECT_EQ(count("scroll"), 1);
}

TEST_F(ScrollerTest, NarrowContentFollowsTheAlignment)
{
    struct Case {
        const char* horizontal;
        const char* vertical;
        double x;
        double y;
    };
    // The 60 x 40 content leaves 40 units free across and 60 down. The middle takes half of each,
    // 20 and 30; the right and bottom take all of it.
    for (const Case& c : { Case { "left", "top", 0, 0 }, Case { "center", "middle", 20, 30 }, Case { "right", "bottom", 40, 60 } }) {
        build(60, 40);
        scroller->setHorizontalAlign(c.horizontal);
        scroller->setVerticalAlign(c.vertical);
        frame();
        EXPECT_EQ(scroller->wrapper()->x(), c.x) << c.horizontal;
        EXPECT_EQ(scroller->wrapper()->y(), c.y) << c.vertical;
        // Detached before the next case, or the scrollers would pile up on the stage.
        scroller->removeFromParent(true);
    }
}

TEST_F(ScrollerTest, ShrinkingContentClampsOnlyWhileNothingTouches)
{
    build(100, 400);
    scroller->setVerticalScrollPosition(250);
    frame();
    // The maximum falls from 300 to 100, and the position of 250 is pulled back to it.
    viewPort->setContentSize(viewPort->contentWidth, 200);
    frame();
    EXPECT_EQ(scroller->verticalScrollPosition(), 100);

    touch(TouchPhase::BEGAN, 50, 50);
    frame();
    // The maximum is now 50, below the position, but a finger is down. Clamping here would move
    // the content under the finger, so 100 stays.
    viewPort->setContentSize(viewPort->contentWidth, 150);
    frame();
    EXPECT_EQ(scroller->verticalScrollPosition(), 100);
}

TEST_F(ScrollerTest, PagingSnapsToTheNearestPageWhenTheMaximaChange)
{
    build(200, 100, 320, 100);
    scroller->setSnapToPages(true);
    // This lies beyond the maximum of 0, since 200 units of content fit in 320. It has to survive
    // the frame for the next step to have a position to snap.
    scroller->setHorizontalScrollPosition(500);
    frame();
    viewPort->setContentSize(1280, viewPort->contentHeight);
    frame();
    // Pages are 320 wide and 500 / 320 is about 1.56, so page 2 is nearest, at 640.
    EXPECT_EQ(scroller->horizontalScrollPosition(), 640);
    scroller->invalidate(Scroller::INVALIDATION_FLAG_SCROLL);
    frame();
    EXPECT_EQ(scroller->horizontalPageIndex(), 2);
    scroller->setSnapToPages(false);
    frame();
    // Without paging the page index falls back to 0, wherever the position is.
    EXPECT_EQ(scroller->horizontalPageIndex(), 0);
}

TEST_F(ScrollerTest, PixelSnappingNaNAndSteps)
{
    build(100, 400.4);
    scroller->setSnapScrollPositionsToPixels(true);
    scroller->setVerticalScrollPosition(10.6);
    // Rounding happens in the setter, before any frame: 10.6 reads back as 11.
    EXPECT_EQ(scroller->verticalScrollPosition(), 11);
    frame();
    // The maximum is rounded as well: 400.4 - 100 gives 300, so the end of the content is a whole
    // position too.
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 300);
    // NaN becomes 0 for positions at once and for steps by the next frame; left in place it would
    // spread through every later sum.
    scroller->setVerticalScrollPosition(std::nan(""));
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
    scroller->setVerticalScrollStep(std::nan(""));
    frame();
    EXPECT_EQ(scroller->verticalScrollStep(), 0);
    scroller->setHorizontalScrollStep(7);
    frame();
    EXPECT_EQ(scroller->horizontalScrollStep(), 7);
}

TEST_F(ScrollerTest, ClipsToTheViewPortEvenWhenContentFits)
{
    build(50, 50);
    ASSERT_TRUE(scroller->clipRect());
    // The clip has the size of the view, not of the 50 x 50 content, and stays when elastic edges
    // are turned off. Only turning clipping off removes it, even with content that overflows.
    EXPECT_EQ(scroller->clipRect()->width, 100);
    EXPECT_EQ(scroller->clipRect()->height, 100);
    scroller->setHasElasticEdges(false);
    scroller->invalidate(Scroller::INVALIDATION_FLAG_CLIPPING);
    frame();
    ASSERT_TRUE(scroller->clipRect());
    EXPECT_EQ(scroller->clipRect()->height, 100);
    scroller->setClipContent(false);
    viewPort->setContentSize(viewPort->contentWidth, 300);
    frame();
    EXPECT_FALSE(scroller->clipRect());
}

// The clip is one rectangle resized in place: a still stage must still draw its new size.
TEST_F(ScrollerTest, ANewClipSizeIsDrawnOnAStillStage)
{
    build(50, 50);
    // Without bars, which would bring a frame of their own.
    scroller->setHorizontalScrollBarFactory({});
    scroller->setVerticalScrollBarFactory({});
    toolkit_test::PresentCounter presents;
    frames(3);
    // Drops the presents of the settling frames. The next three frames must then give 0, or the
    // single present expected after the resize could have another cause.
    presents.take();
    frames(3);
    ASSERT_EQ(presents.take(), 0);
    const auto clip = scroller->clipRect();

    scroller->setSize(100, 60);
    frames(3);
    // The same object is expected, so a comparison of rectangle references could not notice the
    // change; the present count shows that the new height was drawn.
    ASSERT_EQ(scroller->clipRect(), clip);
    EXPECT_EQ(clip->height, 60);
    EXPECT_EQ(presents.take(), 1);
    // The same size again is no change.
    scroller->invalidate(Scroller::INVALIDATION_FLAG_CLIPPING);
    frames(3);
    EXPECT_EQ(presents.take(), 0);
}

TEST_F(ScrollerTest, BarsByDisplayModeAndPolicy)
{
    build(100, 400);
    ASSERT_TRUE(scroller->verticalScrollBar);
    ASSERT_TRUE(scroller->horizontalScrollBar);
    // With the default settings a bar exists from the first validation but is transparent and lets
    // touches through to the content.
    EXPECT_EQ(scroller->verticalScrollBar->displayObject()->alpha(), 0);
    EXPECT_FALSE(scroller->verticalScrollBar->displayObject()->touchable());
    EXPECT_EQ(scroller->verticalScrollBar->maximum(), 300);

    scroller->setHorizontalScrollPolicy("off");
    frame();
    EXPECT_FALSE(scroller->horizontalScrollBar);
    EXPECT_TRUE(scroller->verticalScrollBar);

    scroller->setScrollBarDisplayMode("none");
    // The display mode wins over the policy: even a policy of "on" makes no bar in mode "none".
    scroller->setVerticalScrollPolicy("on");
    frame();
    EXPECT_FALSE(scroller->verticalScrollBar);
}

TEST_F(ScrollerTest, ScrollBarPropertiesReachTheBarUntilTheirBagIsReplaced)
{
    build(100, 300);
    scroller->setScrollBarDisplayMode("fixed");
    scroller->setVerticalScrollBarFactory([] {
        auto bar = make<toolkit::controls::SimpleScrollBar>();
        bar->setDirection("vertical");
        // The thumb needs a skin to have a size, and the bar gets its own size from it.
        bar->thumbProperties()->setProperty("defaultSkin", Value(make<Quad>(8, 8)));
        return bar;
    });
    Value object = Value::newObject();
    object.set("paddingTop", 3);
    scroller->setVerticalScrollBarProperties(object);
    frame();
    auto* bar = dynamic_cast<toolkit::controls::SimpleScrollBar*>(scroller->verticalScrollBar.get());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->paddingTop(), 3);

    // The object was copied into a bag of the scroller's: a change to the bag is drawn.
    Ref<toolkit::core::PropertyProxy> first = scroller->verticalScrollBarProperties();
    EXPECT_EQ(first->getProperty("paddingTop").toInt32(), 3);
    first->setProperty("paddingTop", Value(4));
    frame();
    EXPECT_EQ(bar->paddingTop(), 4);

    // Setting the same bag again changes nothing; a new bag leaves the old one unheard.
    scroller->setVerticalScrollBarProperties(Value(first));
    // Checked before a frame runs, since validation would clear the mark and hide a needless
    // invalidation.
    EXPECT_FALSE(scroller->isInvalid());
    scroller->setVerticalScrollBarProperties(Value(make<toolkit::core::PropertyProxy>()));
    frame();
    first->setProperty("paddingTop", Value(9));
    EXPECT_FALSE(scroller->isInvalid());
    frame();
    // The new bag is empty, so the bar keeps the 4 it was last given. Replacing a bag does not
    // reset what the old one had applied.
    EXPECT_EQ(bar->paddingTop(), 4);

    // Each direction has its own bag, made on first read.
    EXPECT_TRUE(scroller->horizontalScrollBarProperties());
    EXPECT_NE(scroller->horizontalScrollBarProperties(), scroller->verticalScrollBarProperties());
}

TEST_F(ScrollerTest, FixedBarTakesWidthOnlyWhenContentOverflows)
{
    build(100, 80);
    scroller->setScrollBarDisplayMode("fixed");
    scroller->setVerticalScrollBarFactory([] {
        auto bar = make<toolkit::controls::SimpleScrollBar>();
        bar->setDirection("vertical");
        bar->thumbProperties()->setProperty("defaultSkin", Value(make<Quad>(8, 8)));
        return bar;
    });
    // The lambda is called on the spot to fill an object, which is then turned into a bag. The
    // setter thus receives a ready bag here and not a plain object.
    scroller->setVerticalScrollBarProperties(Value(toolkit::core::PropertyProxy::fromObject([] {
        Value o = Value::newObject();
        o.set("paddingLeft", 2);
        o.set("paddingRight", 2);
        return o;
    }())));
    frame();
    ASSERT_TRUE(scroller->verticalScrollBar);
    // The content of 80 fits in 100, so the fixed bar is made but hidden and takes no room from
    // the view port.
    EXPECT_FALSE(scroller->verticalScrollBar->displayObject()->visible());
    EXPECT_EQ(viewPort->visibleWidth(), 100);

    viewPort->setContentSize(viewPort->contentWidth, 300);
    frame();
    EXPECT_TRUE(scroller->verticalScrollBar->displayObject()->visible());
    // The bar is as wide as its 8 unit thumb plus 2 of padding on each side, 12 in all. The view
    // port keeps 100 - 12 = 88, and the bar starts right there.
    EXPECT_EQ(viewPort->visibleWidth(), 88);
    EXPECT_EQ(scroller->verticalScrollBar->displayObject()->x(), 88);
}

TEST_F(ScrollerTest, ChildrenAreRefused)
{
    build(10, 10);
    try {
        scroller->addChild(make<Quad>(1, 1));
        // Returns from the test as a failure when nothing was thrown; it raises no exception the
        // handler could swallow.
        FAIL();
    } catch (const runtime::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Scroller may not have children. Use viewPort property.");
        EXPECT_EQ(e.errorID(), 0);
    }
    // Refused although the scroller does hold display objects of its own, such as the wrapper and
    // the bars, which callers must not take out.
    EXPECT_THROW(scroller->removeChildAt(0), runtime::IllegalOperationError);
}

TEST_F(ScrollerTest, ReplacingTheViewPortKeepsTheOldOneAlive)
{
    build(100, 400);
    auto other = make<toolkit_test::FixedViewPort>();
    scroller->setViewPort(other);
    // The fixture's reference keeps the old view port alive after it is detached, so it can still
    // be resized below.
    EXPECT_EQ(viewPort->parent(), nullptr);
    frame();
    // The old view port's resizes no longer reach the scroller.
    log.clear();
    viewPort->setContentSize(5, 5);
    frame();
    EXPECT_EQ(count("scroll"), 0);
}

TEST_F(ScrollerTest, WithoutAViewPortValidatesToZeroMaxima)
{
    // A scroller with no content has to validate even in paging mode, where the page comes from
    // dividing the position by the page size.
    auto bare = make<Scroller>();
    bare->setSize(50, 50);
    bare->setSnapToPages(true);
    stage().addChild(bare);
    frame();
    EXPECT_EQ(bare->maxVerticalScrollPosition(), 0);
    EXPECT_EQ(bare->verticalPageIndex(), 0);

    // Zero-size scroller in paging mode: page 0 and no NaN position.
    build(100, 400, 0, 0);
    scroller->setSnapToPages(true);
    scroller->setVerticalScrollPosition(30);
    frame();
    EXPECT_EQ(scroller->verticalPageIndex(), 0);
    // The page size is 0 here, so a division by it could give NaN, which would then stick in the
    // position. Duration 0 makes the jump immediate, so no frame is needed.
    scroller->throwToPage(-1, 1, 0);
    EXPECT_FALSE(std::isnan(scroller->verticalScrollPosition()));
}

// Physics

TEST_F(ScrollerTest, DragStartsAfterTheMinimumDistanceInInches)
{
    // 326 dpi at content scale 2: 163 stage units per inch, 6.52 units.
    toolkit::system::DeviceCapabilities::dpi() = 326;
    // Halving the stage width doubles the content scale, and the minimum distance is measured in
    // stage units: 326 / 2 = 163 per inch.
    engine->stage()->setStageWidth(kWidth / 2);
    ASSERT_EQ(engine->contentScaleFactor(), 2);
    build(100, 400);
    touch(TouchPhase::BEGAN, 50, 50);
    frames(1);
    // The 6.4 units moved lie just under the limit of 6.52; the next move, at 6.6, lies just over
    // it.
    touch(TouchPhase::MOVED, 51, 50 - 6.4);
    frames(1);
    EXPECT_FALSE(scroller->draggingVertically());
    EXPECT_EQ(count("beginInteraction"), 0);
    touch(TouchPhase::MOVED, 51, 50 - 6.6);
    frames(1);
    EXPECT_TRUE(scroller->draggingVertically());
    EXPECT_EQ(count("beginInteraction"), 1);
    // The start is reset as the drag starts, so the content does not jump.
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
    touch(TouchPhase::MOVED, 51, 50 - 26.6);
    frames(1);
    // Only the travel since the drag began counts: 26.6 - 6.6 = 20.
    EXPECT_NEAR(scroller->verticalScrollPosition(), 20, 1e-9);
}

// At 100 stage units an inch the minimum is 4 units: a move of exactly that starts a drag on
// either axis, a hundredth less does not.
TEST_F(ScrollerTest, DragStartsAtExactlyTheMinimumDistanceOnEitherAxis)
{
    toolkit::system::DeviceCapabilities::dpi() = 200;
    engine->stage()->setStageWidth(kWidth / 2);
    ASSERT_EQ(engine->contentScaleFactor(), 2);
    struct Case {
        bool vertical;
        double distance;
        bool drags;
    };
    for (const Case& c : { Case { true, 3.99, false }, Case { true, 4, true }, Case { false, 3.99, false }, Case { false, 4, true } }) {
        // The content overflows on the tested axis alone, so the other one cannot start an
        // interaction.
        build(c.vertical ? 100 : 400, c.vertical ? 400 : 100);
        const double x = c.vertical ? 50 : 50 - c.distance;
        const double y = c.vertical ? 50 - c.distance : 50;
        touch(TouchPhase::BEGAN, 50, 50);
        frames(1);
        touch(TouchPhase::MOVED, x, y);
        frames(1);
        EXPECT_EQ(count("beginInteraction"), c.drags ? 1 : 0) << (c.vertical ? "vertical " : "horizontal ") << c.distance;
        // Ends the touch before the scroller leaves the stage, so that the next case begins with a
        // new press.
        touch(TouchPhase::ENDED, x, y);
        frames(1);
        stage().removeChild(scroller);
    }
}

// The dead zone holds a wobble within it either way, and a drag beyond it either way is
// followed: a vertical list with a dead zone still follows a straight vertical drag.
TEST_F(ScrollerTest, TheDeadZoneHoldsTheTouchUntilItIsLeftEitherWay)
{
    build(100, 400);
    // The value is cut to a whole number, so 5.9 acts as a dead zone of 5.
    scroller->setScrollerDelayMoveDuration(5.9);
    EXPECT_EQ(scroller->scrollerDelayMoveDuration(), 5);
    touch(TouchPhase::BEGAN, 50, 50);
    frames(1);
    // 5 units still count as inside. While the touch is held, even its recorded position stays at
    // the begin point, not only the content.
    for (double d : { 4.0, 5.0 }) {
        touch(TouchPhase::MOVED, 50 + d, 50 - d);
        frames(1);
        EXPECT_EQ(scroller->currentTouchX(), 50) << d;
        EXPECT_EQ(scroller->verticalScrollPosition(), 0) << d;
    }
    // 5.5 units across is beyond 5, and leaving the zone on one axis is enough, though the finger
    // moved only 2 units along the other.
    touch(TouchPhase::MOVED, 55.5, 48);
    frames(1);
    EXPECT_EQ(scroller->currentTouchX(), 55.5);
    touch(TouchPhase::ENDED, 55.5, 48);
    frames(1);
    // Gives any movement left by the release time to end before the second touch.
    seconds(1);

    touch(TouchPhase::BEGAN, 50, 80);
    frames(1);
    for (double y : { 60.0, 40.0, 20.0 }) {
        touch(TouchPhase::MOVED, 50, y);
        frames(1);
    }
    EXPECT_TRUE(scroller->draggingVertically());
    EXPECT_GT(scroller->verticalScrollPosition(), 0);
}

// A list must follow a straight vertical drag, as a mouse gives it.
TEST_F(ScrollerTest, WithoutADeadZoneAStraightVerticalDragScrolls)
{
    build(100, 400);
    touch(TouchPhase::BEGAN, 50, 50);
    frames(1);
    // This move starts the drag and resets its start to 10, so only the next one, to 0, scrolls
    // the content.
    touch(TouchPhase::MOVED, 50, 10);
    frames(1);
    EXPECT_TRUE(scroller->draggingVertically());
    touch(TouchPhase::MOVED, 50, 0);
    frames(1);
    EXPECT_GT(scroller->verticalScrollPosition(), 0);
}

TEST_F(ScrollerTest, FreeThrowInsideTheBounds)
{
    build(100, 1100);
    scroller->setVerticalScrollPosition(600);
    frame();
    // A positive velocity lowers the position. With 1100 units of content the maximum is 1000, so
    // this throw and the next one both come to rest inside the bounds, with no elastic part.
    scroller->throwVertically(1);
    ASSERT_TRUE(scroller->verticalTween());
    EXPECT_NEAR(scroller->verticalTween()->totalTime(), 1.95405, 1e-4);
    // A little longer than the tween of about 1.95 s, so the end position is read after it
    // completed.
    seconds(2.1);
    EXPECT_NEAR(scroller->verticalScrollPosition(), 600 - 489.51, 0.01);
    EXPECT_EQ(count("scrollComplete"), 1);

    scroller->setVerticalScrollPosition(100);
    frame();
    scroller->throwVertically(-1);
    seconds(2.1);
    EXPECT_NEAR(scroller->verticalScrollPosition(), 100 + 509.49, 0.01);
}

TEST_F(ScrollerTest, ElasticThrowEndsBeyondTheEdgeAndReturns)
{
    build(100, 200);
    // The maximum is 100, so this throw overshoots to about 114.69 and takes two tweens: 0.181 s
    // outwards, then 0.24 s back.
    scroller->throwVertically(-1);
    ASSERT_TRUE(scroller->verticalTween());
    EXPECT_NEAR(scroller->verticalTween()->totalTime(), 0.181, 1e-9);
    // Just past the end of the first tween, while the return has hardly moved. Completion must not
    // be reported yet, because the axis is still beyond its edge.
    seconds(0.19);
    EXPECT_NEAR(scroller->verticalScrollPosition(), 114.69, 0.01);
    EXPECT_EQ(count("scrollComplete"), 0);
    ASSERT_TRUE(scroller->verticalTween());
    EXPECT_NEAR(scroller->verticalTween()->totalTime(), 0.24, 1e-9);
    seconds(0.3);
    EXPECT_EQ(scroller->verticalScrollPosition(), 100);
    EXPECT_EQ(count("scrollComplete"), 1);

    scroller->setVerticalScrollPosition(0);
    scroller->setHasElasticEdges(false);
    frame();
    // The same throw without elastic edges has nothing to overshoot into, so it takes 0.112 s
    // instead of 0.181.
    scroller->throwVertically(-1);
    EXPECT_NEAR(scroller->verticalTween()->totalTime(), 0.112, 1e-9);
}

TEST_F(ScrollerTest, SlowReleaseFinishesAtOnce)
{
    build(100, 400);
    // Too slow to need a tween, but completion is still dispatched, so that listeners waiting for
    // the end of a scroll are not left hanging.
    scroller->throwVertically(0.02);
    EXPECT_FALSE(scroller->verticalTween());
    EXPECT_EQ(count("scrollComplete"), 1);
}

TEST_F(ScrollerTest, ReleaseVelocityWeighsTheSavedSamples)
{
    std::vector<double> saved { 1, 1, 1, 1 };
    // The saved samples weigh 5.99 together and the current velocity adds 2.33 to the sum but not
    // to the divisor: with every velocity at 1 the result is 8.32 / 5.99, about 1.39. The call
    // also empties the saved samples, so each drag starts its own set.
    EXPECT_NEAR(TestScroller::releaseVelocity(1, saved), (2.33 + 5.99) / 5.99, 1e-12);
    EXPECT_TRUE(saved.empty());
    // No sample: the current velocity alone, never a division by 0.
    EXPECT_EQ(TestScroller::releaseVelocity(0, saved), 0);
    EXPECT_EQ(TestScroller::releaseVelocity(0.7, saved), 0.7);
}

TEST_F(ScrollerTest, ReleaseAfterStopScrollingThrowsNoNaN)
{
    build(100, 400);
    touch(TouchPhase::BEGAN, 50, 80);
    frames(1);
    touch(TouchPhase::MOVED, 51, 40);
    frames(2);
    ASSERT_TRUE(scroller->draggingVertically());
    // Stops the scroller while the finger is still down. The release that follows must neither
    // compute a NaN throw nor lose or double the end of the interaction.
    scroller->stopScrolling();
    touch(TouchPhase::ENDED, 50, 40);
    frames(1);
    seconds(1);
    EXPECT_FALSE(std::isnan(scroller->verticalScrollPosition()));
    EXPECT_EQ(count("endInteraction"), 1);
}

TEST_F(ScrollerTest, PageThrowsByVelocity)
{
    struct Case {
        bool vertical;
        double velocity;
        double target;
        int page;
    };
    // 163 units per inch: 5 inches per second is 0.815 units per millisecond. The axes are
    // thrown by separate code, so each has its rows.
    for (const Case& c : { Case { false, 1, 0, 0 }, Case { false, 0.1, 320, 1 }, Case { false, -1, 320, 1 },
             Case { true, 1, 0, 0 }, Case { true, 0.1, 320, 1 }, Case { true, -1, 320, 1 } }) {
        SCOPED_TRACE(std::string(c.vertical ? "vertical " : "horizontal ") + std::to_string(c.velocity));
        if (c.vertical)
            build(100, 1280, 100, 320);
        else
            build(1280, 100, 320, 100);
        scroller->setSnapToPages(true);
        if (c.vertical)
            scroller->setVerticalScrollPosition(250);
        else
            scroller->setHorizontalScrollPosition(250);
        frame();
        if (c.vertical)
            scroller->throwVertically(c.velocity);
        else
            scroller->throwHorizontally(c.velocity);
        // The page index is already the target while the tween still runs; the position is
        // compared only after the throw has had 0.6 s.
        EXPECT_EQ(c.vertical ? scroller->verticalPageIndex() : scroller->horizontalPageIndex(), c.page);
        EXPECT_EQ(c.vertical ? scroller->horizontalPageIndex() : scroller->verticalPageIndex(), 0) << "the other axis stays";
        seconds(0.6);
        EXPECT_EQ(c.vertical ? scroller->verticalScrollPosition() : scroller->horizontalScrollPosition(), c.target);
        EXPECT_EQ(c.vertical ? scroller->horizontalScrollPosition() : scroller->verticalScrollPosition(), 0);
        // Detached so that the next row's scroller is alone on the stage.
        scroller->removeFromParent(true);
    }
}

TEST_F(ScrollerTest, ThrowToPageFinishesAnIdleAxisFirst)
{
    build(100, 400);
    // The -1 leaves the horizontal axis idle, and that axis reports completion at once. The
    // vertical one reports its own when its tween reaches page 2, at 2 * 100 = 200.
    scroller->throwToPage(-1, 2, 0.5);
    EXPECT_EQ(count("scrollComplete"), 1);
    seconds(0.6);
    EXPECT_EQ(scroller->verticalScrollPosition(), 200);
    EXPECT_EQ(count("scrollComplete"), 2);

    build(400, 100);
    // Duration 0 moves without a tween: position and page index are right before any frame runs.
    scroller->throwToPage(1, -1, 0);
    EXPECT_EQ(scroller->horizontalScrollPosition(), 100);
    EXPECT_EQ(scroller->horizontalPageIndex(), 1);
}

TEST_F(ScrollerTest, TouchCatchesAMovingListAndKeepsDragging)
{
    build(100, 1000);
    touch(TouchPhase::BEGAN, 50, 90);
    frames(1);
    // The 40 units moved in each of two frames give the release enough speed for a long throw, and
    // 1000 units of content keep it clear of the far edge.
    touch(TouchPhase::MOVED, 51, 50);
    frames(1);
    touch(TouchPhase::MOVED, 51, 10);
    frames(1);
    touch(TouchPhase::ENDED, 50, 10);
    frames(1);
    ASSERT_TRUE(scroller->verticalTween());
    frames(3);
    const double caught = scroller->verticalScrollPosition();
    touch(TouchPhase::BEGAN, 50, 50);
    frames(1);
    // The press alone kills the tween; no move is needed to stop the list.
    EXPECT_FALSE(scroller->verticalTween());
    // The throw may run a little further in the frame that delivers the press, hence the wide
    // tolerance.
    EXPECT_NEAR(scroller->verticalScrollPosition(), caught, 40);
    // Still dragging: one unit of finger travel moves the content at once.
    const double before = scroller->verticalScrollPosition();
    // One unit is far below the distance that starts a drag, so the content can follow it only if
    // the scroller still counts the caught list as dragged.
    touch(TouchPhase::MOVED, 51, 49);
    frames(1);
    EXPECT_NEAR(scroller->verticalScrollPosition(), before + 1, 1e-9);
}

// A drag's speed is its moves over the frames that carried them, on the engine's frame clock:
// the same moves throw the list as far when the frames come with the platform clock standing
// still (an engine frame advanced on its own) as when the loop runs them.
TEST_F(ScrollerTest, ADragsSpeedIsTimedOnTheEnginesFrames)
{
    // Runs the same drag and throw with either kind of frame and returns the resting position,
    // after detaching the scroller of the call before.
    auto thrownTo = [&](bool loopFrames) {
        if (scroller)
            scroller->removeFromParent(true);
        // Long content, so that neither throw reaches the edge, where both would stop at the same
        // place and compare equal for the wrong reason.
        build(100, 5000);
        auto step = [&] {
            if (loopFrames)
                frames(1);
            else
                engine->advanceTime(1.0 / 60);
        };
        touch(TouchPhase::BEGAN, 50, 95);
        step();
        // Eight moves of 10 units, one per frame of 1/60 s: about 0.6 units per millisecond.
        for (double y = 85; y >= 15; y -= 10) {
            touch(TouchPhase::MOVED, 50, y);
            step();
        }
        touch(TouchPhase::ENDED, 50, 15);
        step();
        EXPECT_TRUE(scroller->verticalTween()) << (loopFrames ? "loop frames" : "engine frames");
        if (loopFrames)
            seconds(4);
        else
            engine->advanceTime(4);
        return scroller->verticalScrollPosition();
    };
    const double byTheLoop = thrownTo(true);
    // Rules out two throws that agree only because neither went anywhere.
    EXPECT_GT(byTheLoop, 400);
    EXPECT_NEAR(thrownTo(false), byTheLoop, byTheLoop * 0.05);
}

TEST_F(ScrollerTest, ElasticPullAndReturn)
{
    build(100, 400);
    touch(TouchPhase::BEGAN, 50, 10);
    frames(1);
    // Only starts the drag, with its start reset to 20. The next move pulls 100 units past the top
    // edge, of which 0.33 counts: -33.
    touch(TouchPhase::MOVED, 51, 20);
    frames(1);
    touch(TouchPhase::MOVED, 51, 120);
    frames(1);
    EXPECT_NEAR(scroller->verticalScrollPosition(), -33, 1e-9);
    touch(TouchPhase::ENDED, 50, 120);
    frames(1);
    ASSERT_TRUE(scroller->verticalTween());
    // Released beyond the edge, the content goes straight into the 0.24 s return instead of a
    // throw.
    EXPECT_NEAR(scroller->verticalTween()->totalTime(), 0.24, 1e-9);
    seconds(0.3);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
}

TEST_F(ScrollerTest, PolicyOffNeverDragsAndOnDragsFittingContent)
{
    build(100, 400);
    scroller->setVerticalScrollPolicy("off");
    frame();
    touch(TouchPhase::BEGAN, 50, 80);
    frames(1);
    touch(TouchPhase::MOVED, 51, 20);
    frames(1);
    EXPECT_FALSE(scroller->draggingVertically());
    // Ends the touch before the second scroller is built, whose own press then starts afresh.
    touch(TouchPhase::ENDED, 50, 20);
    frames(1);

    build(100, 50);
    // The content of 50 fits, so the maximum is 0. The policy still allows a drag, and all of it
    // lies beyond the edge: 70 to 40 is 30 units, damped to 9.9.
    scroller->setVerticalScrollPolicy("on");
    frame();
    touch(TouchPhase::BEGAN, 50, 80);
    frames(1);
    touch(TouchPhase::MOVED, 51, 70);
    frames(1);
    touch(TouchPhase::MOVED, 51, 40);
    frames(1);
    EXPECT_NEAR(scroller->verticalScrollPosition(), 30 * 0.33, 1e-9);
}

TEST_F(ScrollerTest, NestedScrollersEachDragTheirOwnAxis)
{
    build(400, 100);
    auto inner = nestVertical();
    frame();
    touch(TouchPhase::BEGAN, 50, 50);
    frames(1);
    // 5 units on each axis are under the minimum distance. The next move starts both drags and
    // resets their start to 30, so only the last 15 units scroll, on the outer and the inner one
    // alike.
    touch(TouchPhase::MOVED, 45, 45);
    frames(1);
    touch(TouchPhase::MOVED, 30, 30);
    frames(1);
    touch(TouchPhase::MOVED, 15, 15);
    frames(1);
    EXPECT_NEAR(scroller->horizontalScrollPosition(), 15, 1e-9);
    EXPECT_NEAR(inner->verticalScrollPosition(), 15, 1e-9);
}

// A button on the scrolled content taps only when the scroller did not take the press for a
// drag: the content follows the finger, so a drag would otherwise end over the button it began on.
TEST_F(ScrollerTest, AButtonOnTheContentTapsOnlyWhenThePressWasNoDrag)
{
    struct Step {
        const char* phase;
        double x, y;
        // 0 delivers the next touch before any frame has run, as when a quick flick falls between
        // two frames.
        int framesAfter;
    };
    struct Case {
        const char* what;
        double contentHeight;
        std::vector<Step> steps;
        int taps;
    } cases[] = {
        { "a tap", 400, { { TouchPhase::BEGAN, 50, 50, 1 }, { TouchPhase::ENDED, 50, 50, 1 } }, 1 },
        { "a wobble below the drag distance", 400,
            { { TouchPhase::BEGAN, 50, 50, 1 }, { TouchPhase::MOVED, 52, 46, 1 }, { TouchPhase::ENDED, 52, 46, 1 } }, 1 },
        { "a sideways move the list cannot follow", 400,
            { { TouchPhase::BEGAN, 50, 50, 1 }, { TouchPhase::MOVED, 90, 50, 1 }, { TouchPhase::ENDED, 90, 50, 1 } }, 1 },
        { "a drag the list follows", 400,
            { { TouchPhase::BEGAN, 50, 80, 1 }, { TouchPhase::MOVED, 50, 60, 1 }, { TouchPhase::MOVED, 50, 40, 1 },
                { TouchPhase::ENDED, 50, 40, 1 } },
            0 },
        { "a flick ended before the next frame", 400,
            { { TouchPhase::BEGAN, 50, 80, 0 }, { TouchPhase::MOVED, 50, 30, 0 }, { TouchPhase::ENDED, 50, 30, 1 } }, 0 },
        { "a drag back to where it began", 400,
            { { TouchPhase::BEGAN, 50, 50, 1 }, { TouchPhase::MOVED, 50, 20, 1 }, { TouchPhase::MOVED, 50, 50, 1 },
                { TouchPhase::ENDED, 50, 50, 1 } },
            0 },
        { "a drag over content that fits", 60,
            { { TouchPhase::BEGAN, 50, 50, 1 }, { TouchPhase::MOVED, 50, 20, 1 }, { TouchPhase::ENDED, 50, 20, 1 } }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        build(100, c.contentHeight);
        // A fresh counter for each case, so that a wrong tap shows up only in the case that caused
        // it.
        int taps = 0;
        auto button = tapCounter(c.contentHeight, taps);
        viewPort->addChild(button);
        frame();
        for (const auto& step : c.steps) {
            touch(step.phase, step.x, step.y);
            frames(step.framesAfter);
        }
        EXPECT_EQ(taps, c.taps);
        // Lets the throw of a dragged case run out before the next scroller is built.
        seconds(2);
    }
}

// A row that takes a touch's end as its tap keeps it from the stage, so the scroller never hears
// that end: the next touch of the same finger is a new one, and a tap with it taps.
TEST_F(ScrollerTest, ATouchWhoseEndNeverReachedTheStageGivesWayToTheNextOne)
{
    build(100, 400);
    int taps = 0;
    auto button = tapCounter(400, taps);
    // Stops the end at the button. The scroller follows a touch through the stage, so it still
    // holds the first touch when the second stroke begins.
    button->addEventListener(engine::events::TouchEvent::TOUCH, runtime::Listener::fn([](engine::events::TouchEvent& event) {
        for (const auto& touch : event.touches())
            if (touch->phase() == TouchPhase::ENDED)
                event.stopPropagation();
    }));
    viewPort->addChild(button);
    frame();
    stroke({ { 50, 80 }, { 50, 60 }, { 50, 40 }, { 50, 40 } });
    EXPECT_EQ(taps, 0);
    // A press and a lift in place. Were it taken for a continuation of the first stroke's drag,
    // this tap would be lost.
    stroke({ { 50, 50 }, { 50, 50 } });
    EXPECT_EQ(taps, 1);
}

// In a list inside a paged strip, a swipe of the strip is no tap for the row's button either.
TEST_F(ScrollerTest, ASwipeOfTheOuterScrollerIsNoTapForAButtonInAnInnerOne)
{
    build(400, 100);
    auto inner = nestVertical();
    int taps = 0;
    innerContent->addChild(tapCounter(400, taps));
    frame();
    // The path is level, so only the outer scroller drags. The inner one never moves, yet the
    // button inside it must still lose its tap.
    stroke({ { 80, 50 }, { 60, 50 }, { 40, 50 }, { 40, 50 } });
    EXPECT_GT(scroller->horizontalScrollPosition(), 0);
    EXPECT_EQ(taps, 0);
}

TEST_F(ScrollerTest, MouseWheelMovesByStepsWhenOverTheScroller)
{
    build(100, 400);
    scroller->setVerticalScrollStep(10);
    scroller->setVerticalScrollPosition(100);
    frame();
    // Sent through the native stage, not as a touch, and applied without a frame: 3 notches of
    // step 10 take the position from 100 to 70.
    runtime::events::MouseEvent wheel(runtime::events::MouseEvent::MOUSE_WHEEL, 50, 50, false, 3);
    nativeStage->dispatchEvent(wheel);
    EXPECT_EQ(scroller->verticalScrollPosition(), 70);
    // At x 150 the pointer is outside the 100 wide scroller, so the position stays.
    runtime::events::MouseEvent outside(runtime::events::MouseEvent::MOUSE_WHEEL, 150, 50, false, 3);
    nativeStage->dispatchEvent(outside);
    EXPECT_EQ(scroller->verticalScrollPosition(), 70);
    EXPECT_EQ(scroller->verticalScrollBar->displayObject()->alpha(), 1);
}

TEST_F(ScrollerTest, OrientationChangeDuringADragDoesNotJump)
{
    build(100, 400);
    touch(TouchPhase::BEGAN, 50, 80);
    frames(1);
    touch(TouchPhase::MOVED, 51, 60);
    frames(1);
    touch(TouchPhase::MOVED, 51, 40);
    frames(1);
    const double position = scroller->verticalScrollPosition();
    // The turn arrives while the finger is still down and has not moved, so the position must be
    // exactly what it was.
    runtime::events::Event turn(runtime::events::StageOrientationEvent::ORIENTATION_CHANGE);
    nativeStage->dispatchEvent(turn);
    frames(1);
    EXPECT_EQ(scroller->verticalScrollPosition(), position);
}

TEST_F(ScrollerTest, LeavingTheStageMidThrowStopsAndClamps)
{
    build(100, 200);
    scroller->throwVertically(-1);
    seconds(0.1);
    // Makes sure that the throw is past the edge at this moment, or the clamp below would have
    // nothing to do.
    ASSERT_GT(scroller->verticalScrollPosition(), 100);
    log.clear();
    // Leaving the stage kills the tween, and no frame will carry the content back. The position is
    // therefore clamped during the removal itself, with one scroll event for the change.
    scroller->removeFromParent();
    EXPECT_FALSE(scroller->verticalTween());
    EXPECT_EQ(scroller->verticalScrollPosition(), 100);
    EXPECT_EQ(count("scroll"), 1);
}

TEST_F(ScrollerTest, NativeStageDoesNotKeepTheScrollerAlive)
{
    build(100, 400);
    std::weak_ptr<Scroller> weak = scroller;
    // Leaving and returning puts the native listeners through a full cycle, so that one left over
    // from the first stay would show up as well.
    scroller->removeFromParent();
    stage().addChild(scroller);
    scroller->removeFromParent(true);
    scroller.reset();
    // Fails if any listener or stage still owns the scroller. The wheel event after it must then
    // find no listener that reaches the destroyed object.
    EXPECT_TRUE(weak.expired());
    runtime::events::MouseEvent wheel(runtime::events::MouseEvent::MOUSE_WHEEL, 50, 50, false, 3);
    nativeStage->dispatchEvent(wheel);
}

TEST_F(ScrollerTest, DisposingFromItsOwnScrollCompleteIsSafe)
{
    build(100, 400);
    // Disposes the scroller in the middle of its own dispatch. The fixture's reference keeps the
    // object itself alive, so the code that runs after the dispatch has to cope with a disposed
    // scroller.
    scroller->addEventListener(ToolkitEventType::SCROLL_COMPLETE, runtime::Listener::fn([this] {
        scroller->removeFromParent(true);
    }));
    scroller->throwVertically(1.5);
    seconds(3);
    EXPECT_EQ(scroller->parent(), nullptr);
}

TEST_F(ScrollerTest, AMoveWithoutARecordedBeginStartsTheDeadZoneThereAndKeepsTheTouch)
{
    build(100, 400);
    // The began phase stops at the scroller, so its stage listener never records a begin.
    scroller->addEventListener(engine::events::TouchEvent::TOUCH, runtime::Listener::fn([](engine::events::TouchEvent& event) {
        for (const auto& touch : event.touches())
            if (touch->phase() == TouchPhase::BEGAN)
                event.stopPropagation();
    }));
    touch(TouchPhase::BEGAN, 50, 80);
    frames(1);
    // The first move becomes the begin point: measured against itself, it is held.
    touch(TouchPhase::MOVED, 51, 70);
    frames(1);
    EXPECT_EQ(scroller->currentTouchX(), 50);
    touch(TouchPhase::MOVED, 52, 60);
    frames(1);
    touch(TouchPhase::MOVED, 53, 30);
    frames(1);
    EXPECT_TRUE(scroller->draggingVertically());
    EXPECT_GT(scroller->verticalScrollPosition(), 0);
    // The end matches the finger taken over by the first move, so the interaction is closed
    // exactly once.
    touch(TouchPhase::ENDED, 53, 30);
    frames(1);
    EXPECT_EQ(count("endInteraction"), 1);
}

TEST_F(ScrollerTest, FloatingBarShowsWhileDraggingAndFadesAfter)
{
    build(100, 400);
    auto* bar = scroller->verticalScrollBar->displayObject();
    EXPECT_EQ(bar->alpha(), 0);
    touch(TouchPhase::BEGAN, 50, 80);
    frames(1);
    touch(TouchPhase::MOVED, 51, 60);
    frames(1);
    EXPECT_EQ(bar->alpha(), 1);
    touch(TouchPhase::ENDED, 51, 60);
    frames(1);
    EXPECT_EQ(bar->alpha(), 1);
    // The throw runs, the axis comes to rest, and the bar fades out in 0.2 s.
    seconds(3);
    EXPECT_EQ(count("scrollComplete"), 1);
    EXPECT_EQ(bar->alpha(), 0);
}

TEST_F(ScrollerTest, MouseModeShowsAFloatingBarWhileHovered)
{
    build(100, 400);
    scroller->setInteractionMode("mouse");
    scroller->setVerticalScrollBarFactory([] {
        auto bar = make<toolkit::controls::SimpleScrollBar>();
        bar->setDirection("vertical");
        bar->thumbProperties()->setProperty("defaultSkin", Value(make<Quad>(6, 6)));
        return bar;
    });
    frame();
    // Read after the frame, since the new factory's bar takes the place of the one `build` made.
    auto* bar = scroller->verticalScrollBar->displayObject();
    EXPECT_TRUE(bar->touchable());
    EXPECT_EQ(bar->alpha(), 0);
    // The 6 wide thumb lies at the right edge, so x 97 is over the bar and x 40 is only over the
    // content.
    touch(TouchPhase::HOVER, 97, 50);
    frame();
    EXPECT_EQ(bar->alpha(), 1);
    touch(TouchPhase::HOVER, 40, 50);
    frame();
    // Longer than the bar's fade of 0.2 s.
    seconds(0.3);
    EXPECT_EQ(bar->alpha(), 0);
}

// Throw after throw, up and then down past the top edge: the throws, the elastic return begun
// as a throw completes, and the bar's fade reuse their tweens, and the listeners they and the
// drags register reuse their holders.
TEST_F(ScrollerTest, RepeatedThrowsAllocateNothingOnceWarm)
{
    if (!engine_test::countingAllocationsWorks())
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";
    build(100, 1000);
    // The fixture's log copies strings; count completions without it.
    for (const char* type : { Event::SCROLL, ToolkitEventType::SCROLL_COMPLETE, ToolkitEventType::BEGIN_INTERACTION,
             ToolkitEventType::END_INTERACTION })
        scroller->removeEventListeners(type);
    int completed = 0;
    // Added after the loop above, which removes every listener of this type.
    scroller->addEventListener(ToolkitEventType::SCROLL_COMPLETE, runtime::Listener::fn([&] { ++completed; }));
    auto* bar = scroller->verticalScrollBar->displayObject();
    double lowest = 0;
    int faded = 0;
    auto throwOnce = [&](double from, double step) {
        touch(TouchPhase::BEGAN, 50, from);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            // A move counts only once the touch left the begin point's column.
            touch(TouchPhase::MOVED, 50 + i, from + step * i);
            frames(1);
        }
        touch(TouchPhase::ENDED, 54, from + step * 4);
        // Read before the frame that delivers the end, so a completion within that very frame is
        // still counted as this throw's.
        const int before = completed;
        // Waits for both the completion and the end of the fade. The limit of 600 frames turns a
        // completion that never comes into a failed count instead of an endless loop.
        for (int i = 0; i < 600 && (completed == before || bar->alpha() > 0); ++i) {
            frames(1);
            lowest = std::min(lowest, scroller->verticalScrollPosition());
        }
        faded += bar->alpha() == 0;
    };
    auto upAndDown = [&] {
        // The first throw drags 60 units up and the second 88 down, more than the first gained by
        // dragging, so the content runs past the top edge and the elastic return is used as well.
        throwOnce(90, -15);
        throwOnce(10, 22);
    };
    // Two uncounted rounds make the tweens, holders and buffers that the counted rounds must then
    // reuse.
    upAndDown();
    upAndDown();
    engine_test::startCountingAllocations();
    for (int i = 0; i < 3; ++i)
        upAndDown();
    EXPECT_EQ(engine_test::stopCountingAllocations(), 0);
    // Two warm rounds and three counted ones, with two throws each, make 10.
    EXPECT_EQ(completed, 10);
    EXPECT_EQ(faded, 10);
    // Shows that the top edge was really crossed; otherwise the allocation count would say nothing
    // about the elastic return.
    EXPECT_LT(lowest, 0);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
}
