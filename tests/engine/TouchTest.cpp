/*
 * Feeds scripted touch samples to a TouchProcessor and checks which display objects hear a touch
 * event, how often and with which phases. Samples wait in the processor's queue until
 * advanceTime() turns them into touches and sends events up from each target through its parents;
 * onInterruption() ends what is still active without such a step. Most expectations compare a log
 * that listeners fill in the order in which they are called, so the order of the entries is part
 * of what is tested. The processor also keeps the clock behind timestamps and tap counts, and a
 * step of zero seconds delivers samples without moving it.
 */
#include <gtest/gtest.h>

#include "TestObjects.h"
#include "engine/display/Stage.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "runtime/ui/Mouse.h"

using namespace engine::events;
using engine::display::Sprite;
using engine::display::Stage;
using engine_test::Box;
using runtime::Listener;
using runtime::make;
using runtime::Ref;

namespace {

// A stage of 400 x 400 with two boxes side by side in one container, and a scripted input.
class TouchTest : public ::testing::Test {
protected:
    // The left box covers x from 0 to 100 and the right one 200 to 300, so x = 10 hits the left,
    // 210 to 250 the right, and 150 neither. The processor comes last because it is built on the
    // stage.
    void SetUp() override
    {
        stage = make<Stage>(400, 400);
        group = make<Sprite>();
        left = make<Box>(100, 100);
        right = make<Box>(100, 100);
        right->setX(200);
        group->addChild(left);
        group->addChild(right);
        stage->addChild(group);
        processor = make<TouchProcessor>(stage);
    }

    // Logs "name:phase,phase" per event heard by the object, from its own touches.
    void listen(engine::display::DisplayObject& object, const std::string& name)
    {
        // The lambda keeps a bare reference to the object and the fixture, so both must outlive
        // the listener. An event without a touch on the object still logs its name, as in "left:".
        object.addEventListener(TouchEvent::TOUCH, Listener::fn([this, &object, name](TouchEvent& e) {
            std::string entry = name + ":";
            for (const auto& t : e.getTouches(&object))
                entry += t->phase() + ",";
            log.push_back(entry);
        }));
    }

    Ref<Stage> stage;
    Ref<Sprite> group;
    Ref<Box> left, right;
    Ref<TouchProcessor> processor;
    std::vector<std::string> log;
};

}

// Two samples of one finger in a single frame must not be merged, or the press would be lost; the
// processor handles them in two passes within one advanceTime() call.
TEST_F(TouchTest, PressAndReleaseInOneFrameGiveTwoPasses)
{
    listen(*left, "left");
    processor->enqueue(0, TouchPhase::BEGAN, 10, 10);
    processor->enqueue(0, TouchPhase::ENDED, 10, 10);
    processor->advanceTime(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string> { "left:began,", "left:ended," }));
    EXPECT_TRUE(processor->currentTouches().empty());
}

TEST_F(TouchTest, TwoFingersOneEventCommonAncestorHearsItOnce)
{
    listen(*left, "left");
    listen(*right, "right");
    listen(*group, "group");
    processor->enqueue(1, TouchPhase::BEGAN, 10, 10);
    processor->enqueue(2, TouchPhase::BEGAN, 210, 10);
    processor->advanceTime(0.016);
    // The group's entry holds both fingers, since getTouches() counts touches on descendants too.
    // It stands between the boxes because the event climbs from the left box first, and the climb
    // from the right box then skips the group.
    EXPECT_EQ(log, (std::vector<std::string> { "left:began,", "group:began,began,", "right:began," }));

    log.clear();
    processor->enqueue(2, TouchPhase::MOVED, 220, 10);
    processor->advanceTime(0.016);
    // Only the finger that moved sends the event upwards, so the left box hears nothing, while the
    // group still finds the resting finger 1 as stationary.
    EXPECT_EQ(log, (std::vector<std::string> { "right:moved,", "group:stationary,moved," }));
}

TEST_F(TouchTest, TouchKeepsItsTargetAndChainWhenMovingOffOrRemoved)
{
    listen(*left, "left");
    listen(*right, "right");
    processor->enqueue(0, TouchPhase::BEGAN, 10, 10);
    processor->advanceTime(0.016);
    // x = 250 lies over the right box, yet the target chosen at BEGAN stays and the right box
    // hears nothing.
    processor->enqueue(0, TouchPhase::MOVED, 250, 10);
    processor->advanceTime(0.016);
    // Out of the tree the box has no parent and could not be hit any more, so the ENDED event can
    // reach it only through the chain kept from the press.
    left->removeFromParent();
    processor->enqueue(0, TouchPhase::ENDED, 250, 10);
    processor->advanceTime(0.016);
    EXPECT_EQ(log, (std::vector<std::string> { "left:began,", "left:moved,", "left:ended," }));
}

TEST_F(TouchTest, MultiTapCountsWithinTimeAndDistance)
{
    // Presses and releases at one moment of the clock. The count is read before the release,
    // because an ended touch is no longer among the current ones.
    auto tapCountOf = [&](double x, double y) {
        processor->enqueue(0, TouchPhase::BEGAN, x, y);
        processor->advanceTime(0);
        int count = processor->getCurrentTouch(0)->tapCount();
        processor->enqueue(0, TouchPhase::ENDED, x, y);
        processor->advanceTime(0);
        return count;
    };
    EXPECT_EQ(tapCountOf(50, 50), 1);
    processor->advanceTime(0.2);
    // (62, 66) is sqrt(12 * 12 + 16 * 16) = 20 units from the first tap, near enough to count as
    // the second.
    EXPECT_EQ(tapCountOf(62, 66), 2);
    processor->advanceTime(0.2);
    EXPECT_EQ(tapCountOf(50, 50), 3);
    // 0.4 s is too long a gap, so the count starts again at 1. The tap after it comes in time but
    // lies 30 units away and also starts at 1.
    processor->advanceTime(0.4);
    EXPECT_EQ(tapCountOf(50, 50), 1);
    processor->advanceTime(0.1);
    EXPECT_EQ(tapCountOf(80, 50), 1);
}

// A touch continues the count of a tap that began within 25 units and at most 0.3 s before it,
// either way along either axis; a fresh processor per case keeps the times exact.
TEST_F(TouchTest, MultiTapAtTheEndsOfItsTimeAndDistance)
{
    struct Case {
        double after, dx, dy;
        int count;
    };
    // Both limits are inclusive: 0.3 s still counts, and so does (15, 20), which is exactly 25
    // units long. (15, 20.5) is about 25.4 units long and starts a new count.
    const Case cases[] = {
        { 0.3, 0, 0, 2 }, { 0.31, 0, 0, 1 }, { 0.29, 0, 0, 2 },
        { 0.1, 15, 20, 2 }, { 0.1, -15, -20, 2 }, { 0.1, 25, 0, 2 }, { 0.1, 0, -25, 2 },
        { 0.1, 15, 20.5, 1 }, { 0.1, -25.5, 0, 1 }, { 0.1, 0, 26, 1 },
    };
    for (const auto& c : cases) {
        auto fresh = make<TouchProcessor>(stage);
        auto tapCountOf = [&](double x, double y) {
            fresh->enqueue(0, TouchPhase::BEGAN, x, y);
            fresh->advanceTime(0);
            int count = fresh->getCurrentTouch(0)->tapCount();
            fresh->enqueue(0, TouchPhase::ENDED, x, y);
            fresh->advanceTime(0);
            return count;
        };
        // Starting at (150, 150) keeps every second tap, at most 26 units away, well inside the
        // stage.
        ASSERT_EQ(tapCountOf(150, 150), 1);
        fresh->advanceTime(c.after);
        EXPECT_EQ(tapCountOf(150 + c.dx, 150 + c.dy), c.count) << c.after << " s, " << c.dx << ", " << c.dy;
    }
}

TEST_F(TouchTest, HoverTargetsWithoutTapAndInteractsWith)
{
    std::vector<bool> interacts;
    left->addEventListener(TouchEvent::TOUCH, Listener::fn([&](TouchEvent& e) {
        interacts.push_back(e.interactsWith(left.get()));
        EXPECT_FALSE(e.interactsWith(right.get()));
        EXPECT_TRUE(e.getTouches(right.get()).empty());
    }));
    processor->enqueue(0, TouchPhase::HOVER, 10, 10);
    processor->advanceTime(0.016);
    EXPECT_EQ(processor->getCurrentTouch(0)->tapCount(), 0);
    EXPECT_EQ(processor->getCurrentTouch(0)->target(), left.get());
    processor->enqueue(0, TouchPhase::BEGAN, 10, 10);
    processor->advanceTime(0.016);
    // A step without a new sample sends no event, which is why the listener runs three times and
    // not four.
    processor->advanceTime(0.016);
    processor->enqueue(0, TouchPhase::ENDED, 10, 10);
    processor->advanceTime(0.016);
    // Hover and press count as interaction; the event that carries the release no longer does,
    // although the touch still has the box as its target.
    EXPECT_EQ(interacts, (std::vector<bool> { true, true, false }));
}

TEST_F(TouchTest, GetTouchByPhase)
{
    std::vector<bool> endedFound;
    left->addEventListener(TouchEvent::TOUCH, Listener::fn([&](TouchEvent& e) {
        // Asked for a phase, getTouch() gives null when no touch on the object is in it; asked
        // without one, it finds the touch in either event.
        endedFound.push_back(e.getTouch(left.get(), TouchPhase::ENDED) != nullptr);
        EXPECT_NE(e.getTouch(left.get()), nullptr);
    }));
    processor->enqueue(0, TouchPhase::BEGAN, 10, 10);
    processor->advanceTime(0.016);
    processor->enqueue(0, TouchPhase::ENDED, 10, 10);
    processor->advanceTime(0.016);
    EXPECT_EQ(endedFound, (std::vector<bool> { false, true }));
}

TEST_F(TouchTest, InterruptionEndsActiveTouchesAndALaterSampleStartsFresh)
{
    listen(*left, "left");
    processor->enqueue(0, TouchPhase::BEGAN, 10, 10);
    processor->advanceTime(0.016);
    // Sends the ended event at once and empties the list of touches, with no advanceTime() needed.
    processor->onInterruption();
    EXPECT_EQ(log, (std::vector<std::string> { "left:began,", "left:ended," }));
    EXPECT_TRUE(processor->currentTouches().empty());

    log.clear();
    // A MOVED sample for a finger that is no longer known makes a new touch, but without a BEGAN
    // or HOVER it gets no target, so no box hears of it.
    processor->enqueue(0, TouchPhase::MOVED, 10, 10);
    processor->advanceTime(0.016);
    EXPECT_TRUE(log.empty());
    ASSERT_NE(processor->getCurrentTouch(0), nullptr);
    EXPECT_EQ(processor->getCurrentTouch(0)->target(), nullptr);
}

// Sent to the background, the game lifts every finger still down, whatever its last phase: one
// that only began, one that moved and one held still while another finger began. A pointer that
// only hovers is told in its own phase, never as a lift.
TEST_F(TouchTest, InterruptionLiftsBeganMovedAndStationaryFingersButNotAHover)
{
    struct Sample {
        int id;
        const char* phase;
    };
    struct Case {
        const char* before;
        std::vector<Sample> passes;
        const char* heard;
    };
    const Case cases[] = {
        { "began", { { 0, TouchPhase::BEGAN } }, "left:ended," },
        { "moved", { { 0, TouchPhase::BEGAN }, { 0, TouchPhase::MOVED } }, "left:ended," },
        { "stationary", { { 0, TouchPhase::BEGAN }, { 1, TouchPhase::BEGAN } }, "left:ended," },
        { "hover", { { 0, TouchPhase::HOVER } }, "left:hover," },
    };
    for (const auto& c : cases) {
        auto fresh = make<TouchProcessor>(stage);
        log.clear();
        auto heard = [&](TouchEvent& e) {
            std::string entry = "left:";
            for (const auto& t : e.getTouches(left.get()))
                entry += t->phase() + ",";
            log.push_back(entry);
        };
        // The listener is kept in a variable because the same object is needed to remove it again
        // at the end of the case.
        auto listener = Listener::fn(heard);
        left->addEventListener(TouchEvent::TOUCH, listener);
        // Each sample gets its own pass. That is what makes finger 0 stationary in the third case:
        // it sends nothing in the pass in which finger 1 begins.
        for (const auto& sample : c.passes) {
            // The second finger lands on the right box, the first moves a little within the left.
            const double x = sample.id == 0 ? (std::string(sample.phase) == TouchPhase::MOVED ? 14 : 10) : 250;
            fresh->enqueue(sample.id, sample.phase, x, 10);
            fresh->advanceTime(0.016);
        }
        // Makes sure that the touch really is in the phase the case is about before it is
        // interrupted.
        ASSERT_NE(fresh->getCurrentTouch(0), nullptr) << c.before;
        ASSERT_EQ(std::string(fresh->getCurrentTouch(0)->phase()), c.before);
        fresh->onInterruption();
        // The left box is shared by all cases, so a listener left on it would write extra entries
        // into the next case's log and use variables that are gone by then.
        left->removeEventListener(TouchEvent::TOUCH, listener);
        ASSERT_FALSE(log.empty()) << c.before;
        // Earlier passes have logged entries of their own; just the last one comes from the
        // interruption.
        EXPECT_EQ(log.back(), c.heard) << c.before;
        EXPECT_TRUE(fresh->currentTouches().empty()) << c.before;
    }
}

TEST_F(TouchTest, OutsideTheStageHasNoTargetButTakesPart)
{
    listen(*left, "left");
    processor->enqueue(1, TouchPhase::BEGAN, 10, 10);
    // x = 500 is beyond the stage's width of 400, so the hit test finds nothing, yet the touch is
    // kept in the list without a target.
    processor->enqueue(2, TouchPhase::BEGAN, 500, 10);
    processor->advanceTime(0.016);
    EXPECT_EQ(log, (std::vector<std::string> { "left:began," }));
    EXPECT_EQ(processor->getCurrentTouch(2)->target(), nullptr);
    EXPECT_EQ(processor->currentTouches().size(), 2u);
}

TEST_F(TouchTest, EventCarriesModifierKeysAndTimestamp)
{
    bool shift = false, ctrl = false;
    // Starts at a value the clock cannot reach, so a listener that never ran would fail the check.
    double timestamp = -1;
    left->addEventListener(TouchEvent::TOUCH, Listener::fn([&](TouchEvent& e) {
        shift = e.shiftKey();
        ctrl = e.ctrlKey();
        timestamp = e.timestamp();
    }));
    KeyboardEvent shiftDown(KeyboardEvent::KEY_DOWN, 0, 16);
    KeyboardEvent ctrlDown(KeyboardEvent::KEY_DOWN, 0, 17);
    // The keys are sent to the stage before any touch; the processor has to remember them until it
    // builds the event.
    stage->dispatchEvent(shiftDown);
    stage->dispatchEvent(ctrlDown);
    processor->advanceTime(0.5);
    processor->enqueue(0, TouchPhase::BEGAN, 10, 10);
    processor->advanceTime(0.25);
    EXPECT_TRUE(shift);
    EXPECT_TRUE(ctrl);
    // The timestamp is the sum of the steps so far, 0.5 + 0.25, and not the length of the last
    // one.
    EXPECT_EQ(timestamp, 0.75);
}

TEST(Touch, LocationsMovementChainAndText)
{
    auto stage = make<Stage>(400, 400);
    auto parent = make<Sprite>();
    auto box = make<Box>();
    parent->setX(100);
    parent->setScale(2);
    parent->addChild(box);
    stage->addChild(parent);
    auto touch = make<Touch>(3, 120, 40, TouchPhase::BEGAN, box.get());
    touch->setPosition(140, 60);
    // The local point undoes the parent's offset and scale: (140 - 100) / 2 = 20 and 60 / 2 = 30.
    auto location = touch->getLocation(box.get());
    EXPECT_EQ(location.x, 20);
    EXPECT_EQ(location.y, 30);
    // setPosition() kept (120, 40) as the previous point, so the movement is (20, 20) on the stage
    // and half of that inside the parent scaled by 2.
    auto movement = touch->getMovement(box.get());
    EXPECT_EQ(movement.x, 10);
    EXPECT_EQ(movement.y, 10);
    EXPECT_TRUE(touch->isTouching(box.get()));
    EXPECT_TRUE(touch->isTouching(stage.get()));
    // The chain holds the target and its ancestors: box, parent and stage.
    EXPECT_EQ(touch->bubbleChain().size(), 3u);
    EXPECT_EQ(touch->toString(), "Touch 3: globalX=140, globalY=60, phase=began");
    auto copy = touch->clone();
    EXPECT_EQ(copy->previousGlobalX(), 120);
    EXPECT_EQ(copy->target(), box.get());
}

TEST_F(TouchTest, HandCursorFollowsInteraction)
{
    left->setUseHandCursor(true);
    // Switching it on twice must not leave a second listener behind, so that the single switch-off
    // below removes the last one.
    left->setUseHandCursor(true);
    processor->enqueue(0, TouchPhase::HOVER, 10, 10);
    processor->advanceTime(0.016);
    EXPECT_EQ(runtime::ui::Mouse::cursor(), "button");
    // The release ends the interaction, so the cursor goes back to "auto" even though the pointer
    // is still over the box.
    processor->enqueue(0, TouchPhase::BEGAN, 10, 10);
    processor->enqueue(0, TouchPhase::ENDED, 10, 10);
    processor->advanceTime(0.016);
    EXPECT_EQ(runtime::ui::Mouse::cursor(), "auto");
    left->setUseHandCursor(false);
    EXPECT_FALSE(left->hasEventListener(TouchEvent::TOUCH));
}

TEST_F(TouchTest, HoveringAwayTellsTheObjectLeftOnceWithoutItsTouch)
{
    listen(*left, "left");
    listen(*right, "right");
    listen(*group, "group");
    processor->enqueue(0, TouchPhase::HOVER, 10, 10);
    processor->advanceTime(0.016);
    processor->enqueue(0, TouchPhase::HOVER, 20, 10);
    processor->advanceTime(0.016);
    // Moving within one box leaves nothing behind, so no entry with an empty list of touches
    // appears.
    EXPECT_EQ(log, (std::vector<std::string> { "left:hover,", "group:hover,", "left:hover,", "group:hover," }));

    // To the right box: the group hears it once, the left box learns that it was left.
    log.clear();
    processor->enqueue(0, TouchPhase::HOVER, 210, 10);
    processor->advanceTime(0.016);
    EXPECT_EQ(log, (std::vector<std::string> { "right:hover,", "group:hover,", "left:" }));

    // Off both boxes onto the bare stage.
    log.clear();
    processor->enqueue(0, TouchPhase::HOVER, 390, 390);
    processor->advanceTime(0.016);
    EXPECT_EQ(log, (std::vector<std::string> { "right:", "group:" }));
}
