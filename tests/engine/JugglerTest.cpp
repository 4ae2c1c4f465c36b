/*
 * Drives a Juggler by hand with fixed time steps and checks which objects it advances, in what
 * order, and when they leave it. No clock is involved: elapsed time is the sum of the steps passed
 * to advanceTime, so a test is a sequence of add, advance and expect. Counter records plain
 * advances, while delayed calls and tweens come either from the juggler's own delayCall and tween
 * or straight from make. Several hooks and callbacks change the juggler, or drop the object being
 * run, in the middle of a pass, so the order of statements inside them matters as much as the
 * expectations.
 */
#include <gtest/gtest.h>

#include "TestObjects.h"
#include "engine/animation/Juggler.h"
#include "runtime/Errors.h"

using namespace engine::animation;
using engine_test::Box;
using runtime::make;
using runtime::Ref;

namespace {

// Counts its advances and can run a hook while being advanced.
struct Counter : IAnimatable {
    int advances = 0;
    double total = 0;
    std::function<void()> hook;
    void advanceTime(double time) override
    {
        ++advances;
        total += time;
        // Calling an empty std::function throws std::bad_function_call, so a counter without a
        // hook must skip the call.
        if (hook)
            hook();
    }
};

}

TEST(Juggler, AddIsIdempotentAndNullIsIgnored)
{
    Juggler juggler;
    auto c = std::make_shared<Counter>();
    juggler.add(c);
    juggler.add(c);
    juggler.add(nullptr);
    juggler.remove(nullptr);
    juggler.advanceTime(1);
    // One pass gives one advance: had the second add made a second entry, this would read 2.
    EXPECT_EQ(c->advances, 1);
    EXPECT_TRUE(juggler.contains(c.get()));
    EXPECT_FALSE(juggler.contains(nullptr));
}

TEST(Juggler, ObjectsAddedDuringAPassWaitAndRemovedOnesAreSkipped)
{
    Juggler juggler;
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();
    auto third = std::make_shared<Counter>();
    auto added = std::make_shared<Counter>();
    std::vector<Counter*> order;
    // Each counter first gets a plain recording hook. The pointer is captured by value because the
    // loop variable changes, the vector by reference because all hooks share it.
    for (auto* c : { first.get(), second.get(), third.get(), added.get() })
        c->hook = [&order, c] { order.push_back(c); };
    // Replaces the first counter's hook with one that changes the juggler mid-pass: second is
    // removed before its turn comes, and added joins behind third but has to wait for the next
    // pass.
    first->hook = [&] {
        order.push_back(first.get());
        juggler.remove(second.get());
        juggler.add(added);
    };
    juggler.add(first);
    juggler.add(second);
    juggler.add(third);
    juggler.advanceTime(0.1);
    EXPECT_EQ(order, (std::vector<Counter*> { first.get(), third.get() }));
    order.clear();
    // Back to recording only, so the second pass shows the list as the first one left it: first,
    // third, then added at the end.
    first->hook = [&] { order.push_back(first.get()); };
    juggler.advanceTime(0.1);
    EXPECT_EQ(order, (std::vector<Counter*> { first.get(), third.get(), added.get() }));
}

TEST(Juggler, ObjectRemovingItselfWasAdvancedOnceAndMayBeDropped)
{
    Juggler juggler;
    auto self = std::make_shared<Counter>();
    auto after = std::make_shared<Counter>();
    Counter* raw = self.get();
    self->hook = [&] {
        juggler.remove(raw);
        // Drops the test's reference while the hook is still running inside this very object. The
        // pass must hold a reference of its own until advanceTime returns, or the running closure
        // would be destroyed under itself.
        self.reset();
    };
    juggler.add(self);
    juggler.add(after);
    juggler.advanceTime(1);
    EXPECT_EQ(after->advances, 1);
    // The object may be gone by now, so raw serves here only as an address to look up.
    EXPECT_FALSE(juggler.contains(raw));
}

TEST(Juggler, PurgeEmptiesAndElapsedTimeAlwaysGrows)
{
    Juggler juggler;
    juggler.advanceTime(0.5);
    // Exact comparison works because 0.5, 0.25 and their sum 0.75 have exact binary forms.
    EXPECT_EQ(juggler.elapsedTime(), 0.5);
    auto a = std::make_shared<Counter>();
    auto call = juggler.delayCall([] {}, 1);
    juggler.add(a);
    juggler.purge();
    EXPECT_FALSE(juggler.contains(a.get()));
    EXPECT_FALSE(juggler.contains(call.get()));
    // The call outlives the purge through this handle, so the listener has to come off too, not
    // just the juggler's entry for it.
    EXPECT_FALSE(call->hasEventListener("removeFromJuggler"));
    auto b = std::make_shared<Counter>();
    juggler.add(b);
    juggler.advanceTime(0.25);
    EXPECT_EQ(a->advances, 0);
    EXPECT_EQ(b->advances, 1);
    // The purge does not set the clock back: 0.5 from before it plus 0.25 after it.
    EXPECT_EQ(juggler.elapsedTime(), 0.75);
}

TEST(Juggler, RemoveTweensTakesOnlyTheTargetsTweens)
{
    Juggler juggler;
    auto target = make<Box>(), other = make<Box>();
    auto t1 = make<Tween>(target, 1), t2 = make<Tween>(target, 2), t3 = make<Tween>(other, 1);
    auto plain = std::make_shared<Counter>();
    for (auto& t : { t1, t2, t3 })
        juggler.add(t);
    juggler.add(plain);
    // A null target must match nothing. The plain counter has no target at all and has to survive
    // both removals.
    juggler.removeTweens(nullptr);
    juggler.removeTweens(target.get());
    EXPECT_FALSE(juggler.contains(t1.get()));
    EXPECT_FALSE(juggler.contains(t2.get()));
    EXPECT_TRUE(juggler.contains(t3.get()));
    EXPECT_TRUE(juggler.contains(plain.get()));
}

TEST(DelayedCall, ZeroDelayFiresOnceTheMinimumHasPassed)
{
    Juggler juggler;
    int calls = 0;
    juggler.delayCall([&] { ++calls; }, 0);
    // Half of 0.0001 is still too early; the second half reaches it. Doubling a double is exact,
    // so no rounding error can make the second step fall short.
    juggler.advanceTime(0.00005);
    EXPECT_EQ(calls, 0);
    juggler.advanceTime(0.00005);
    EXPECT_EQ(calls, 1);
    // Through the juggler a null function yields no call at all, unlike a DelayedCall made
    // directly, which fails only when it falls due.
    EXPECT_EQ(juggler.delayCall(nullptr, 1), nullptr);
}

TEST(DelayedCall, LongStepFiresOncePerPeriodThenLeavesTheJuggler)
{
    Juggler juggler;
    std::vector<runtime::Value> seen;
    auto call = juggler.delayCall([&](const runtime::ValueArray& args) { seen.push_back(args.at(0)); }, 1, { runtime::Value("a") });
    call->setRepeatCount(3);
    // With a period of 1, a step of 2.5 fires at 1 and at 2. The count drops from 3 to 1 and 0.5
    // is carried over as the time of the running period, so a further 0.5 completes it.
    juggler.advanceTime(2.5);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(call->repeatCount(), 1);
    EXPECT_DOUBLE_EQ(call->currentTime(), 0.5);
    EXPECT_TRUE(juggler.contains(call.get()));
    juggler.advanceTime(0.5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].toString(), "a");
    EXPECT_TRUE(call->isComplete());
    EXPECT_FALSE(juggler.contains(call.get()));
}

TEST(DelayedCall, ManyPeriodsInOneStepNeedNoStack)
{
    int calls = 0;
    auto call = make<DelayedCall>([&] { ++calls; }, 0.0001);
    call->setRepeatCount(0);
    // 100 divided by 0.0001 is about a million firings in one step, far too many for one stack
    // frame each. The bound of 999000 leaves room for rounding that builds up over the periods.
    call->advanceTime(100.0);
    EXPECT_GE(calls, 999000);
    EXPECT_FALSE(call->isComplete());
    // Taking periods off an infinite time leaves it infinite, so a loop doing just that would not
    // end. The step has to return, having fired at least once more.
    call->advanceTime(INFINITY);
    EXPECT_GE(calls, 999001);
}

TEST(DelayedCall, RepeatCountsZeroAndNegative)
{
    int calls = 0;
    auto endless = make<DelayedCall>([&] { ++calls; }, 1);
    endless->setRepeatCount(0);
    for (int i = 0; i < 5; ++i)
        endless->advanceTime(1);
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(endless->isComplete());

    calls = 0;
    auto once = make<DelayedCall>([&] { ++calls; }, 1);
    // A negative count behaves like a single run: the first step fires once although five periods
    // fit in it, and the second finds the call complete.
    once->setRepeatCount(-3);
    once->advanceTime(5);
    once->advanceTime(5);
    EXPECT_EQ(calls, 1);
}

TEST(DelayedCall, ACallThatResetsItselfIsReadAfresh)
{
    int calls = 0;
    Ref<DelayedCall> call;
    // The lambda captures the handle by reference, which lets it use call before the assignment
    // has happened and keeps the call from owning itself.
    call = make<DelayedCall>([&] {
        if (++calls == 1) {
            // Replaces the function from inside its own run. The next line still reads the
            // captured handle, so the old closure must stay alive until it returns.
            call->reset([&] { calls += 10; }, 1);
            call->setRepeatCount(2);
        }
    }, 1);
    call->setRepeatCount(5);
    call->advanceTime(3.5);
    // The first call resets to a 2-count call, and that count is what the loop reads next:
    // one repeat is used up by this firing, so the new function fires once and completes.
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(call->isComplete());
}

TEST(DelayedCall, NullFunctionFailsWhenDue)
{
    auto call = make<DelayedCall>(nullptr, 1);
    EXPECT_NO_THROW(call->advanceTime(0.5));
    EXPECT_THROW(call->advanceTime(0.5), runtime::TypeError);
}

TEST(Juggler, TweenFromAMapMovesAfterTheDelayThenCompletesAndRecycles)
{
    Juggler juggler;
    auto box = make<Box>();
    int completed = 0;
    juggler.tween(box, 1.0, { { "x", 100 }, { "delay", 0.5 }, { "onComplete", [&] { ++completed; } } });
    // The first 0.5 uses up the delay exactly and moves nothing. The next 0.5 is half of the
    // one-second duration, giving 50, and the third ends the tween.
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->x(), 0);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(box->x(), 50);
    EXPECT_EQ(completed, 0);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(box->x(), 100);
    EXPECT_EQ(completed, 1);
    juggler.advanceTime(1);
    EXPECT_EQ(completed, 1);

    // The recycled tween comes back clean for the next map.
    auto again = Tween::fromPool(box, 2);
    EXPECT_EQ(again->target(), box);
    EXPECT_FALSE(again->onComplete());
    EXPECT_EQ(again->delay(), 0);
}

TEST(Juggler, TweenMapErrors)
{
    Juggler juggler;
    auto box = make<Box>();
    try {
        // The valid x comes with an unknown name: the whole map has to be refused, and the last
        // check shows that x was not left running.
        juggler.tween(box, 1.0, { { "x", 10 }, { "nonsense", 1 } });
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid property: nonsense");
    }
    EXPECT_THROW(juggler.tween(box, 1.0, { { "totalTime", 3 } }), runtime::ReferenceError);
    EXPECT_THROW(juggler.tween(box, 1.0, { { "onComplete", 3 } }), runtime::TypeError);
    juggler.advanceTime(1);
    EXPECT_EQ(box->x(), 0);
}

TEST(Juggler, TweenMapTakesCallbacksArgsTransitionsAndNonNumbersAsZero)
{
    Juggler juggler;
    auto box = make<Box>();
    box->setY(40);
    std::vector<std::string> log;
    juggler.tween(box, 1.0,
        { { "y", "text" }, { "transitionFunc", [](double r) { return r * r; } }, { "repeatCount", 2 },
            { "onRepeat", [&](const runtime::ValueArray& a) { log.push_back("repeat " + a.at(0).toString()); } },
            { "onRepeatArgs", runtime::Value::newArray({ runtime::Value(7) }) } });
    // The text counts as 0, so y runs from 40 to 0. Halfway the squared ratio is 0.25, which gives
    // 40 - 40 * 0.25 = 30.
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(box->y(), 30);
    juggler.advanceTime(0.5);
    EXPECT_EQ(log, (std::vector<std::string> { "repeat 7" }));
}

TEST(Juggler, CompletedTweenStartsItsNextTweenFromTheFollowingPass)
{
    Juggler juggler;
    auto box = make<Box>();
    auto first = make<Tween>(box, 1);
    first->animate("x", 10);
    auto next = make<Tween>(box, 1);
    next->animate("y", 10);
    first->setNextTween(next);
    juggler.add(first);
    juggler.advanceTime(1);
    EXPECT_EQ(box->x(), 10);
    EXPECT_TRUE(juggler.contains(next.get()));
    EXPECT_FALSE(juggler.contains(first.get()));
    // The next tween entered during the pass that completed the first, so it has not moved yet.
    // Half its duration later y is 5.
    EXPECT_EQ(box->y(), 0);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(box->y(), 5);
}

TEST(Juggler, OnCompleteThatDisposesAndDropsItsTargetIsSafe)
{
    Juggler juggler;
    auto parent = make<engine::display::Sprite>();
    auto box = make<Box>();
    parent->addChild(box);
    juggler.tween(box, 1.0, { { "alpha", 0 }, { "onComplete", [&] {
                                  box->removeFromParent(true);
                                  box.reset();
                              } } });
    // One step beyond the duration completes the tween, and its callback then disposes the target
    // and drops the test's handle while the tween is still being advanced.
    juggler.advanceTime(2);
    EXPECT_EQ(box, nullptr);
    EXPECT_EQ(parent->numChildren(), 0);
    juggler.advanceTime(1);
}

TEST(DelayedCall, AnOwnerBoundCallLeavesTheJugglerUnrunOnceItsOwnerIsGone)
{
    struct Owner : runtime::Object {
        int calls = 0;
        void onDue() { ++calls; }
    };
    Juggler juggler;
    auto owner = make<Owner>();
    auto repeating = juggler.delayCall(owner.get(), &Owner::onDue, 1.0);
    repeating->setRepeatCount(0);
    juggler.advanceTime(2.5);
    EXPECT_EQ(owner->calls, 2);
    EXPECT_TRUE(juggler.contains(repeating.get()));
    owner.reset();
    // The owner's third run falls due in this step. With the owner gone nothing is run, and the
    // endless call leaves the juggler instead of repeating forever.
    juggler.advanceTime(1.0);
    EXPECT_FALSE(juggler.contains(repeating.get()));
}

TEST(Tween, OwnerBoundCallbacksAreSkippedOnceTheOwnerIsGone)
{
    struct Owner : runtime::Object {
        int completions = 0;
        void onComplete() { ++completions; }
    };
    Juggler juggler;
    auto target = make<Box>();
    auto owner = make<Owner>();
    auto kept = make<Owner>();
    auto first = make<Tween>(target, 1.0);
    auto second = make<Tween>(target, 1.0);
    first->setOnComplete(runtime::bind(owner.get(), &Owner::onComplete));
    second->setOnComplete(runtime::bind(kept.get(), &Owner::onComplete));
    juggler.add(first);
    juggler.add(second);
    // Only the first tween loses its owner. The second completes in the same pass, so its count
    // shows that the skipped callback did not stop the pass.
    owner.reset();
    EXPECT_NO_THROW(juggler.advanceTime(1.0));
    EXPECT_EQ(kept->completions, 1);
}
