#include "ScrollingFixture.h"

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/events/TouchPhase.h"
#include "runtime/Errors.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/SimpleScrollBar.h"
#include "toolkit/core/PropertyProxy.h"

using engine::display::Quad;
using engine::events::Event;
using engine::events::TouchPhase;
using runtime::make;
using runtime::Ref;
using runtime::Value;
using toolkit::controls::SimpleScrollBar;

namespace {

class TestBar : public SimpleScrollBar {
public:
    using SimpleScrollBar::thumb;
};

// A vertical bar 10 wide and 100 high at (20, 0), thumb skins of 10 x `thumbHeight`.
class SimpleScrollBarTest : public toolkit_test::ScrollingTest {
protected:
    Ref<TestBar> bar = make<TestBar>();

    void build(double thumbHeight = 10)
    {
        bar->setDirection("vertical");
        bar->thumbProperties()->setProperty("defaultSkin", Value(make<Quad>(10, thumbHeight)));
        bar->setSize(10, 100);
        bar->setX(20);
        bar->setMinimum(0);
        bar->setMaximum(400);
        bar->setPage(100);
        bar->addEventListener(Event::CHANGE, runtime::Listener::fn([this] { log.push_back("change"); }));
        stage().addChild(bar);
        frames(1);
    }
};

}

TEST_F(SimpleScrollBarTest, ThumbLengthAndPosition)
{
    build();
    struct Case {
        double value;
        double y;
        double height;
    };
    for (const Case& c : { Case { 0, 0, 25 }, Case { 400, 75, 25 }, Case { 200, 37.5, 25 }, Case { 440, 85, 15 } }) {
        bar->setValue(c.value);
        frames(1);
        EXPECT_EQ(bar->thumb->y(), c.y) << c.value;
        EXPECT_EQ(bar->thumb->height(), c.height) << c.value;
    }
}

// Either way round, with paddings: the thumb takes its page's share of the room inside the
// paddings, travels from the near padding to the far one, and shrinks at either end when
// overscrolled. A range of 400 and a page of 100 in 80 of room make a thumb of 20.
TEST_F(SimpleScrollBarTest, ThumbLengthAndPositionInsideThePaddingsEitherWayRound)
{
    struct Case {
        double value;
        double along, length;
    };
    const Case cases[] = { { 0, 5, 20 }, { 200, 35, 20 }, { 400, 65, 20 }, { 440, 73, 12 }, { -40, 5, 12 } };
    for (const char* direction : { "vertical", "horizontal" }) {
        const bool vertical = std::string(direction) == "vertical";
        auto bar = make<TestBar>();
        bar->setDirection(direction);
        bar->thumbProperties()->setProperty("defaultSkin", Value(make<Quad>(10, 10)));
        vertical ? bar->setSize(14, 100) : bar->setSize(100, 14);
        vertical ? bar->setPaddingTop(5) : bar->setPaddingLeft(5);
        vertical ? bar->setPaddingBottom(15) : bar->setPaddingRight(15);
        bar->setMinimum(0);
        bar->setMaximum(400);
        bar->setPage(100);
        stage().addChild(bar);
        for (const auto& c : cases) {
            bar->setValue(c.value);
            frames(1);
            auto& thumb = *bar->thumb;
            EXPECT_EQ(vertical ? thumb.y() : thumb.x(), c.along) << direction << " at " << c.value;
            EXPECT_EQ(vertical ? thumb.height() : thumb.width(), c.length) << direction << " at " << c.value;
            EXPECT_EQ(vertical ? thumb.x() : thumb.y(), 2) << direction << " centred across";
            EXPECT_EQ(vertical ? thumb.width() : thumb.height(), 10) << direction;
        }
        bar->removeFromParent(true);
    }
}

TEST_F(SimpleScrollBarTest, OverscrollNeverShrinksBelowTheThumbsOwnHeight)
{
    build(20);
    bar->setValue(440);
    frames(1);
    EXPECT_EQ(bar->thumb->height(), 20);
}

TEST_F(SimpleScrollBarTest, EmptyRangeHidesTheThumb)
{
    build();
    bar->setMaximum(0);
    frames(1);
    EXPECT_FALSE(bar->thumb->visible());
}

TEST_F(SimpleScrollBarTest, DragRoundsToTheStepAndLiveDraggingDefersChange)
{
    build();
    bar->setStep(10);
    bar->liveDragging = false;
    touch(TouchPhase::BEGAN, 25, 5);
    frames(1);
    // 37.3 of 75 units of travel: 198.9, rounded to 200.
    touch(TouchPhase::MOVED, 25, 5 + 37.3);
    frames(1);
    EXPECT_EQ(bar->value(), 200);
    EXPECT_EQ(count("change"), 0);
    touch(TouchPhase::ENDED, 25, 5 + 37.3);
    frames(1);
    EXPECT_EQ(count("change"), 1);
}

TEST_F(SimpleScrollBarTest, TrackPressPagesThenRepeats)
{
    build();
    touch(TouchPhase::BEGAN, 25, 90);
    frames(1);
    EXPECT_EQ(bar->value(), 100);
    seconds(0.2);
    EXPECT_EQ(bar->value(), 100);
    seconds(0.06);
    EXPECT_EQ(bar->value(), 200);
    seconds(0.05);
    EXPECT_EQ(bar->value(), 300);
    seconds(0.2);
    // Never past the value under the touch.
    EXPECT_LE(bar->value(), 400);
    const double held = bar->value();
    touch(TouchPhase::ENDED, 25, 90);
    frames(1);
    seconds(0.2);
    EXPECT_EQ(bar->value(), held);
}

// A press on the track above the thumb pages back, never past the value under the touch; a
// drag on a range that does not start at 0 maps the thumb's travel onto that range.
TEST_F(SimpleScrollBarTest, TrackPressAboveTheThumbPagesBackAndADragSpansAnOffsetRange)
{
    build();
    bar->setValue(400);
    frames(1);
    // The thumb spans 75 to 100; a press at 10 stands for a value of about 53.
    touch(TouchPhase::BEGAN, 25, 10);
    frames(1);
    EXPECT_EQ(bar->value(), 300);
    seconds(0.26);
    EXPECT_EQ(bar->value(), 200);
    seconds(0.2);
    EXPECT_GE(bar->value(), 0);
    EXPECT_LT(bar->value(), 200);
    touch(TouchPhase::ENDED, 25, 10);
    frames(1);

    bar->setMinimum(100);
    bar->setMaximum(500);
    bar->setValue(100);
    frames(1);
    // The thumb (25 long) at the top; dragged by half its 75 of travel: halfway along 100..500.
    touch(TouchPhase::BEGAN, 25, 5);
    frames(1);
    touch(TouchPhase::MOVED, 25, 5 + 37.5);
    frames(1);
    EXPECT_EQ(bar->value(), 300);
    touch(TouchPhase::ENDED, 25, 5 + 37.5);
    frames(1);
}

TEST_F(SimpleScrollBarTest, NoTravelLeavesTheValueAlone)
{
    build();
    bar->setPage(0);
    bar->setValue(120);
    frames(1);
    // The thumb fills the track: a drag or a press cannot compute a value and changes nothing.
    touch(TouchPhase::BEGAN, 25, 50);
    frames(1);
    touch(TouchPhase::MOVED, 25, 70);
    frames(1);
    EXPECT_EQ(bar->value(), 120);
}

TEST_F(SimpleScrollBarTest, ClampToRangeAndStepDoesNotInvalidate)
{
    build();
    bar->clampToRange = true;
    bar->setValue(900);
    EXPECT_EQ(bar->value(), 400);
    bar->setMinimum(500);
    EXPECT_THROW(bar->setValue(3), runtime::ArgumentError);
    EXPECT_EQ(bar->value(), 400);
}

TEST_F(SimpleScrollBarTest, DisposingTheBarFromARepeatedChangeIsSafe)
{
    build();
    int changes = 0;
    bar->addEventListener(Event::CHANGE, runtime::Listener::fn([this, &changes] {
        if (++changes == 2)
            bar->removeFromParent(true);
    }));
    touch(TouchPhase::BEGAN, 25, 90);
    frames(1);
    seconds(0.5);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(bar->parent(), nullptr);
    bar.reset();
    seconds(0.2);
}
