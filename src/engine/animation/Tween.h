#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Callback.h"
#include "engine/animation/IAnimatable.h"
#include "engine/animation/Transitions.h"
#include "engine/events/EventDispatcher.h"

namespace engine::animation {

// Animates numeric properties of any object (read and written by name) from their values
// at the start to fixed end values, with delay, repeats, reversal, rounding and callbacks.
// When done it dispatches "removeFromJuggler" and then calls onComplete.
class Tween : public events::EventDispatcher, public IAnimatable {
public:
    Tween(runtime::Ref<runtime::Object> target, double time, std::string_view transition = Transitions::LINEAR);
    Tween(runtime::Ref<runtime::Object> target, double time, Transitions::Function transition);

    std::string className() const override { return "engine.animation::Tween"; }

    Tween& reset(runtime::Ref<runtime::Object> target, double time, std::string_view transition = Transitions::LINEAR);
    // An empty function is refused: "Transition must be either a string or a function".
    Tween& reset(runtime::Ref<runtime::Object> target, double time, Transitions::Function transition);

    // Adds a property to animate; its start value is read when the animation starts.
    void animate(std::string_view property, double endValue);
    void scaleTo(double factor);
    void moveTo(double x, double y);
    void fadeTo(double alpha);
    void advanceTime(double time) override;

    bool isComplete() const { return mCurrentTime >= mTotalTime && mRepeatCount == 1; }
    const runtime::Ref<runtime::Object>& target() const { return mTarget; }
    const std::string& transition() const { return mTransitionName; }
    // An unknown name is kept but raises "Invalid transiton: " + name.
    void setTransition(std::string_view name);
    const Transitions::Function& transitionFunc() const { return mTransitionFunc; }
    void setTransitionFunc(Transitions::Function function);
    double totalTime() const { return mTotalTime; }
    // Negative while a delay runs.
    double currentTime() const { return mCurrentTime; }
    double delay() const { return mDelay; }
    void setDelay(double value);
    // 1 runs once, 0 repeats without end, n > 1 runs n cycles.
    int32_t repeatCount() const { return mRepeatCount; }
    void setRepeatCount(int32_t value) { mRepeatCount = value; }
    double repeatDelay() const { return mRepeatDelay; }
    void setRepeatDelay(double value) { mRepeatDelay = value; }
    // Plays every odd cycle backwards.
    bool reverse() const { return mReverse; }
    void setReverse(bool value) { mReverse = value; }
    bool roundToInt() const { return mRoundToInt; }
    void setRoundToInt(bool value) { mRoundToInt = value; }
    const Callback& onStart() const { return mOnStart; }
    void setOnStart(Callback value) { mOnStart = std::move(value); }
    const Callback& onUpdate() const { return mOnUpdate; }
    void setOnUpdate(Callback value) { mOnUpdate = std::move(value); }
    const Callback& onRepeat() const { return mOnRepeat; }
    void setOnRepeat(Callback value) { mOnRepeat = std::move(value); }
    const Callback& onComplete() const { return mOnComplete; }
    void setOnComplete(Callback value) { mOnComplete = std::move(value); }
    const runtime::ValueArray& onStartArgs() const { return argsOf(mOnStartArgs); }
    void setOnStartArgs(runtime::ValueArray value) { mOnStartArgs = shareArgs(std::move(value)); }
    const runtime::ValueArray& onUpdateArgs() const { return argsOf(mOnUpdateArgs); }
    void setOnUpdateArgs(runtime::ValueArray value) { mOnUpdateArgs = shareArgs(std::move(value)); }
    const runtime::ValueArray& onRepeatArgs() const { return argsOf(mOnRepeatArgs); }
    void setOnRepeatArgs(runtime::ValueArray value) { mOnRepeatArgs = shareArgs(std::move(value)); }
    const runtime::ValueArray& onCompleteArgs() const { return argsOf(mOnCompleteArgs); }
    void setOnCompleteArgs(runtime::ValueArray value) { mOnCompleteArgs = shareArgs(std::move(value)); }
    // Added to the juggler when this tween completes.
    const runtime::Ref<Tween>& nextTween() const { return mNextTween; }
    void setNextTween(runtime::Ref<Tween> value) { mNextTween = std::move(value); }

    // Engine-internal: the juggler's pool of tweens built from property maps.
    static runtime::Ref<Tween> fromPool(runtime::Ref<runtime::Object> target, double time,
        std::string_view transition = Transitions::LINEAR);
    static void toPool(const runtime::Ref<Tween>& tween);

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

private:
    // Shared, so a callback that resets or recycles this tween keeps its arguments alive.
    using SharedArgs = std::shared_ptr<const runtime::ValueArray>;
    static const runtime::ValueArray& argsOf(const SharedArgs& args);
    static SharedArgs shareArgs(runtime::ValueArray args);
    static void invoke(Callback callback, SharedArgs args);

    void setTransitionByName(const std::string& name) { setTransition(name); }
    void resetTimes(runtime::Ref<runtime::Object> target, double time);
    void resetLists();
    double readProperty(const std::string& name) const;
    void updateProperties(double ratio, bool reversed);

    runtime::Ref<runtime::Object> mTarget;
    // Counts resets, so a step can tell that a callback made this a new animation.
    uint32_t mResets = 0;
    Transitions::Function mTransitionFunc;
    std::string mTransitionName;
    // Names of the animated properties: the first mStartValues.size() are in use; the rest
    // keep their storage for the next animation.
    std::vector<std::string> mProperties;
    std::vector<double> mStartValues;
    std::vector<double> mEndValues;
    Callback mOnStart;
    Callback mOnUpdate;
    Callback mOnRepeat;
    Callback mOnComplete;
    SharedArgs mOnStartArgs;
    SharedArgs mOnUpdateArgs;
    SharedArgs mOnRepeatArgs;
    SharedArgs mOnCompleteArgs;
    double mTotalTime = 0;
    double mCurrentTime = 0;
    double mDelay = 0;
    bool mRoundToInt = false;
    runtime::Ref<Tween> mNextTween;
    int32_t mRepeatCount = 1;
    double mRepeatDelay = 0;
    bool mReverse = false;
    int32_t mCurrentCycle = -1;
};

}
