#pragma once

#include <cstdint>

#include "engine/animation/Callback.h"
#include "engine/animation/IAnimatable.h"
#include "engine/events/EventDispatcher.h"

namespace engine::animation {

// Calls a function after a delay, optionally again and again. When done it dispatches
// "removeFromJuggler", which every juggler holding it obeys.
class DelayedCall : public events::EventDispatcher, public IAnimatable {
public:
    DelayedCall(Callback call, double delay, runtime::ValueArray args = {});

    std::string className() const override { return "engine.animation::DelayedCall"; }

    DelayedCall& reset(Callback call, double delay, runtime::ValueArray args = {});
    // Ties the call to `owner`: once the owner is gone the call leaves its juggler unrun.
    // reset() unties it.
    void bindTo(const runtime::Object& owner);
    void advanceTime(double time) override;

    bool isComplete() const { return mRepeatCount == 1 && mCurrentTime >= mTotalTime; }
    double totalTime() const { return mTotalTime; }
    double currentTime() const { return mCurrentTime; }
    // 1 calls once, 0 repeats without end, n > 1 calls n times; a negative count acts as 1.
    int32_t repeatCount() const { return mRepeatCount; }
    void setRepeatCount(int32_t value) { mRepeatCount = value; }

private:
    double mCurrentTime = 0;
    double mTotalTime = 0;
    Callback mCall;
    // Shared, so a call that resets this object keeps its own arguments alive.
    std::shared_ptr<const runtime::ValueArray> mArgs;
    int32_t mRepeatCount = 1;
    std::weak_ptr<const void> mOwner;
    bool mBound = false;
};

}
