#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommonFixture.h"
#include "lumo/common/TimerManager.h"

using lumo::common::TimerManager;
using runtime::Listener;

namespace {

// An owner with a counted callback, as pages register them.
class Counter : public runtime::Object {
public:
    void tick() { ++calls; if (onTick) onTick(); }
    Listener listener() { return Listener(this, &Counter::tick); }
    int calls = 0;
    std::function<void()> onTick;
};

class TimerManagerTest : public common_test::CommonTest {
protected:
    TimerManager& tm() { return TimerManager::getInstance(); }
    void ticks(int n) { loop().advance(100.0 * n); }
};

TEST_F(TimerManagerTest, FlagDecidesWhetherTheFirstCallIsImmediate)
{
    auto now = runtime::make<Counter>(), later = runtime::make<Counter>();
    tm().add(now->listener(), false, 10);
    tm().add(later->listener(), true, 10);
    EXPECT_EQ(now->calls, 1);
    EXPECT_EQ(later->calls, 0);
    ticks(9);
    EXPECT_EQ(later->calls, 0);
    ticks(1);
    EXPECT_EQ(now->calls, 2);
    EXPECT_EQ(later->calls, 1);
    ticks(10);
    EXPECT_EQ(later->calls, 2);
    EXPECT_THROW(TimerManager(), runtime::Error);
}

TEST_F(TimerManagerTest, AddingAgainRenewsTheSameRegistration)
{
    auto c = runtime::make<Counter>();
    tm().add(c->listener(), true, 10);
    ticks(7);
    tm().add(c->listener(), true, 10);
    EXPECT_EQ(tm().size(), 1u);
    ticks(9);
    EXPECT_EQ(c->calls, 0);
    ticks(1);
    EXPECT_EQ(c->calls, 1);
    tm().add(c->listener(), false, 10);
    EXPECT_EQ(c->calls, 2);
    EXPECT_EQ(tm().size(), 1u);
}

// A tick walks its entries by place: the entry that moves up into a place the walk has passed
// (a removal at or before the running one) is not counted on that tick and comes one tick
// later from then on; one removed before the walk reaches it is not run.
TEST_F(TimerManagerTest, ATimerThatRemovesItselfPutsTheNextOffByATick)
{
    auto a = runtime::make<Counter>(), b = runtime::make<Counter>(), c = runtime::make<Counter>();
    tm().add(a->listener(), true, 10);
    tm().add(b->listener(), true, 10);
    tm().add(c->listener(), true, 10);
    a->onTick = [&] { tm().remove(a->listener()); };
    ticks(10);
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 0) << "moved into the place the walk had passed";
    EXPECT_EQ(c->calls, 1);
    ticks(1);
    EXPECT_EQ(b->calls, 1) << "one tick late";
    EXPECT_EQ(c->calls, 1);
    ticks(9);
    EXPECT_EQ(c->calls, 2);
    EXPECT_EQ(b->calls, 1);
    ticks(1);
    EXPECT_EQ(b->calls, 2) << "and every ten ticks after";
}

TEST_F(TimerManagerTest, ARemovalDuringATickSkipsTheEntriesThatMoveUpPastTheWalk)
{
    struct Case {
        int remover, removed;
        std::vector<int> calls; // of the four entries in order, after one tick and after two
        std::vector<int> next;
    };
    const Case cases[] = {
        { 0, 0, { 1, 0, 1, 1 }, { 1, 1, 2, 2 } }, // itself, first: the second moves into its place
        { 2, 0, { 1, 1, 1, 0 }, { 1, 2, 2, 1 } }, // one already run: the last moves past the walk
        { 1, 1, { 1, 1, 0, 1 }, { 2, 1, 1, 2 } }, // itself, in the middle
        { 0, 2, { 1, 1, 0, 1 }, { 2, 2, 0, 2 } }, // one still to come is not run
        { 3, 3, { 1, 1, 1, 1 }, { 2, 2, 2, 1 } }, // itself, last
    };
    for (const Case& c : cases) {
        std::vector<runtime::Ref<Counter>> counters;
        for (int i = 0; i < 4; ++i) {
            counters.push_back(runtime::make<Counter>());
            tm().add(counters.back()->listener(), true, 1);
        }
        Counter* removed = counters[static_cast<size_t>(c.removed)].get();
        counters[static_cast<size_t>(c.remover)]->onTick = [&, removed] { tm().remove(removed->listener()); };
        ticks(1);
        std::vector<int> calls;
        for (auto& counter : counters)
            calls.push_back(counter->calls);
        EXPECT_EQ(calls, c.calls) << c.remover << " removes " << c.removed;
        EXPECT_EQ(tm().size(), 3u);
        for (auto& counter : counters)
            counter->onTick = nullptr;
        ticks(1);
        calls.clear();
        for (auto& counter : counters)
            calls.push_back(counter->calls);
        EXPECT_EQ(calls, c.next) << c.remover << " removes " << c.removed << ", a tick later";
        for (auto& counter : counters)
            tm().remove(counter->listener());
    }
}

TEST_F(TimerManagerTest, EntryAddedDuringATickWaitsForTheNext)
{
    auto a = runtime::make<Counter>(), b = runtime::make<Counter>();
    a->onTick = [&] { tm().add(b->listener(), true, 1); };
    tm().add(a->listener(), true, 1);
    ticks(1);
    EXPECT_EQ(b->calls, 0);
    ticks(1);
    EXPECT_EQ(b->calls, 1);

    // Not even when a removal in the same tick moves it up among the tick's own entries.
    auto c = runtime::make<Counter>(), d = runtime::make<Counter>(), e = runtime::make<Counter>();
    tm().remove(a->listener());
    tm().remove(b->listener());
    tm().add(c->listener(), true, 1);
    tm().add(d->listener(), true, 1);
    c->onTick = [&] {
        tm().add(e->listener(), true, 1);
        tm().remove(c->listener());
    };
    ticks(1);
    EXPECT_EQ(e->calls, 0);
    ticks(1);
    EXPECT_EQ(e->calls, 1);
}

TEST_F(TimerManagerTest, TimerRunsOnlyWhileSomethingIsRegistered)
{
    auto a = runtime::make<Counter>(), zero = runtime::make<Counter>();
    EXPECT_FALSE(tm().running());
    tm().add(zero->listener(), true, 0);
    EXPECT_TRUE(tm().running());
    ticks(50);
    EXPECT_EQ(zero->calls, 0);
    tm().remove(zero->listener());
    EXPECT_FALSE(tm().running());
    tm().remove(a->listener());
    EXPECT_EQ(tm().isExist(a->listener()), nullptr);
    tm().add(a->listener(), true, 2);
    EXPECT_TRUE(tm().running());
    ticks(2);
    EXPECT_EQ(a->calls, 1);
}

TEST_F(TimerManagerTest, RegistrationOfAGoneOwnerIsDroppedUnheard)
{
    auto gone = runtime::make<Counter>();
    int lambdaCalls = 0;
    auto owner = runtime::make<Counter>();
    tm().add(gone->listener(), true, 1);
    tm().add(Listener::fn(owner.get(), [&] { ++lambdaCalls; }), true, 1);
    gone.reset();
    owner.reset();
    ticks(1);
    EXPECT_EQ(lambdaCalls, 0);
    EXPECT_EQ(tm().size(), 0u);
    EXPECT_FALSE(tm().running());
}

TEST_F(TimerManagerTest, ThrowingCallbackIsReportedAndTheTickGoesOn)
{
    auto bad = runtime::make<Counter>(), good = runtime::make<Counter>();
    bad->onTick = [] { throw std::runtime_error("boom"); };
    tm().add(bad->listener(), true, 1);
    tm().add(good->listener(), true, 1);
    ticks(1);
    EXPECT_EQ(good->calls, 1);
    EXPECT_NE(traced.find("boom"), std::string::npos);
    ticks(1);
    EXPECT_EQ(bad->calls, 2);
}

}
