/*
 * Counts ticks by keeping at most one main-loop task pending, each tick scheduling the next before
 * it dispatches. A nonzero mLoopId marks the pending task, which running() reports and stop()
 * cancels.
 */
#include "runtime/utils/Timer.h"

#include <cmath>

#include "runtime/Errors.h"
#include "runtime/MainLoop.h"

namespace runtime::utils {

using events::TimerEvent;

Timer::Timer(double delay, int32_t repeatCount) : mDelay(0), mRepeatCount(repeatCount)
{
    setDelay(delay);
}

Timer::~Timer() { stop(); }

void Timer::setDelay(double delay)
{
    if (!std::isfinite(delay) || delay < 0)
        throw RangeError("Error #2066: The Timer delay specified is out of range.", 2066);
    mDelay = delay;
    if (running()) {
        // The pending task was scheduled with the old delay, so it is replaced; the new delay runs
        // in full from now and the count is kept.
        stop();
        start();
    }
}

void Timer::setRepeatCount(int32_t count)
{
    mRepeatCount = count;
    if (running() && mRepeatCount > 0 && mCurrentCount >= mRepeatCount)
        stop();
}

void Timer::start()
{
    if (!running())
        arm();
}

void Timer::stop()
{
    if (mLoopId) {
        MainLoop::instance().cancel(mLoopId);
        mLoopId = 0;
    }
}

void Timer::reset()
{
    stop();
    mCurrentCount = 0;
}

void Timer::arm()
{
    // A bare pointer: the timer cancels this task before it goes (stop() in the destructor),
    // and the task fits the function's own buffer, so a restart allocates nothing.
    mLoopId = MainLoop::instance().schedule(mDelay < 1 ? 1 : mDelay, [this] { tick(); });
}

void Timer::tick()
{
    mLoopId = 0;
    // A listener may drop the last outside reference while the events are being dispatched.
    Ref<Object> keepAlive = selfRef();
    ++mCurrentCount;
    bool complete = mRepeatCount > 0 && mCurrentCount >= mRepeatCount;
    // Arming before the dispatch lets a listener's stop() cancel the next tick.
    if (!complete)
        arm();
    TimerEvent timer(TimerEvent::TIMER);
    dispatchEvent(timer);
    if (complete) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

}
