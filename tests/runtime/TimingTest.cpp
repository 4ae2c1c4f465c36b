#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/MainLoop.h"
#include "runtime/utils/Timer.h"
#include "runtime/utils/Timing.h"
#include "support/ManualLoop.h"

using namespace runtime;
using namespace runtime::utils;
using runtime::events::TimerEvent;
using testing_support::ManualLoopTest;

class Timing : public ManualLoopTest {};

TEST_F(Timing, TimeoutsFireInDueOrderAndCanBeCancelledFromACallback)
{
    std::vector<int> order;
    uint32_t late = 0;
    setTimeout([&] { order.push_back(2); }, 20);
    setTimeout([&] { order.push_back(1); clearTimeout(late); }, 10);
    late = setTimeout([&] { order.push_back(3); }, 30);
    loop().advance(100);
    EXPECT_EQ(order, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(getTimer(), 100);
}

TEST_F(Timing, IntervalRepeatsUntilCleared)
{
    int count = 0;
    uint32_t id = 0;
    id = setInterval([&] { if (++count == 3) clearInterval(id); }, 50);
    loop().advance(1000);
    EXPECT_EQ(count, 3);
}

TEST_F(Timing, TimerCountsAndCompletes)
{
    auto timer = make<Timer>(100, 3);
    int ticks = 0, complete = 0;
    timer->addEventListener(TimerEvent::TIMER, Listener::fn([&] { ++ticks; }));
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, Listener::fn([&] { ++complete; }));
    timer->start();
    loop().advance(250);
    EXPECT_EQ(ticks, 2);
    loop().advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(complete, 1);
    EXPECT_FALSE(timer->running());
    timer->reset();
    EXPECT_EQ(timer->currentCount(), 0);
    EXPECT_THROW(timer->setDelay(-1), RangeError);
}

// Fired and cancelled timers give their entries to later ones: order and ids stay right.
TEST_F(Timing, ReusedTimerEntriesKeepDueOrderAndTheirOwnIds)
{
    auto& mainLoop = loop();
    std::vector<int> order;
    std::vector<uint32_t> first;
    for (int i = 0; i < 4; ++i)
        first.push_back(mainLoop.schedule(10 + i, [&order, i] { order.push_back(i); }));
    mainLoop.cancel(first[1]);
    mainLoop.advance(20);
    EXPECT_EQ(order, (std::vector<int> { 0, 2, 3 }));
    order.clear();
    // Scheduled latest-first on the freed entries; an old id cancels nothing new.
    for (int i = 0; i < 4; ++i)
        mainLoop.schedule(40 - 10 * i, [&order, i] { order.push_back(i); });
    for (uint32_t stale : first)
        mainLoop.cancel(stale);
    mainLoop.advance(50);
    EXPECT_EQ(order, (std::vector<int> { 3, 2, 1, 0 }));
}

TEST_F(Timing, ATimerDroppedWhileRunningNeverTicks)
{
    int ticks = 0;
    {
        auto timer = make<Timer>(10);
        timer->addEventListener(TimerEvent::TIMER, Listener::fn([&] { ++ticks; }));
        timer->start();
        loop().advance(15);
    }
    loop().advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Timing, FramesRunSixtyPerSecond)
{
    int frames = 0;
    loop().setFrameHandler([&] { ++frames; });
    loop().advance(1000);
    EXPECT_EQ(frames, 61);  // frames at 0, 16.7, ..., 1000
    loop().setFrameHandler(nullptr);
}

// Frame times carry the rounding of their sums, so a timer set on a frame for a whole number
// of frames later lands a hair before or after that frame depending on the frame it was set
// on; as one instant it fires before the frame, from whichever frame it was set.
TEST_F(Timing, ATimerDueOnAFrameFiresBeforeThatFrameWhereverItWasSet)
{
    constexpr uint64_t kFramesLater = 30; // 500 ms
    uint64_t frame = 0;
    std::map<uint64_t, bool> firedBy; // due frame -> whether its timer fired before it
    std::vector<uint64_t> late;        // frames whose timer came after them
    loop().setFrameHandler([&] {
        ++frame;
        if (auto due = firedBy.find(frame); due != firedBy.end() && !due->second)
            late.push_back(frame - kFramesLater);
        if (frame > 2000)
            return;
        const uint64_t due = frame + kFramesLater;
        firedBy[due] = false;
        setTimeout([&firedBy, due] { firedBy[due] = true; }, kFramesLater * MainLoop::FRAME_MS);
    });
    loop().runFrames(2100);
    loop().setFrameHandler(nullptr);
    EXPECT_TRUE(late.empty()) << late.size() << " timers came after their frame, the first set on frame " << late.front();
}
