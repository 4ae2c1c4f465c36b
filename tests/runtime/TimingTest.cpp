#include <gtest/gtest.h>

#include "runtime/Errors.h"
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

TEST_F(Timing, FramesRunSixtyPerSecond)
{
    int frames = 0;
    loop().setFrameHandler([&] { ++frames; });
    loop().advance(1000);
    EXPECT_EQ(frames, 61);  // frames at 0, 16.7, ..., 1000
    loop().setFrameHandler(nullptr);
}
