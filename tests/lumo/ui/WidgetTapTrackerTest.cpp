/*
 * Drives TapTracker in two ways. The plain tests build touch events by hand, pass them to track()
 * and count how often it returns true, so limits and dropped touches can be checked without a
 * stage. The fixture at the end puts a tracker behind a real sprite on the stage, where the touch
 * processor makes the events, and also watches what bubbles past the sprite. A tracker carries
 * state from "began" to "ended", so the order of the steps decides the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/common/CommonReset.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/TapTracker.h"
#include "runtime/Listener.h"
#include "support/StageTest.h"

using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using lumo::ui::components::TapTracker;

namespace {

// One scripted touch report. The id defaults to 0, so only the cases with a second finger have to
// spell it out.
struct Step {
    const char* phase;
    double x;
    double y;
    int32_t id = 0;
};

// Feeds the steps one event each and counts the taps.
int taps(TapTracker& tracker, const std::vector<Step>& steps, bool scrollAfterFirstMove = false)
{
    // The touches get this sprite as a raw pointer, so it is held here until the last event has
    // been tracked.
    auto target = runtime::make<engine::display::Sprite>();
    int count = 0;
    bool moved = false;
    for (const Step& step : steps) {
        auto touch = runtime::make<Touch>(step.id, step.x, step.y, step.phase, target.get());
        // Each event holds a single touch. A second finger therefore arrives as an event of its
        // own with another id, and firstTouch() has nothing to choose between.
        TouchEvent event(TouchEvent::TOUCH, engine::events::TouchList { touch });
        if (tracker.track(event, TapTracker::firstTouch(event))) {
            // A recognised tap must also have stopped its event, or controls above the row would
            // react to the same touch.
            EXPECT_TRUE(event.stopsPropagation());
            ++count;
        }
        // Wrapping the phase in std::string compares the text, not the addresses of two character
        // arrays.
        if (scrollAfterFirstMove && !moved && std::string(step.phase) == TouchPhase::MOVED) {
            moved = true;
            // The scroll is reported once, after the tracker has seen the first move. Whatever
            // "ended" then returns shows whether the followed touch was really dropped.
            tracker.scrolled();
        }
    }
    return count;
}

}

// Two separate limits are at work. The release must lie less than 10 px sideways from the start,
// or less than 8 px for a page cell: 7 px is a tap there and 8 px is not. For rows and page cells
// a detour on the way must also not exceed 10 px: out to 60 and back is a tap, out to 60.5 and
// back is not. Header cells ignore the detour and look at the release alone. Vertical travel
// counts for none of them.
TEST(WidgetTapTracker, ThresholdsOfListRowsPageCellsAndHeaderCells)
{
    // The three numbers are the taps expected from a list row, a page cell and a header cell for
    // the same steps.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int listRow;
        int pageCell;
        int headerCell;
    } cases[] = {
        { "in place", { { "began", 50, 50 }, { "ended", 50, 50 } }, 1, 1, 1 },
        { "ends 9 px right", { { "began", 50, 50 }, { "moved", 59, 50 }, { "ended", 59, 50 } }, 1, 0, 1 },
        { "ends 7 px left", { { "began", 50, 50 }, { "moved", 43, 50 }, { "ended", 43, 50 } }, 1, 1, 1 },
        { "ends exactly 10 px right", { { "began", 50, 50 }, { "moved", 60, 50 }, { "ended", 60, 50 } }, 0, 0, 0 },
        { "ends 8 px right", { { "began", 50, 50 }, { "moved", 58, 50 }, { "ended", 58, 50 } }, 1, 0, 1 },
        { "ends 8 px left", { { "began", 50, 50 }, { "moved", 42, 50 }, { "ended", 42, 50 } }, 1, 0, 1 },
        { "ends exactly 10 px left", { { "began", 50, 50 }, { "moved", 40, 50 }, { "ended", 40, 50 } }, 0, 0, 0 },
        { "11 px sideways and back", { { "began", 50, 50 }, { "moved", 61, 50 }, { "moved", 50, 50 }, { "ended", 50, 50 } },
            0, 0, 1 },
        { "11 px left and back", { { "began", 50, 50 }, { "moved", 39, 50 }, { "moved", 50, 50 }, { "ended", 50, 50 } },
            0, 0, 1 },
        { "10.5 px sideways and back", { { "began", 50, 50 }, { "moved", 60.5, 50 }, { "moved", 50, 50 }, { "ended", 50, 50 } },
            0, 0, 1 },
        { "exactly 10 px sideways and back", { { "began", 50, 50 }, { "moved", 60, 50 }, { "moved", 50, 50 }, { "ended", 50, 50 } },
            1, 1, 1 },
        { "exactly 10 px left and back", { { "began", 50, 50 }, { "moved", 40, 50 }, { "moved", 50, 50 }, { "ended", 50, 50 } },
            1, 1, 1 },
        { "30 px vertical", { { "began", 50, 50 }, { "moved", 50, 80 }, { "moved", 50, 20 }, { "ended", 50, 20 } }, 1, 1, 1 },
        { "ends with another id", { { "began", 50, 50, 0 }, { "ended", 50, 50, 1 } }, 0, 0, 0 },
        { "a second finger's end, then the first's",
            { { "began", 50, 50, 0 }, { "ended", 52, 50, 1 }, { "ended", 50, 50, 0 } }, 1, 1, 1 },
        { "ended without began", { { "ended", 50, 50 } }, 0, 0, 0 },
        { "one tap per touch", { { "began", 50, 50 }, { "ended", 50, 50 }, { "ended", 50, 50 } }, 1, 1, 1 },
    };
    for (auto& c : cases) {
        // New trackers for every case, so that a touch left open by one case, such as the one
        // ended with another id, cannot leak into the next.
        TapTracker row(TapTracker::LIST_ROW), cell(TapTracker::PAGE_CELL), header(TapTracker::HEADER_CELL);
        EXPECT_EQ(taps(row, c.steps), c.listRow) << c.name;
        EXPECT_EQ(taps(cell, c.steps), c.pageCell) << c.name;
        EXPECT_EQ(taps(header, c.steps), c.headerCell) << c.name;
    }
}

// A touch can be lost in two ways besides moving too far: something scrolls under it, or it is
// cancelled. In both cases the later "ended" must find no touch to complete.
TEST(WidgetTapTracker, ScrollingBeneathOrLeavingTheStageEndsTheTouch)
{
    TapTracker row;
    // This 30 px vertical drag is a tap when nothing scrolls, as the second run below shows. The
    // zero in the first run is thus due to scrolled() and not to the distance.
    std::vector<Step> vertical { { "began", 50, 50 }, { "moved", 50, 80 }, { "ended", 50, 80 } };
    EXPECT_EQ(taps(row, vertical, true), 0);
    EXPECT_TRUE(row.hasScrolled());
    // -1 means that no touch is being followed.
    EXPECT_EQ(row.touchPointID(), -1);
    // The next touch starts afresh.
    EXPECT_EQ(taps(row, vertical), 1);
    // The flag describes the latest touch, so a new "began" clears it.
    EXPECT_FALSE(row.hasScrolled());

    auto target = runtime::make<engine::display::Sprite>();
    auto began = runtime::make<Touch>(4, 10, 10, TouchPhase::BEGAN, target.get());
    TouchEvent first(TouchEvent::TOUCH, engine::events::TouchList { began });
    row.track(first, began.get());
    EXPECT_EQ(row.touchPointID(), 4);
    // Start and end share id 4 and the same point, which would make a tap. Only the cancel()
    // between them prevents it.
    row.cancel();
    auto ended = runtime::make<Touch>(4, 10, 10, TouchPhase::ENDED, target.get());
    TouchEvent last(TouchEvent::TOUCH, engine::events::TouchList { ended });
    EXPECT_FALSE(row.track(last, ended.get()));
}

// The tracker listens to the watched source just while it follows a touch. This keeps an earlier
// scroll from spoiling a later tap and leaves no listener behind on the source.
TEST(WidgetTapTracker, AScrollOfTheWatchedSourceDropsOnlyTheTouchFollowedMeanwhile)
{
    auto list = runtime::make<engine::display::Sprite>();
    TapTracker row;
    row.dropOnScrollOf(list.get());
    std::vector<Step> steps { { "began", 50, 50 }, { "ended", 50, 50 } };

    auto target = runtime::make<engine::display::Sprite>();
    auto touchAt = [&](const char* phase) { return runtime::make<Touch>(0, 50, 50, phase, target.get()); };
    auto began = touchAt(TouchPhase::BEGAN);
    TouchEvent beganEvent(TouchEvent::TOUCH, engine::events::TouchList { began });
    row.track(beganEvent, began.get());
    // The scroll falls between "began" and "ended", so the followed touch is dropped although the
    // finger never moved.
    list->dispatchEventWith(engine::events::Event::SCROLL);
    auto ended = touchAt(TouchPhase::ENDED);
    TouchEvent endedEvent(TouchEvent::TOUCH, engine::events::TouchList { ended });
    EXPECT_FALSE(row.track(endedEvent, ended.get()));

    // No touch followed: the list's scroll is not heard, and the next touch is a tap.
    list->dispatchEventWith(engine::events::Event::SCROLL);
    EXPECT_EQ(taps(row, steps), 1);
    // The tap has ended the touch, and with it the listening.
    EXPECT_FALSE(list->hasEventListener(engine::events::Event::SCROLL));

    // A source that went first is forgotten.
    list = nullptr;
    EXPECT_EQ(taps(row, steps), 1);
}

// On a real stage: the touch processor's events, the guard of the loading indicator.
class WidgetTapTrackerOnStage : public testing_support::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // A fatal assertion in the base SetUp() leaves only that function. Without this check the
        // lines below would go on to use an engine that may not exist.
        if (HasFatalFailure())
            return;
        row = runtime::make<engine::display::Sprite>();
        // The quad gives the row its touchable area, 200 wide and 100 high from the stage origin.
        // The off-the-row test relies on this height: y = 90 is on the row, y = 150 is not.
        row->addChild(runtime::make<engine::display::Quad>(200, 100));
        host.engine->stage()->addChild(row);
        row->addEventListener(TouchEvent::TOUCH, runtime::Listener::fn(row.get(), [this](TouchEvent& event) {
            if (tracker.track(event, TapTracker::touchOnCurrentTarget(event)))
                ++tapCount;
        }));
        // Counts touch events that bubble up to the stage, which are those the row did not stop.
        host.engine->stage()->addEventListener(TouchEvent::TOUCH,
            runtime::Listener::fn(host.engine->stage().get(), [this](TouchEvent&) { ++heardAbove; }));
    }
    void TearDown() override
    {
        // The indicator is reached through static calls and outlives a single test, so it is
        // disposed while the stage still stands. The common services are reset last, after the
        // base teardown.
        lumo::ui::common::Loading::disposeLoading();
        StageTest::TearDown();
        lumo::common::resetCommonServices();
    }

    runtime::Ref<engine::display::Sprite> row;
    TapTracker tracker;
    int tapCount = 0;
    int heardAbove = 0;
};

TEST_F(WidgetTapTrackerOnStage, ATapStopsTheEventAtTheRow)
{
    touch(TouchPhase::BEGAN, 20, 20);
    // 5 px sideways and 20 px down: within the sideways limit and still on the quad.
    touch(TouchPhase::ENDED, 25, 40);
    EXPECT_EQ(tapCount, 1);
    EXPECT_EQ(heardAbove, 1); // the "began" bubbled up; the tap did not
}

// A vertical drag that leaves the row and ends off it is no tap, though no list scrolled
// beneath (a strip that scrolls only sideways); a wobble that ends on the row still is one.
TEST_F(WidgetTapTrackerOnStage, ATouchReleasedOffTheRowIsNoTap)
{
    touch(TouchPhase::BEGAN, 20, 20);
    // 150 is below the quad's lower edge at 100, so the release misses the row even though x never
    // changed.
    touch(TouchPhase::MOVED, 20, 150);
    touch(TouchPhase::ENDED, 20, 150);
    EXPECT_EQ(tapCount, 0);
    touch(TouchPhase::BEGAN, 20, 20);
    // 70 px of travel, but 90 is still above the lower edge, so this one counts.
    touch(TouchPhase::MOVED, 20, 90);
    touch(TouchPhase::ENDED, 20, 90);
    EXPECT_EQ(tapCount, 1);
}

TEST_F(WidgetTapTrackerOnStage, NoTapBeneathTheLoadingIndicatorUntilItHides)
{
    // The touch starts before the indicator appears, so the tracker is already following it when
    // the guard has to refuse the release.
    touch(TouchPhase::BEGAN, 20, 20);
    lumo::ui::common::Loading::showLoading();
    // Fatal on purpose: without a showing indicator the zero below would prove nothing about the
    // guard.
    ASSERT_TRUE(lumo::ui::common::Loading::isLoading());
    touch(TouchPhase::ENDED, 20, 20);
    EXPECT_EQ(tapCount, 0);

    lumo::ui::common::Loading::hideLoading();
    touch(TouchPhase::BEGAN, 20, 20);
    touch(TouchPhase::ENDED, 20, 20);
    EXPECT_EQ(tapCount, 1);
}
