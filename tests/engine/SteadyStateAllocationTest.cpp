/*
 * Counts heap allocations to hold per-frame work to none at all once it is warm. Each test builds
 * a small scene, runs it uncounted for a while, then counts over many more frames and expects
 * zero. Totals gathered by the callbacks prove afterwards that the measured work really took
 * place. The tests skip themselves where allocations cannot be counted.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "TestObjects.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"

using namespace engine;
using engine_test::Box;
using runtime::Listener;
using runtime::make;

TEST(SteadyState, FramesWithoutInputAllocateNothing)
{
    if (!engine_test::countingAllocationsWorks())
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";
    auto stage = make<display::Stage>(400, 400);
    auto touches = make<events::TouchProcessor>(stage);
    animation::Juggler juggler;
    auto layer = make<display::Sprite>();
    stage->addChild(layer);
    std::vector<runtime::Ref<Box>> boxes;
    int frames = 0, calls = 0, bubbled = 0;
    for (int i = 0; i < 20; ++i) {
        auto box = make<Box>(5, 5);
        layer->addChild(box);
        boxes.push_back(box);
        // The listener takes a raw pointer because the box holds the listener; a captured Ref
        // would make the box keep itself alive.
        box->addEventListener(events::Event::ENTER_FRAME, Listener::fn([&frames, b = box.get()](events::Event& e) {
            ++frames;
            b->setRotation(b->rotation() + 0.01);
            b->dispatchEventWith("moved", true, e.data());
        }));
    }
    layer->addEventListener("moved", Listener::fn([&] { ++bubbled; }));
    // At 0.5 s a pass, the 300 counted frames (5 s) cover about ten passes, so repeating and
    // reversing are measured too.
    auto tween = make<animation::Tween>(boxes[0], 0.5, animation::Transitions::EASE_IN_OUT_ELASTIC);
    tween->animate("x", 100);
    tween->animate("alpha", 0.2);
    tween->setRepeatCount(0);
    tween->setReverse(true);
    // Brings hit testing into the counted frames.
    tween->setOnUpdate([&] { layer->hitTest(display::Point(3, 3), true); });
    juggler.add(tween);
    auto repeating = juggler.delayCall([&] { ++calls; }, 0.05);
    repeating->setRepeatCount(0);

    auto frame = [&] {
        touches->advanceTime(1.0 / 60);
        stage->advanceTime(1.0 / 60);
        juggler.advanceTime(1.0 / 60);
    };
    // First uses may allocate, so ten frames run before counting.
    for (int i = 0; i < 10; ++i)
        frame();
    engine_test::startCountingAllocations();
    for (int i = 0; i < 300; ++i)
        frame();
    EXPECT_EQ(engine_test::stopCountingAllocations(), 0);

    // The counter does see allocations: a frame with input makes its touch event.
    touches->enqueue(0, events::TouchPhase::HOVER, 1, 1);
    // Counting starts after the enqueue, so what is seen comes from the frame itself.
    engine_test::startCountingAllocations();
    frame();
    EXPECT_GT(engine_test::stopCountingAllocations(), 0);
    // 10 warm-up frames, 300 counted and 1 with input make 311, times 20 boxes.
    EXPECT_EQ(frames, 20 * 311);
    EXPECT_EQ(bubbled, 20 * 311);
    // 311 frames are about 5.18 s, or some 103 calls at 0.05 s; 90 leaves room for rounding.
    EXPECT_GT(calls, 90);
}

TEST(SteadyState, RepeatedTapsAllocateNothingOnceWarm)
{
    if (!engine_test::countingAllocationsWorks())
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";
    auto stage = make<display::Stage>(400, 400);
    auto touches = make<events::TouchProcessor>(stage);
    auto box = make<Box>(50, 50);
    stage->addChild(box);
    int heard = 0, tapCounts = 0;
    box->addEventListener(events::TouchEvent::TOUCH, Listener::fn([&](events::TouchEvent& e) {
        // Looks for the began phase alone, so the move and the end of a tap add nothing.
        if (events::Touch* t = e.getTouch(box.get(), events::TouchPhase::BEGAN)) {
            ++heard;
            tapCounts += t->tapCount();
        }
    }));
    // Finger 1 taps (began, moved, ended) once every 20 frames, so no two taps count as one.
    auto tap = [&] {
        touches->enqueue(1, events::TouchPhase::BEGAN, 10, 10);
        touches->advanceTime(1.0 / 60);
        touches->enqueue(1, events::TouchPhase::MOVED, 12, 11);
        touches->advanceTime(1.0 / 60);
        touches->enqueue(1, events::TouchPhase::ENDED, 12, 11);
        touches->advanceTime(1.0 / 60);
        for (int i = 0; i < 20; ++i)
            touches->advanceTime(1.0 / 60);
    };
    for (int i = 0; i < 3; ++i)
        tap();
    engine_test::startCountingAllocations();
    for (int i = 0; i < 20; ++i)
        tap();
    EXPECT_EQ(engine_test::stopCountingAllocations(), 0);
    // 3 warm-up taps and 20 counted. A sum of tap counts equal to the number heard means none was
    // taken for a double tap.
    EXPECT_EQ(heard, 23);
    EXPECT_EQ(tapCounts, 23);
}

// A tween reset and added again after each completion (half the time from inside its own
// completion callback), a member that removes itself while dispatched, and a member added and
// removed again: once warm, none of them allocates.
TEST(SteadyState, ReusedTweensAndReAddedListenersAllocateNothingOnceWarm)
{
    if (!engine_test::countingAllocationsWorks())
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";
    struct Member : runtime::Object {
        events::EventDispatcher* dispatcher = nullptr;
        int heard = 0;
        // The same listener object serves for adding and removing, so the removal finds it.
        runtime::Listener selfRemoving { this, &Member::once };
        runtime::Listener plain { this, &Member::hear };
        void once()
        {
            ++heard;
            dispatcher->removeEventListener("ping", selfRemoving);
        }
        void hear() { ++heard; }
    };
    auto box = make<Box>(5, 5);
    auto member = make<Member>();
    member->dispatcher = box.get();
    animation::Juggler juggler;
    auto tween = make<animation::Tween>(box, 0.1);
    int completions = 0;
    // start and restart refer to each other, so restart is declared empty and filled in below;
    // start reads it by reference when it runs.
    animation::Callback restart;
    auto start = [&] {
        tween->reset(box, 0.1, animation::Transitions::EASE_OUT_ELASTIC);
        // Picks the far end, so x has a distance to cover after a restart.
        tween->animate("x", box->x() > 50 ? 0 : 100);
        tween->animate("alpha", 0.5);
        tween->setOnComplete(restart);
        juggler.add(tween);
    };
    restart = [&] {
        // Odd completions restart from inside the callback; even ones leave the tween out of the
        // juggler, and run starts it again on its next frame.
        if (++completions % 2 == 1)
            start();
    };
    auto run = [&] {
        for (int i = 0; i < 30; ++i) {
            if (!juggler.contains(tween.get()))
                start();
            juggler.advanceTime(1.0 / 60);
            box->addEventListener("ping", member->selfRemoving);
            box->dispatchEventWith("ping");
            box->addEventListener("pong", member->plain);
            box->dispatchEventWith("pong");
            box->removeEventListener("pong", member->plain);
        }
    };
    run();
    engine_test::startCountingAllocations();
    for (int i = 0; i < 10; ++i)
        run();
    EXPECT_EQ(engine_test::stopCountingAllocations(), 0);
    // A tween lasts about 6 frames and 11 runs of 30 make 330, so around 50 completions are
    // expected.
    EXPECT_GT(completions, 40);
    EXPECT_EQ(member->heard, 2 * 11 * 30);
    EXPECT_FALSE(box->hasEventListener("ping"));
}
