#include "engine/animation/DelayedCall.h"

#include <algorithm>
#include <cmath>

#include "runtime/Ecma.h"

namespace engine::animation {

DelayedCall::DelayedCall(Callback call, double delay, runtime::ValueArray args)
{
    reset(std::move(call), delay, std::move(args));
}

DelayedCall& DelayedCall::reset(Callback call, double delay, runtime::ValueArray args)
{
    mCurrentTime = 0;
    mTotalTime = std::max(delay, 0.0001);
    mCall = std::move(call);
    mArgs = args.empty() ? nullptr : std::make_shared<const runtime::ValueArray>(std::move(args));
    mRepeatCount = 1;
    mOwner.reset();
    mBound = false;
    return *this;
}

void DelayedCall::bindTo(const runtime::Object& owner)
{
    mOwner = owner.lifetimeToken();
    mBound = true;
}

void DelayedCall::advanceTime(double time)
{
    // A long step fires once per elapsed period. This is a loop, not a recursion, so no step
    // can exhaust the stack; every turn re-reads the fields, since the call may reset us.
    runtime::Ref<runtime::Object> keepAlive = selfRef();
    if (mBound && mOwner.expired()) {
        dispatchEventWith(events::Event::REMOVE_FROM_JUGGLER);
        return;
    }
    for (;;) {
        const double previous = mCurrentTime;
        mCurrentTime = runtime::ecma::mathMin(mTotalTime, previous + time);
        if (!(previous < mTotalTime && mCurrentTime >= mTotalTime))
            return;
        const double leftOver = (previous + time) - mTotalTime;
        {
            static const runtime::ValueArray noArgs;
            Callback call = mCall;
            std::shared_ptr<const runtime::ValueArray> args = mArgs;
            call(args ? *args : noArgs);
        }
        if (mRepeatCount == 0 || mRepeatCount > 1) {
            if (mRepeatCount > 0)
                --mRepeatCount;
            mCurrentTime = 0;
            // An endless repeat cannot use up an infinite step: one call, then wait.
            if (mRepeatCount == 0 && std::isinf(leftOver))
                return;
            time = leftOver;
            continue;
        }
        dispatchEventWith(events::Event::REMOVE_FROM_JUGGLER);
        return;
    }
}

}
