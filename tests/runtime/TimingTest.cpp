#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>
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

// The frame clock: frames that take long on the wall clock still come FRAME_MS apart in game
// time, and a timer due between them fires at its own time, not when the slow frame ends; a
// quiet loop is held to the wall clock instead of running ahead of it.
TEST(FrameClock, SlowFramesKeepTheirGameTimeAndQuickOnesWaitForTheWall)
{
    auto& loop = MainLoop::instance();
    loop.setFrameClock(true);
    std::vector<double> frameTimes;
    std::vector<int32_t> ticks;
    loop.setFrameHandler([&] {
        frameTimes.push_back(loop.now());
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    });
    auto timer = make<Timer>(100, 0);
    timer->addEventListener(TimerEvent::TIMER, Listener::fn([&] { ticks.push_back(getTimer()); }));
    timer->start();
    const int32_t started = getTimer();
    loop.runFrames(31);
    timer->stop();
    ASSERT_EQ(frameTimes.size(), 31u);
    for (size_t i = 1; i < frameTimes.size(); ++i)
        EXPECT_NEAR(frameTimes[i] - frameTimes[i - 1], MainLoop::FRAME_MS, 1e-6) << "frame " << i;
    // 30 frames of 16.7 ms hold five ticks of the 100 ms timer, each at its own time.
    ASSERT_EQ(ticks.size(), 5u);
    for (size_t i = 0; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i] - started, 100 * (i + 1), 1) << "tick " << i + 1;

    // Started again at the wall's time, quick frames wait for it: 11 frame steps after the first.
    loop.setFrameHandler(nullptr);
    loop.setFrameClock(false);
    loop.setFrameClock(true);
    const auto wallStart = std::chrono::steady_clock::now();
    loop.runFrames(12);
    EXPECT_GE(std::chrono::steady_clock::now() - wallStart, std::chrono::milliseconds(175)) << "quick frames ran ahead of the wall";
    loop.setFrameClock(false);
}
