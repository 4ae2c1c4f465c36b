#pragma once

#include "runtime/events/EventDispatcher.h"

namespace runtime::utils {

// Raises "timer" every `delay` ms and "timerComplete" after `repeatCount` ticks (0: forever).
class Timer : public events::EventDispatcher {
public:
    explicit Timer(double delay, int32_t repeatCount = 0);
    ~Timer() override;

    std::string className() const override { return "runtime.utils::Timer"; }

    double delay() const { return mDelay; }
    // A negative or non-finite delay raises RangeError, as the platform does.
    void setDelay(double delay);
    int32_t repeatCount() const { return mRepeatCount; }
    void setRepeatCount(int32_t count);
    int32_t currentCount() const { return mCurrentCount; }
    bool running() const { return mLoopId != 0; }

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    void arm();
    void tick();

    double mDelay;
    int32_t mRepeatCount;
    int32_t mCurrentCount = 0;
    uint32_t mLoopId = 0;
};

}
