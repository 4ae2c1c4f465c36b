/*
 * Checks the easing functions by value, then runs tweens with hand-picked time steps and compares
 * the animated properties and the calls of their callbacks. A tween finds its properties by name,
 * so the two small classes here publish theirs through a property table. Time moves only through
 * advanceTime(), either on a tween directly or through a Juggler that owns pooled ones. Most steps
 * are fractions such as 0.25 that a double holds exactly, which allows exact comparisons. The last
 * tests reset or replace a tween from inside its own callbacks or setters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "TestObjects.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "runtime/Errors.h"

using namespace engine::animation;
using engine_test::Box;
using runtime::make;
using runtime::Ref;

namespace {

// A plain object with one numeric property, read and written by name.
class Gauge : public runtime::Object {
public:
    double level() const { return mLevel; }
    void setLevel(double v) { mLevel = v; }
    static const runtime::PropertyTable& staticPropertyTable()
    {
        // The tables are static locals, built at the first call and shared by all instances. The
        // table links to the base class's, so inherited properties stay reachable.
        static const runtime::PropertyEntry entries[] = { runtime::property<&Gauge::level, &Gauge::setLevel>("level") };
        static const runtime::PropertyTable table { &Object::staticPropertyTable(), entries };
        return table;
    }

protected:
    // The virtual call lets code that holds only an Object reach the table of the actual class.
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

private:
    double mLevel = 0;
};

// Two numeric properties, "level" and "y"; setting "level" runs a hook once.
class Hooked : public runtime::Object {
public:
    double level() const { return mLevel; }
    void setLevel(double v)
    {
        mLevel = v;
        // The hook is taken out before it runs, so setting "level" again from within it cannot
        // call it a second time, and the running function stays alive in the local variable.
        if (auto hook = std::exchange(onLevel, nullptr))
            hook();
    }
    double y() const { return mY; }
    void setY(double v) { mY = v; }
    static const runtime::PropertyTable& staticPropertyTable()
    {
        static const runtime::PropertyEntry entries[] = { runtime::property<&Hooked::level, &Hooked::setLevel>("level"),
            runtime::property<&Hooked::y, &Hooked::setY>("y") };
        static const runtime::PropertyTable table { &Object::staticPropertyTable(), entries };
        return table;
    }
    std::function<void()> onLevel;

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

private:
    double mLevel = 0;
    double mY = 0;
};

}

TEST(Transitions, AllSeventeenAtFivePoints)
{
    // The combined curves are built from halves of the plain ones. easeIn is the cube of the
    // ratio, so easeInOut at 0.25 is half of easeIn(0.5), 0.125 / 2 = 0.0625, and easeOutIn there
    // is half of easeOut(0.5), 0.875 / 2 = 0.4375.
    const std::pair<const char*, std::array<double, 5>> table[] = {
        { "linear", { 0, 0.25, 0.5, 0.75, 1 } },
        { "easeIn", { 0, 0.015625, 0.125, 0.421875, 1 } },
        { "easeOut", { 0, 0.578125, 0.875, 0.984375, 1 } },
        { "easeInOut", { 0, 0.0625, 0.5, 0.9375, 1 } },
        { "easeOutIn", { 0, 0.4375, 0.5, 0.5625, 1 } },
        { "easeInBack", { 0, -0.0641365625, -0.0876975, 0.1825903125, 1 } },
        { "easeOutBack", { 0, 0.8174096875, 1.0876975, 1.0641365625, 1 } },
        { "easeInOutBack", { 0, -0.04384875, 0.5, 1.04384875, 1 } },
        { "easeOutInBack", { 0, 0.54384875, 0.5, 0.45615125, 1 } },
        { "easeInElastic", { 0, -0.00552427172802, -0.015625, 0.0883883476483, 1 } },
        { "easeOutElastic", { 0, 0.911611652352, 1.015625, 1.00552427173, 1 } },
        { "easeInOutElastic", { 0, -0.0078125, 0.5, 1.0078125, 1 } },
        { "easeOutInElastic", { 0, 0.5078125, 0.5, 0.4921875, 1 } },
        { "easeInBounce", { 0, 0.02734375, 0.234375, 0.52734375, 1 } },
        { "easeOutBounce", { 0, 0.47265625, 0.765625, 0.97265625, 1 } },
        { "easeInOutBounce", { 0, 0.1171875, 0.5, 0.8828125, 1 } },
        { "easeOutInBounce", { 0, 0.3828125, 0.5, 0.6171875, 1 } },
    };
    const double ratios[] = { 0, 0.25, 0.5, 0.75, 1 };
    for (const auto& [name, values] : table) {
        Transitions::Function f = Transitions::getTransition(name);
        ASSERT_TRUE(f) << name;
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(f(ratios[i]), values[i], 1e-11) << name << " at " << ratios[i];
    }
    // The table above allows a small error; at the ends the result must be exact, or a finished
    // tween would stop just beside its end value.
    EXPECT_EQ(Transitions::getTransition("easeOutElastic")(0), 0);
    EXPECT_EQ(Transitions::getTransition("easeOutElastic")(1), 1);
    EXPECT_EQ(Transitions::getTransition("easeOutBounce")(1), 1);
}

TEST(Transitions, UnknownNamesGiveNothingAndRegisteringReplacesBuiltIns)
{
    EXPECT_FALSE(Transitions::getTransition("wobble"));
    Transitions::Function builtIn = Transitions::getTransition("linear");
    Transitions::registerTransition("linear", [](double) { return 0.5; });
    auto box = make<Box>();
    Tween tween(box, 1);
    tween.animate("x", 10);
    tween.advanceTime(0.1);
    // The replacement gives 0.5 at any ratio, so x is halfway to 10 although only a tenth of the
    // time has passed.
    EXPECT_EQ(box->x(), 5);
    // The registry is shared by the whole process, so "linear" is put back for the tests that run
    // after this one.
    Transitions::registerTransition("linear", builtIn);
}

TEST(Tween, DelayStartAndCompletionAtExactSteps)
{
    auto box = make<Box>();
    std::vector<std::string> log;
    Tween tween(box, 1);
    tween.animate("x", 100);
    tween.setDelay(0.5);
    tween.setOnStart([&] { log.push_back("start@" + std::to_string(tween.currentTime())); });
    tween.setOnComplete([&] { log.push_back("complete"); });
    for (int step = 1; step <= 6; ++step) {
        tween.advanceTime(0.25);
        log.push_back("x=" + std::to_string(static_cast<int>(box->x())));
    }
    // The delay of 0.5 uses up two steps, and reaching time 0 exactly does not yet start the
    // tween. The third step starts it at 0.25, with the time already moved on when onStart is
    // called. "complete" comes before "x=100" because the callback runs inside advanceTime(),
    // before the loop logs.
    EXPECT_EQ(log, (std::vector<std::string> { "x=0", "x=0", "start@0.250000", "x=25", "x=50", "x=75", "complete", "x=100" }));
    EXPECT_TRUE(tween.isComplete());
}

TEST(Tween, StartValueIsReadWhenTheAnimationStarts)
{
    auto box = make<Box>();
    Tween tween(box, 1);
    tween.animate("x", 100);
    tween.setDelay(1);
    tween.advanceTime(0.5);
    box->setX(50);
    tween.advanceTime(1);
    // The tween is at 0.5 of its second, halfway from 50 to 100. Had the start been read in
    // animate(), x would be 50.
    EXPECT_EQ(box->x(), 75);
}

TEST(Tween, ZeroTimeCallsNothingAndZeroDurationCompletesOnTheFirstStep)
{
    auto gauge = make<Gauge>();
    int updates = 0;
    Tween tween(gauge, 0);
    tween.animate("level", 3);
    tween.setOnUpdate([&] { ++updates; });
    tween.advanceTime(0);
    EXPECT_EQ(updates, 0);
    // A duration of zero is raised to this small length, so the tween still needs a step greater
    // than zero to finish.
    EXPECT_EQ(tween.totalTime(), 0.0001);
    tween.advanceTime(0.0001);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(gauge->level(), 3);
    EXPECT_TRUE(tween.isComplete());
}

TEST(Tween, RepeatWithDelayAndReverse)
{
    auto gauge = make<Gauge>();
    int repeats = 0, completes = 0;
    Tween tween(gauge, 1);
    tween.animate("level", 10);
    tween.setRepeatCount(2);
    tween.setRepeatDelay(0.5);
    tween.setReverse(true);
    tween.setOnRepeat([&] { ++repeats; });
    tween.setOnComplete([&] { ++completes; });
    // onRepeat is called as soon as the first cycle ends, before the repeat delay has passed.
    tween.advanceTime(1);
    EXPECT_EQ(gauge->level(), 10);
    EXPECT_EQ(repeats, 1);
    // During the repeat delay the end value stays in place.
    tween.advanceTime(0.5);
    EXPECT_EQ(gauge->level(), 10);
    // A quarter into the reversed cycle the level has gone from 10 down to 7.5.
    tween.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(gauge->level(), 7.5);
    tween.advanceTime(0.75);
    EXPECT_EQ(gauge->level(), 0);
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(completes, 1);
}

// A reversing tween goes back and forth for as long as it repeats: every odd cycle runs from the
// end value back to the start, every even one forward again.
TEST(Tween, AReversingTweenAlternatesOnEveryCycle)
{
    auto gauge = make<Gauge>();
    Tween tween(gauge, 1);
    tween.animate("level", 10);
    // A repeat count of 0 means without end.
    tween.setRepeatCount(0);
    tween.setReverse(true);
    std::vector<double> halfway;
    for (int cycle = 0; cycle < 6; ++cycle) {
        tween.advanceTime(0.5);
        halfway.push_back(gauge->level());
        // The sample at 0.75 tells the directions apart, 7.5 on the way up and 2.5 on the way
        // back; halfway both give 5.
        tween.advanceTime(0.25);
        halfway.push_back(gauge->level());
        tween.advanceTime(0.25);
    }
    EXPECT_EQ(halfway, (std::vector<double> { 5, 7.5, 5, 2.5, 5, 7.5, 5, 2.5, 5, 7.5, 5, 2.5 }));
}

TEST(Tween, OneLongStepRunsEveryCycle)
{
    auto gauge = make<Gauge>();
    int repeats = 0, completes = 0;
    Tween tween(gauge, 0.5);
    tween.animate("level", 4);
    tween.setRepeatCount(3);
    tween.setOnRepeat([&] { ++repeats; });
    tween.setOnComplete([&] { ++completes; });
    // The time left over from one cycle goes into the next, so one step runs all three. onRepeat
    // is called between cycles, twice for three, and the end calls onComplete instead.
    tween.advanceTime(100);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(gauge->level(), 4);

    Tween endless(gauge, 0.0001);
    endless.animate("level", 1);
    endless.setRepeatCount(0);
    int cycles = 0;
    endless.setOnRepeat([&] { ++cycles; });
    endless.advanceTime(50);
    // 50 s hold about 500000 cycles of 0.0001 s; the lower bound leaves room for rounding that
    // adds up over so many subtractions.
    EXPECT_GE(cycles, 499000);
    // Infinity minus a cycle is still infinity, so a loop that waited for the remaining time to
    // run out would never return.
    endless.advanceTime(INFINITY);
    EXPECT_FALSE(endless.isComplete());
}

TEST(Tween, RoundToIntRoundsHalvesUp)
{
    auto gauge = make<Gauge>();
    // Halfway the values are 2.5 and -2.5. Halves go towards positive infinity, giving 3 and -2,
    // whereas std::round would turn -2.5 into -3.
    for (auto [end, expected] : { std::pair { 5.0, 3.0 }, { -5.0, -2.0 } }) {
        // Both runs share the gauge; without this the second would start from 3 and not from 0.
        gauge->setLevel(0);
        Tween tween(gauge, 1);
        tween.setRoundToInt(true);
        tween.animate("level", end);
        tween.advanceTime(0.5);
        EXPECT_EQ(gauge->level(), expected);
    }
}

TEST(Tween, TransitionErrorsAndNames)
{
    auto box = make<Box>();
    Tween tween(box, 1, Transitions::EASE_IN);
    EXPECT_EQ(tween.transition(), "easeIn");
    try {
        tween.setTransition("wobble");
        // Reached only if nothing was thrown, so a missing error fails the test.
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid transiton: wobble");
    }
    // The failed call still leaves its mark: the new name is stored and the earlier function is
    // gone, so the tween needs a valid transition before it is used again.
    EXPECT_EQ(tween.transition(), "wobble");
    EXPECT_FALSE(tween.transitionFunc());
    tween.setTransitionFunc([](double r) { return r; });
    EXPECT_EQ(tween.transition(), "custom");
    try {
        // An empty function object is refused, unlike the lambda above, which is accepted under
        // the name "custom".
        tween.reset(box, 1, Transitions::Function());
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Transition must be either a string or a function");
    }
}

TEST(Tween, AnimateWithoutTargetAndMoveScaleFade)
{
    // Without a target there is nothing to read or write, and both animate() and the step have to
    // cope with that.
    Tween orphan(nullptr, 1);
    orphan.animate("x", 1);
    EXPECT_NO_THROW(orphan.advanceTime(1));

    auto box = make<Box>();
    Tween tween(box, 1);
    tween.moveTo(10, 20);
    tween.scaleTo(3);
    tween.fadeTo(0);
    tween.advanceTime(1);
    EXPECT_EQ(box->x(), 10);
    EXPECT_EQ(box->y(), 20);
    EXPECT_EQ(box->scaleX(), 3);
    EXPECT_EQ(box->scaleY(), 3);
    EXPECT_EQ(box->alpha(), 0);
}

TEST(Tween, DelaySetterShiftsTheCurrentTime)
{
    Tween tween(make<Box>(), 1);
    tween.setDelay(0.5);
    EXPECT_EQ(tween.currentTime(), -0.5);
    // The new delay replaces the old one and is not added to it: -0.5 + 0.5 - 0.2 = -0.2.
    tween.setDelay(0.2);
    EXPECT_DOUBLE_EQ(tween.currentTime(), -0.2);
}

TEST(Tween, OnCompleteRunsAfterTheTweenWasRecycled)
{
    Juggler juggler;
    auto box = make<Box>();
    std::vector<std::string> log;
    // "onComplete" and "onCompleteArgs" configure the tween, while "x" names a property of the
    // box. The juggler's tween goes back to its pool on completion, so the callback and its
    // arguments must outlast that.
    juggler.tween(box, 1, { { "x", 1 }, { "onComplete", [&](const runtime::ValueArray& a) { log.push_back(a.at(0).toString()); } },
                              { "onCompleteArgs", runtime::Value::newArray({ runtime::Value("done") }) } });
    juggler.advanceTime(1);
    EXPECT_EQ(log, (std::vector<std::string> { "done" }));
}

TEST(Tween, CallbackThatResetsItsOwnTweenIsSafe)
{
    auto box = make<Box>();
    auto tween = make<Tween>(box, 1);
    tween->animate("x", 10);
    int starts = 0;
    tween->setOnStart([&] {
        // Keeps a tween that failed to clear onStart from resetting itself again and again; the
        // count would then show the mistake.
        if (++starts > 1)
            return;
        // This clears onStart while that very callback is running, and the next statement still
        // uses its captures, so the tween has to keep the function alive until it returns.
        tween->reset(box, 2);
        tween->animate("y", 10);
    });
    tween->advanceTime(0.5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(box->x(), 0);
    // The reset cleared onStart; the tween runs afresh with only its new property.
    tween->advanceTime(1);
    EXPECT_EQ(starts, 1);
    // One of two seconds has passed, so y is at half of 10. The step that was cut short does not
    // count; with its 0.5 s included y would be 7.5.
    EXPECT_DOUBLE_EQ(box->y(), 5);
    EXPECT_EQ(box->x(), 0);
}

// A property setter that resets its tween in mid-step onto a new target with one property ends
// that step: the new target's other properties are never written, not even with the old tween's
// leftover values, and the new tween runs from the next step on.
TEST(Tween, ASetterThatResetsItsTweenEndsTheStep)
{
    auto gauge = make<Hooked>();
    auto box = make<Box>();
    auto tween = make<Tween>(gauge, 1);
    // The order matters here: "level" is written first, so its hook runs while "y" is still
    // waiting in the same step.
    tween->animate("level", 10);
    tween->animate("y", 50);
    gauge->onLevel = [&] {
        tween->reset(box, 1);
        tween->animate("x", 10);
    };
    tween->advanceTime(0.5);
    EXPECT_DOUBLE_EQ(gauge->level(), 5);
    // Going on with the old step would have written 25 here, half of 50.
    EXPECT_EQ(gauge->y(), 0);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->y(), 0);
    tween->advanceTime(0.5);
    EXPECT_DOUBLE_EQ(box->x(), 5);
    EXPECT_EQ(box->y(), 0);
}

// A pooled tween that completes is recycled at once; a completion callback that asks for a new
// tween gets the same object back. Like any tween added during a pass it starts with the next
// pass, not with the rest of the step that completed the old one.
TEST(Tween, ATweenResetByItsOwnCompletionStartsWithTheNextPass)
{
    Juggler juggler;
    auto box = make<Box>();
    juggler.tween(box, 1, { { "x", 10 }, { "onComplete", [&](const runtime::ValueArray&) { juggler.tween(box, 1, { { "x", 20 } }); } } });
    // The old tween ends after 1 s and 0.5 s are left over. If the new one received them, x would
    // already be 15.
    juggler.advanceTime(1.5);
    EXPECT_EQ(box->x(), 10);
    juggler.advanceTime(0.5);
    // The new tween read its start value of 10 in this pass, so half of its time brings x halfway
    // from 10 to 20.
    EXPECT_EQ(box->x(), 15);
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->x(), 20);
}
