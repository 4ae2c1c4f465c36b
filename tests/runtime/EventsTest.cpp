/*
 * Checks the order in which EventDispatcher calls its listeners and what happens when that set
 * changes, even in the middle of a dispatch. Listeners append to a log vector local to each test,
 * so one comparison covers both who was called and in what order. A log is cleared before a
 * dispatcher is used for a second round.
 */
#include <gtest/gtest.h>

#include "runtime/events/EventDispatcher.h"

using namespace runtime;
using namespace runtime::events;

namespace {

// The log is borrowed, so it has to outlive the recorder. The three handlers differ in signature,
// and listener() has to bind them alike.
struct EventRecorder : Object {
    std::vector<std::string>* log;
    std::string name;
    EventRecorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void onEvent(Event& e) { log->push_back(name + ":" + e.type()); }
    void onNothing() { log->push_back(name); }
    void onWithData(Event*, const Value&) { log->push_back(name + "+data"); }
};

}

TEST(EventDispatcher, PriorityOrderThenInsertionAndDuplicatesAreOne)
{
    std::vector<std::string> log;
    auto d = make<EventDispatcher>();
    EventRecorder a(&log, "a"), b(&log, "b"), c(&log, "c");
    d->addEventListener("x", listener(&a, &EventRecorder::onNothing));
    // Priority 5 beats the default, so b runs first although it was added second.
    d->addEventListener("x", listener(&b, &EventRecorder::onNothing), false, 5);
    d->addEventListener("x", listener(&c, &EventRecorder::onWithData));
    // Adding the same object and method again neither calls a twice nor moves it behind c.
    d->addEventListener("x", listener(&a, &EventRecorder::onNothing));
    Event e("x");
    d->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string> { "b", "a", "c+data" }));

    log.clear();
    // A newly built listener matches the one added earlier, since both name the same object and
    // method.
    d->removeEventListener("x", listener(&a, &EventRecorder::onNothing));
    d->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string> { "b", "c+data" }));
}

TEST(EventDispatcher, RemovalDuringDispatchAndStopImmediate)
{
    std::vector<std::string> log;
    auto d = make<EventDispatcher>();
    EventRecorder second(&log, "second");
    Listener remover = Listener::fn([&](Event&) {
        log.push_back("first");
        // The second listener is still waiting its turn here, so the removal has to count for the
        // dispatch already running.
        d->removeEventListener("x", listener(&second, &EventRecorder::onNothing));
    });
    d->addEventListener("x", remover);
    d->addEventListener("x", listener(&second, &EventRecorder::onNothing));
    Event e("x");
    d->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string> { "first" }));

    log.clear();
    d->removeEventListener("x", remover);
    d->addEventListener("x", Listener::fn([&](Event& ev) { log.push_back("stopper"); ev.stopImmediatePropagation(); }), false, 1);
    // The first dispatch removed this listener, so it is added again; at the default priority it
    // comes after the stopper.
    d->addEventListener("x", listener(&second, &EventRecorder::onNothing));
    Event e2("x");
    d->dispatchEvent(e2);
    EXPECT_EQ(log, (std::vector<std::string> { "stopper" }));
}

TEST(EventDispatcher, ListenerOfDestroyedObjectIsSkipped)
{
    std::vector<std::string> log;
    auto d = make<EventDispatcher>();
    {
        // The object's one Ref ends with this block. The dispatcher must not keep the object alive
        // or call into it afterwards; otherwise the log would hold "gone:x".
        auto gone = make<EventRecorder>(&log, "gone");
        d->addEventListener("x", listener(gone.get(), &EventRecorder::onEvent));
    }
    Event e("x");
    d->dispatchEvent(e);
    EXPECT_TRUE(log.empty());
}
