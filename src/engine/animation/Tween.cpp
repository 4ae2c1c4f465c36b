/*
 * Moves named numeric properties of a target from a start to an end value as advanceTime is fed
 * with time. animate() queues a property, and updateProperties() reads its start value on the
 * first update after the delay, then writes interpolated values by name. A step may span several
 * cycles, and user callbacks run in the middle of it, so advanceTime() re-reads its fields and
 * watches mResets to notice that the tween was given a new animation. Finished tweens can go
 * through toPool() and come back from fromPool() by way of reset().
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/Ecma.h"
#include "runtime/Errors.h"

namespace engine::animation {

using runtime::Ref;

namespace {

// The one list behind fromPool and toPool, built on first use and used as a stack: the tween
// recycled last is handed out first.
std::vector<Ref<Tween>>& tweenPool()
{
    static std::vector<Ref<Tween>> pool;
    return pool;
}

}

Tween::Tween(Ref<runtime::Object> target, double time, std::string_view transition)
{
    reset(std::move(target), time, transition);
}

Tween::Tween(Ref<runtime::Object> target, double time, Transitions::Function transition)
{
    reset(std::move(target), time, std::move(transition));
}

// Entries with a single accessor are read-only by name. The table chains to the EventDispatcher
// one for inherited properties.
const runtime::PropertyTable& Tween::staticPropertyTable()
{
    using runtime::property;
    static const runtime::PropertyEntry entries[] = {
        property<&Tween::delay, &Tween::setDelay>("delay"),
        property<&Tween::repeatCount, &Tween::setRepeatCount>("repeatCount"),
        property<&Tween::repeatDelay, &Tween::setRepeatDelay>("repeatDelay"),
        property<&Tween::reverse, &Tween::setReverse>("reverse"),
        property<&Tween::roundToInt, &Tween::setRoundToInt>("roundToInt"),
        property<&Tween::transition, &Tween::setTransitionByName>("transition"),
        property<&Tween::nextTween, &Tween::setNextTween>("nextTween"),
        property<&Tween::isComplete>("isComplete"),
        property<&Tween::target>("target"),
        property<&Tween::totalTime>("totalTime"),
        property<&Tween::currentTime>("currentTime"),
    };
    static const runtime::PropertyTable table { &EventDispatcher::staticPropertyTable(), entries };
    return table;
}

// Returns a reference, so missing arguments need an array that outlives the call: the static empty
// one.
const runtime::ValueArray& Tween::argsOf(const SharedArgs& args)
{
    static const runtime::ValueArray noArgs;
    return args ? *args : noArgs;
}

// An empty list is stored as null and costs no allocation; argsOf turns it back into an empty
// array.
Tween::SharedArgs Tween::shareArgs(runtime::ValueArray args)
{
    return args.empty() ? nullptr : std::make_shared<const runtime::ValueArray>(std::move(args));
}

// Both parameters are taken by value: the copies keep the function and its arguments alive if the
// callback replaces them in the tween.
void Tween::invoke(Callback callback, SharedArgs args)
{
    callback(argsOf(args));
}

void Tween::resetTimes(Ref<runtime::Object> target, double time)
{
    mTarget = std::move(target);
    ++mResets;
    mCurrentTime = 0;
    // The floor keeps the division by mTotalTime in advanceTime valid: a time of 0 becomes 0.0001,
    // and the tween finishes in its first step longer than that.
    mTotalTime = std::max(0.0001, time);
    mDelay = mRepeatDelay = 0;
    mOnComplete = mOnUpdate = mOnStart = nullptr;
    mOnCompleteArgs = mOnUpdateArgs = mOnStartArgs = nullptr;
    mReverse = mRoundToInt = false;
    mRepeatCount = 1;
    // -1 means no cycle has begun; advanceTime raises it to 0 when it calls onStart.
    mCurrentCycle = -1;
}

void Tween::resetLists()
{
    // Emptied, not freed: reused tweens reuse the storage, names included.
    mStartValues.clear();
    mEndValues.clear();
}

Tween& Tween::reset(Ref<runtime::Object> target, double time, std::string_view transition)
{
    resetTimes(std::move(target), time);
    setTransition(transition);
    resetLists();
    return *this;
}

Tween& Tween::reset(Ref<runtime::Object> target, double time, Transitions::Function transition)
{
    resetTimes(std::move(target), time);
    if (!transition)
        throw runtime::ArgumentError("Transition must be either a string or a function");
    setTransitionFunc(std::move(transition));
    resetLists();
    return *this;
}

// Without a target the call is ignored. Name, start and end value share one index, and mProperties
// may be longer than the two value lists, so the index comes from mStartValues.
void Tween::animate(std::string_view property, double endValue)
{
    if (!mTarget)
        return;
    const size_t index = mStartValues.size();
    if (index < mProperties.size())
        mProperties[index].assign(property);
    else
        mProperties.emplace_back(property);
    // NaN marks a start value that has not been read yet.
    mStartValues.push_back(std::numeric_limits<double>::quiet_NaN());
    mEndValues.push_back(endValue);
}

void Tween::scaleTo(double factor)
{
    animate("scaleX", factor);
    animate("scaleY", factor);
}

void Tween::moveTo(double x, double y)
{
    animate("x", x);
    animate("y", y);
}

void Tween::fadeTo(double alpha) { animate("alpha", alpha); }

void Tween::setTransition(std::string_view name)
{
    mTransitionName.assign(name);
    mTransitionFunc = Transitions::getTransition(name);
    if (!mTransitionFunc)
        throw runtime::ArgumentError("Invalid transiton: " + std::string(name));
}

void Tween::setTransitionFunc(Transitions::Function function)
{
    mTransitionName = "custom";
    mTransitionFunc = std::move(function);
}

// Shifts the clock by the change in delay, keeping progress already made. On a fresh tween a delay
// of 2 gives a current time of -2; changing it to 0.5 then gives -2 + 2 - 0.5 = -0.5.
void Tween::setDelay(double value)
{
    mCurrentTime = mCurrentTime + mDelay - value;
    mDelay = value;
}

double Tween::readProperty(const std::string& name) const
{
    runtime::Value value = mTarget->getProperty(name);
    if (value.isNumber())
        return value.toNumber();
    // A property that is not a number starts from its numeric form, or 0.
    const double number = value.toNumber();
    // NaN must not come out of this conversion, since updateProperties would take it for a start
    // value still to be read.
    return std::isnan(number) ? 0.0 : number;
}

void Tween::updateProperties(double ratio, bool reversed)
{
    const size_t numProperties = mStartValues.size();
    // Re-checked on every turn: a property setter may reset this tween.
    for (size_t i = 0; i < numProperties && i < mStartValues.size() && mTarget; ++i) {
        // Happens after the delay and after onStart, so changes made to the target until then
        // count as the start.
        if (std::isnan(mStartValues[i]))
            mStartValues[i] = readProperty(mProperties[i]);
        if (!mTransitionFunc)
            throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
        const double startValue = mStartValues[i];
        const double endValue = mEndValues[i];
        // A reversed cycle mirrors the ratio before easing: 0.25 is looked up as 0.75. With start
        // 10, end 20 and a transition value of 0.25 the property becomes 12.5.
        const double transitionValue = mTransitionFunc(reversed ? 1.0 - ratio : ratio);
        double currentValue = startValue + (endValue - startValue) * transitionValue;
        if (mRoundToInt)
            currentValue = runtime::ecma::mathRound(currentValue);
        mTarget->setProperty(mProperties[i], currentValue);
    }
}

void Tween::advanceTime(double time)
{
    // A callback or the juggler may drop the last other reference to this tween while the loop
    // still uses its fields.
    Ref<runtime::Object> keepAlive = selfRef();
    // The time carried past the end of a cycle is spent by the next turn of this loop (not by
    // a recursion, so no step can exhaust the stack). Each turn re-reads the fields, since
    // callbacks may reset or recycle the tween.
    for (;;) {
        if (time == 0 || (mRepeatCount == 1 && mCurrentTime == mTotalTime))
            return;
        const uint32_t resets = mResets;

        const double previousTime = mCurrentTime;
        const double restTime = mTotalTime - mCurrentTime;
        // With a total of 1, a current time of 0.75 and a step of 0.5, the rest is 0.25 and 0.25
        // is carried into the next cycle.
        const double carryOverTime = time > restTime ? time - restTime : 0.0;
        mCurrentTime = runtime::ecma::mathMin(mTotalTime, mCurrentTime + time);
        // Still inside the delay or a repeat delay, so nothing is written or called.
        if (mCurrentTime <= 0)
            return;

        // The cycle test limits onStart to the first cycle: after a repeat the time is again 0 or
        // less, but the cycle is not.
        if (mCurrentCycle < 0 && previousTime <= 0 && mCurrentTime > 0) {
            ++mCurrentCycle;
            if (mOnStart)
                invoke(mOnStart, mOnStartArgs);
        }

        const double ratio = mCurrentTime / mTotalTime;
        // Cycles count from 0, so the second, fourth and so on run backwards.
        const bool reversed = mReverse && (mCurrentCycle % 2 == 1);
        updateProperties(ratio, reversed);

        if (mOnUpdate)
            invoke(mOnUpdate, mOnUpdateArgs);

        // Tests the fields again after onUpdate: a reset made there put the current time at 0,
        // which skips the end of the old cycle.
        if (previousTime < mTotalTime && mCurrentTime >= mTotalTime) {
            if (mRepeatCount == 0 || mRepeatCount > 1) {
                // A negative time makes the repeat delay run like a start delay. A repeat count of
                // 3 drops to 2 and then 1, and the third cycle takes the completing branch; 0 is
                // left alone and repeats on.
                mCurrentTime = -mRepeatDelay;
                ++mCurrentCycle;
                if (mRepeatCount > 1)
                    --mRepeatCount;
                if (mOnRepeat)
                    invoke(mOnRepeat, mOnRepeatArgs);
            } else {
                // Kept aside: the dispatch may recycle the tween and clear its callbacks.
                Callback onComplete = mOnComplete;
                SharedArgs onCompleteArgs = mOnCompleteArgs;
                dispatchEventWith(events::Event::REMOVE_FROM_JUGGLER);
                if (onComplete)
                    invoke(std::move(onComplete), std::move(onCompleteArgs));
            }
        }

        if (carryOverTime == 0 || std::isnan(carryOverTime))
            return;
        // A callback that reset the tween made it a new animation, which starts with the
        // juggler's next pass like any new one: the rest of this step was the old one's.
        if (mResets != resets)
            return;
        // An endless repeat cannot use up an infinite step.
        if (mRepeatCount == 0 && std::isinf(carryOverTime))
            return;
        time = carryOverTime;
    }
}

Ref<Tween> Tween::fromPool(Ref<runtime::Object> target, double time, std::string_view transition)
{
    auto& pool = tweenPool();
    if (pool.empty())
        return runtime::make<Tween>(std::move(target), time, transition);
    Ref<Tween> tween = std::move(pool.back());
    pool.pop_back();
    // reset() also raises mResets, which tells a step still running on this tween that its
    // animation is over.
    tween->reset(std::move(target), time, transition);
    return tween;
}

void Tween::toPool(const Ref<Tween>& tween)
{
    if (!tween)
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    // Drops callbacks, arguments and target so that a tween waiting in the pool does not keep them
    // alive. The null target also ends a running updateProperties loop.
    tween->mOnStart = tween->mOnUpdate = tween->mOnRepeat = tween->mOnComplete = nullptr;
    tween->mOnStartArgs = tween->mOnUpdateArgs = tween->mOnRepeatArgs = tween->mOnCompleteArgs = nullptr;
    tween->mTarget.reset();
    tween->mTransitionFunc = nullptr;
    tween->removeEventListeners();
    tweenPool().push_back(tween);
}

}
