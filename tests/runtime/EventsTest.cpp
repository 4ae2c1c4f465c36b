#include <gtest/gtest.h>

#include "runtime/events/EventDispatcher.h"

using namespace runtime;
using namespace runtime::events;

namespace {

struct Recorder : Object {
    std::vector<std::string>* log;
    std::string name;
    Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void onEvent(Event& e) { log->push_back(name + ":" + e.type()); }
    void onNothing() { log->push_back(name); }
    void onWithData(Event*, const Value&) { log->push_back(name + "+data"); }
};

}

TEST(EventDispatcher, PriorityOrderThenInsertionAndDuplicatesAreOne)
{
    std::vector<std::string> log;
    auto d = make<EventDispatcher>();
    Recorder a(&log, "a"), b(&log, "b"), c(&log, "c");
    d->addEventListener("x", listener(&a, &Recorder::onNothing));
    d->addEventListener("x", listener(&b, &Recorder::onNothing), false, 5);
    d->addEventListener("x", listener(&c, &Recorder::onWithData));
    d->addEventListener("x", listener(&a, &Recorder::onNothing));
    Event e("x");
    d->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string> { "b", "a", "c+data" }));

    log.clear();
    d->removeEventListener("x", listener(&a, &Recorder::onNothing));
    d->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string> { "b", "c+data" }));
}

TEST(EventDispatcher, RemovalDuringDispatchAndStopImmediate)
{
    std::vector<std::string> log;
    auto d = make<EventDispatcher>();
    Recorder second(&log, "second");
    Listener remover = Listener::fn([&](Event&) {
        log.push_back("first");
        d->removeEventListener("x", listener(&second, &Recorder::onNothing));
    });
    d->addEventListener("x", remover);
    d->addEventListener("x", listener(&second, &Recorder::onNothing));
    Event e("x");
    d->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string> { "first" }));

    log.clear();
    d->removeEventListener("x", remover);
    d->addEventListener("x", Listener::fn([&](Event& ev) { log.push_back("stopper"); ev.stopImmediatePropagation(); }), false, 1);
    d->addEventListener("x", listener(&second, &Recorder::onNothing));
    Event e2("x");
    d->dispatchEvent(e2);
    EXPECT_EQ(log, (std::vector<std::string> { "stopper" }));
}

TEST(EventDispatcher, ListenerOfDestroyedObjectIsSkipped)
{
    std::vector<std::string> log;
    auto d = make<EventDispatcher>();
    {
        auto gone = make<Recorder>(&log, "gone");
        d->addEventListener("x", listener(gone.get(), &Recorder::onEvent));
    }
    Event e("x");
    d->dispatchEvent(e);
    EXPECT_TRUE(log.empty());
}
