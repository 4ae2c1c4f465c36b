/*
 * Checks what becomes of listeners, bound callables, timers and subscriptions once the object
 * behind them is destroyed, and also how guarded reports errors and in which order singleton
 * resets run. Most tests make LifetimeRecorder objects that append their name to the fixture's
 * shared log when called, drop one by leaving a scope or resetting its Ref, then trigger the call
 * again and compare the log. Dispatching runs listeners at once, so the log can be compared
 * straight after it, while timers fire only when the manual loop is advanced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Bind.h"
#include "runtime/Guarded.h"
#include "runtime/Log.h"
#include "runtime/Singletons.h"
#include "runtime/Subscription.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/utils/Timing.h"
#include "support/ManualLoop.h"
#include "support/ReusedSlot.h"

using namespace runtime;
using namespace runtime::events;

namespace {

struct LifetimeRecorder : Object {
    // Borrowed, not owned: it points at the fixture's vector, so entries stay readable after the
    // recorder that wrote them is gone.
    std::vector<std::string>* log;
    std::string name;
    LifetimeRecorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void onNothing() { log->push_back(name); }
    void onOther() { log->push_back(name + " other"); }
    // A live call never gives 0 for the argument used here (41 gives 42), which tells it apart
    // from the default result of a call whose owner is gone.
    int answer(int x) { return x + 1; }
    Ref<Object> self() { return selfRef(); }
};

class Lifetime : public testing_support::ManualLoopTest {
protected:
    std::vector<std::string> log;
};

}

// A listener left behind by a freed object must not stand for a new object that the heap
// placed at the same address.
TEST_F(Lifetime, ANewObjectAtAFreedOnesAddressIsItsOwnListener)
{
    testing_support::ReusedSlot slot;
    auto d = make<EventDispatcher>();
    const void* firstAddress = nullptr;
    {
        auto first = slot.make<LifetimeRecorder>(&log, "first");
        // Kept as a bare address for comparison only; the object behind it is destroyed at the end
        // of this scope.
        firstAddress = first.get();
        d->addEventListener("x", listener(first.get(), &LifetimeRecorder::onNothing));
    }
    auto second = slot.make<LifetimeRecorder>(&log, "second");
    // The rest proves something only if the slot really handed out the same address again, so the
    // test stops here otherwise.
    ASSERT_EQ(static_cast<const void*>(second.get()), firstAddress);
    d->addEventListener("x", listener(second.get(), &LifetimeRecorder::onNothing));
    Event e("x");
    d->dispatchEvent(e);
    // A stale entry matched by address alone would show up here: either the second registration is
    // taken for a duplicate of the dead one, or the method runs twice and logs "second" two times.
    EXPECT_EQ(log, std::vector<std::string> { "second" });

    // And removing the new one's listener leaves nothing behind.
    d->removeEventListener("x", listener(second.get(), &LifetimeRecorder::onNothing));
    // The listener passed for removal was built anew, so it is matched by its owner and method,
    // not by being the same listener object.
    EXPECT_FALSE(d->hasEventListener("x"));
}

TEST_F(Lifetime, RemoveEventListenersOfTakesEveryTypeOfThatOwnerOnly)
{
    auto d = make<EventDispatcher>();
    auto a = make<LifetimeRecorder>(&log, "a");
    auto b = make<LifetimeRecorder>(&log, "b");
    d->addEventListener("x", listener(a.get(), &LifetimeRecorder::onNothing));
    d->addEventListener("y", listener(a.get(), &LifetimeRecorder::onOther));
    // A lambda has no member pointer to match by, so its owner is the only link through which
    // removal can find it.
    d->addEventListener("y", Listener::fn(a.get(), [&] { log.push_back("a lambda"); }));
    d->addEventListener("x", listener(b.get(), &LifetimeRecorder::onNothing));
    d->removeEventListenersOf(*a);
    Event x("x"), y("y");
    d->dispatchEvent(x);
    d->dispatchEvent(y);
    EXPECT_EQ(log, std::vector<std::string> { "b" });
    // Both "y" listeners belonged to a, so the type is left empty, while "x" keeps the one of b.
    EXPECT_FALSE(d->hasEventListener("y"));
}

TEST_F(Lifetime, ListenersOfGoneOwnersArePrunedAndDoNotCount)
{
    auto d = make<EventDispatcher>();
    auto kept = make<LifetimeRecorder>(&log, "kept");
    // Each transient dies at the end of its own pass, so 1000 listeners with dead owners stand
    // before the only live one.
    for (int i = 0; i < 1000; ++i) {
        auto transient = make<LifetimeRecorder>(&log, "gone");
        d->addEventListener("x", listener(transient.get(), &LifetimeRecorder::onNothing));
    }
    d->addEventListener("x", listener(kept.get(), &LifetimeRecorder::onNothing));
    Event e("x");
    d->dispatchEvent(e);
    EXPECT_EQ(log, std::vector<std::string> { "kept" });
    kept.reset();
    // No dispatch happens between the reset and this query, so a listener stops counting as soon
    // as its owner is gone, not at the next event.
    EXPECT_FALSE(d->hasEventListener("x"));
}

TEST_F(Lifetime, BoundCallablesDoNothingOnceTheirOwnerIsGone)
{
    auto owner = make<LifetimeRecorder>(&log, "owner");
    std::function<void()> member = bind(owner.get(), &LifetimeRecorder::onNothing);
    std::function<int(int)> withResult = bind(owner.get(), &LifetimeRecorder::answer);
    std::function<Ref<Object>()> factory = bind(owner.get(), &LifetimeRecorder::self);
    int lambdaCalls = 0;
    std::function<void()> lambda = bind(owner.get(), [&] { ++lambdaCalls; });
    member();
    lambda();
    EXPECT_EQ(withResult(41), 42);
    EXPECT_EQ(factory(), owner);

    // This destroys the owner only because the bound callables hold no strong reference; the Ref
    // returned by factory() above was a temporary and is already released.
    owner.reset();
    member();
    lambda();
    // With the owner gone the call is skipped and the result type's default comes back: 0 for an
    // int, null for a Ref.
    EXPECT_EQ(withResult(41), 0);
    EXPECT_EQ(factory(), nullptr);
    EXPECT_EQ(log, std::vector<std::string> { "owner" });
    EXPECT_EQ(lambdaCalls, 1);
}

TEST_F(Lifetime, ABoundCallMayDropItsOwnersLastReference)
{
    struct Closer : Object {
        // Points at the test's own Ref, the only lasting strong reference, so close() gives up its
        // object while still running inside it.
        Ref<Closer>* holder = nullptr;
        std::string name = "alive";
        std::string seen;
        void close()
        {
            holder->reset();
            seen = name; // still valid: the call holds the owner
        }
    };
    Ref<Closer> closer = make<Closer>();
    closer->holder = &closer;
    Closer* raw = closer.get();
    std::weak_ptr<Closer> weak = closer;
    auto call = bind(raw, &Closer::close);
    call();
    // The strong reference taken for the call ends with the call, so the object is destroyed by
    // the time call() returns.
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(call.expired());
}

TEST_F(Lifetime, OwnerBoundTimersStopWhenTheirOwnerGoes)
{
    auto owner = make<LifetimeRecorder>(&log, "tick");
    utils::setInterval(owner.get(), &LifetimeRecorder::onNothing, 100);
    utils::setTimeout(owner.get(), [&] { log.push_back("once"); }, 250);
    // The interval of 100 fires at 100 and 200, giving two ticks; the timeout at 250 is still
    // pending when the owner goes.
    loop().advance(200);
    EXPECT_EQ(log, (std::vector<std::string> { "tick", "tick" }));
    owner.reset();
    loop().advance(1000);
    // Advancing from 200 to 1200 passes the timeout and ten more interval steps, yet nothing is
    // added to the log.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Lifetime, ASubscriptionRemovesItselfAndOutlivesItsSource)
{
    auto source = make<EventDispatcher>();
    auto owner = make<LifetimeRecorder>(&log, "heard");
    {
        Subscription subscription(*source, "x", listener(owner.get(), &LifetimeRecorder::onNothing));
        EXPECT_TRUE(subscription.active());
        Event e("x");
        source->dispatchEvent(e);
    }
    // Leaving the scope destroyed the subscription, which took its listener off the source
    // although owner and source both live on.
    EXPECT_FALSE(source->hasEventListener("x"));

    Subscription moved;
    {
        Subscription first(*source, "x", listener(owner.get(), &LifetimeRecorder::onNothing));
        // The move hands over the duty to unsubscribe, so destroying the emptied first must leave
        // the listener in place.
        moved = std::move(first);
    }
    EXPECT_TRUE(source->hasEventListener("x"));
    source.reset();
    EXPECT_FALSE(moved.active());
    // Resetting after the source is gone must not reach into the destroyed dispatcher.
    moved.reset();
    EXPECT_EQ(log, std::vector<std::string> { "heard" });
}

TEST_F(Lifetime, GuardedReportsEachErrorOncePerPhaseAndGoesOn)
{
    std::vector<std::string> lines;
    setTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    int after = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The same message in the same phase fails 60 times but is logged once; the false result
        // still tells the caller about each failure.
        EXPECT_FALSE(guarded([] { throw std::runtime_error("boom"); }, "render"));
        ++after;
    }
    // Phase and message together decide what counts as already reported: a known message in a new
    // phase is logged, and so is a new message in a known phase.
    guarded([] { throw std::runtime_error("boom"); }, "touch");
    guarded([] { throw std::runtime_error("other"); }, "render");
    EXPECT_TRUE(guarded([] {}, "render"));
    EXPECT_EQ(after, 60);
    EXPECT_EQ(lines, (std::vector<std::string> { "Uncaught error in render: boom", "Uncaught error in touch: boom",
                         "Uncaught error in render: other" }));
}

// The reset list clears in reverse order of registration and survives a failing reset.
TEST_F(Lifetime, ResetListRunsLaterRegistrationsFirst)
{
    // Static because the registered callbacks capture nothing and can still be called after this
    // test ends; a null pointer turns them into no-ops.
    static std::vector<std::string>* order = nullptr;
    // Keeps a repeated run in the same process from registering the three callbacks again.
    static bool registered = false;
    std::vector<std::string> seen;
    order = &seen;
    if (!registered) {
        registered = true;
        registerSingletonReset([] {
            if (order)
                order->push_back("earlier");
        });
        registerSingletonReset([] {
            if (order)
                throw std::runtime_error("failing reset");
        });
        registerSingletonReset([] {
            if (order)
                order->push_back("later");
        });
    }
    setTraceSink([](std::string_view) {});
    resetSingletons();
    // Cleared before seen goes out of scope, so that a later reset does not write to a dead
    // vector.
    order = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string> { "later", "earlier" }));
}
