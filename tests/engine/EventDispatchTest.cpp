#include <gtest/gtest.h>

#include "TestObjects.h"
#include "engine/errors/AbstractClassError.h"
#include "engine/events/EnterFrameEvent.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/ResizeEvent.h"
#include "engine/utils/formatString.h"
#include "runtime/Errors.h"
#include "support/ReusedSlot.h"

using namespace engine::events;
using engine::display::Sprite;
using engine_test::Box;
using runtime::Listener;
using runtime::make;
using runtime::Value;

namespace {

struct Recorder : runtime::Object {
    std::vector<std::string> log;
    std::string name;
    explicit Recorder(std::string n = "r") : name(std::move(n)) {}
    void onNothing() { log.push_back(name); }
    void onEvent(Event& e) { log.push_back(name + ":" + e.type()); }
};

}

TEST(FormatString, ReplacesEveryOccurrenceAndKeepsPlaceholdersWithoutArgument)
{
    using engine::utils::formatString;
    EXPECT_EQ(formatString("{0} and {1}, {2}", "A", "B"), "A and B, {2}");
    EXPECT_EQ(formatString("{0}{0}-{1}", 1, true), "11-true");
    EXPECT_EQ(formatString("x={0}", 0.5), "x=0.5");
}

TEST(EventDispatch, SameListenerTwiceIsOneRegistration)
{
    auto d = make<EventDispatcher>();
    Recorder r;
    d->addEventListener("x", runtime::listener(&r, &Recorder::onNothing));
    d->addEventListener("x", runtime::listener(&r, &Recorder::onNothing));
    d->dispatchEventWith("x");
    EXPECT_EQ(r.log.size(), 1u);
}

TEST(EventDispatch, ListenersChangedDuringDispatchTakeEffectNextTime)
{
    auto d = make<EventDispatcher>();
    std::vector<std::string> log;
    Listener later = Listener::fn([&] { log.push_back("later"); });
    Listener added = Listener::fn([&] { log.push_back("added"); });
    Listener first = Listener::fn([&] {
        log.push_back("first");
        d->removeEventListener("x", later);
        d->addEventListener("x", added);
    });
    d->addEventListener("x", first);
    d->addEventListener("x", later);

    d->dispatchEventWith("x");
    EXPECT_EQ(log, (std::vector<std::string> { "first", "later" }));
    log.clear();
    d->dispatchEventWith("x");
    EXPECT_EQ(log, (std::vector<std::string> { "first", "added" }));
}

TEST(EventDispatch, ListenerRemovingItselfAndDroppingItsDispatcherIsSafe)
{
    auto d = make<EventDispatcher>();
    int calls = 0;
    Listener self = Listener::fn([&] {
        ++calls;
        d->removeEventListeners();
        d.reset();
    });
    d->addEventListener("x", self);
    d->addEventListener("x", Listener::fn([&] { ++calls; }));
    Event e("x");
    d->dispatchEvent(e);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(d, nullptr);
}

TEST(EventDispatch, StopPropagationAndStopImmediate)
{
    auto parent = make<Sprite>();
    auto child = make<Box>();
    parent->addChild(child);
    std::vector<std::string> log;
    child->addEventListener("x", Listener::fn([&](Event& e) { log.push_back("c1"); e.stopPropagation(); }));
    child->addEventListener("x", Listener::fn([&] { log.push_back("c2"); }));
    parent->addEventListener("x", Listener::fn([&] { log.push_back("p"); }));
    child->dispatchEventWith("x", true);
    EXPECT_EQ(log, (std::vector<std::string> { "c1", "c2" }));

    log.clear();
    auto child2 = make<Box>();
    parent->addChild(child2);
    child2->addEventListener("x", Listener::fn([&](Event& e) { log.push_back("d1"); e.stopImmediatePropagation(); }));
    child2->addEventListener("x", Listener::fn([&] { log.push_back("d2"); }));
    child2->dispatchEventWith("x", true);
    EXPECT_EQ(log, (std::vector<std::string> { "d1" }));
}

TEST(EventDispatch, BubblesToAncestorsWithTargetAndCurrentTarget)
{
    auto grand = make<Sprite>();
    auto parent = make<Sprite>();
    auto child = make<Box>();
    grand->addChild(parent);
    parent->addChild(child);
    std::vector<std::pair<EventDispatcher*, EventDispatcher*>> seen;
    auto record = Listener::fn([&](Event& e) { seen.emplace_back(e.target(), e.currentTarget()); });
    grand->addEventListener("x", record);
    Event e("x", true);
    child->dispatchEvent(e);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, child.get());
    EXPECT_EQ(seen[0].second, grand.get());
    EXPECT_EQ(e.target(), child.get());
}

TEST(EventDispatch, ChainIsFixedBeforeListenersRun)
{
    auto grand = make<Sprite>();
    auto parent = make<Sprite>();
    auto child = make<Box>();
    grand->addChild(parent);
    parent->addChild(child);
    bool grandHeard = false;
    child->addEventListener("x", Listener::fn([&] { parent->removeFromParent(); }));
    grand->addEventListener("x", Listener::fn([&] { grandHeard = true; }));
    child->dispatchEventWith("x", true);
    EXPECT_TRUE(grandHeard);
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST(EventDispatch, NonBubblingWithoutEntryLeavesTargetButEmptyEntrySetsIt)
{
    auto d = make<EventDispatcher>();
    Event e("x");
    d->dispatchEvent(e);
    EXPECT_EQ(e.target(), nullptr);

    Listener l = Listener::fn([] {});
    d->addEventListener("x", l);
    d->removeEventListener("x", l);
    EXPECT_FALSE(d->hasEventListener("x"));
    d->dispatchEvent(e);
    EXPECT_EQ(e.target(), d.get());
}

TEST(EventDispatch, RemoveEventListenersWithEmptyTypeRemovesAll)
{
    auto d = make<EventDispatcher>();
    d->addEventListener("a", Listener::fn([] {}));
    d->addEventListener("b", Listener::fn([] {}));
    d->removeEventListeners("a");
    EXPECT_FALSE(d->hasEventListener("a"));
    EXPECT_TRUE(d->hasEventListener("b"));
    d->removeEventListeners("");
    EXPECT_FALSE(d->hasEventListener("b"));
}

TEST(EventDispatch, ReDispatchInsideListenerRestoresTarget)
{
    auto a = make<EventDispatcher>();
    auto b = make<EventDispatcher>();
    EventDispatcher* targetAfterInner = nullptr;
    b->addEventListener("x", Listener::fn([] {}));
    a->addEventListener("x", Listener::fn([&](Event& e) {
        b->dispatchEvent(e);
        targetAfterInner = e.target();
    }));
    Event e("x");
    a->dispatchEvent(e);
    EXPECT_EQ(targetAfterInner, a.get());
}

TEST(EventDispatch, PooledEventComesBackClean)
{
    auto e = Event::fromPool("x", true, 5);
    e->stopImmediatePropagation();
    auto d = make<EventDispatcher>();
    e->setTarget(d.get());
    Event* raw = e.get();
    Event::toPool(e);
    auto again = Event::fromPool("y");
    EXPECT_EQ(again.get(), raw);
    EXPECT_FALSE(again->stopsPropagation());
    EXPECT_FALSE(again->stopsImmediatePropagation());
    EXPECT_EQ(again->target(), nullptr);
    EXPECT_EQ(again->type(), "y");
    EXPECT_FALSE(again->bubbles());
    EXPECT_TRUE(again->data().isUndefined());
    EXPECT_THROW(Event::toPool(nullptr), runtime::TypeError);
}

TEST(EventDispatch, TwoParameterListenersReceiveTheData)
{
    auto d = make<EventDispatcher>();
    std::vector<Value> data;
    d->addEventListener("enterFrame", Listener::fn([&](Event*, const Value& v) { data.push_back(v); }));
    d->addEventListener("keyDown", Listener::fn([&](Event*, const Value& v) { data.push_back(v); }));
    d->addEventListener("resize", Listener::fn([&](Event*, const Value& v) { data.push_back(v); }));
    EnterFrameEvent frame("enterFrame", 0.25);
    KeyboardEvent key("keyDown", 65, 13);
    ResizeEvent resize("resize", 320, 480);
    d->dispatchEvent(frame);
    d->dispatchEvent(key);
    d->dispatchEvent(resize);
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0].toNumber(), 0.25);
    EXPECT_EQ(data[1].toNumber(), 13);
    EXPECT_EQ(data[2]["x"].toNumber(), 320);
    EXPECT_EQ(data[2]["y"].toNumber(), 480);
    EXPECT_EQ(frame.passedTime(), 0.25);
    EXPECT_EQ(resize.width(), 320);
    EXPECT_EQ(resize.height(), 480);

    resize.setData("other");
    EXPECT_THROW(resize.width(), runtime::TypeError);
    frame.setData(Value());
    EXPECT_THROW(frame.passedTime(), runtime::TypeError);
}

TEST(EventDispatch, ToStringNamesTheShortClass)
{
    EXPECT_EQ(KeyboardEvent("keyDown").toString(), "[KeyboardEvent type=\"keyDown\" bubbles=false]");
    EXPECT_EQ(Event("added", true).toString(), "[Event type=\"added\" bubbles=true]");
}

TEST(EventDispatch, ListenerOfADestroyedObjectIsSkipped)
{
    auto d = make<EventDispatcher>();
    auto r = make<Recorder>();
    d->addEventListener("x", runtime::listener(r.get(), &Recorder::onNothing));
    r.reset();
    EXPECT_NO_THROW(d->dispatchEventWith("x"));
}

// A freed listener owner's address handed to a new object must not make the new object's
// listener a duplicate of the old one.
TEST(EventDispatch, ANewObjectAtAFreedOnesAddressIsItsOwnListener)
{
    testing_support::ReusedSlot slot;
    auto d = make<EventDispatcher>();
    const void* firstAddress = nullptr;
    {
        auto first = slot.make<Recorder>("first");
        firstAddress = first.get();
        d->addEventListener("x", runtime::listener(first.get(), &Recorder::onNothing));
    }
    auto second = slot.make<Recorder>("second");
    ASSERT_EQ(static_cast<const void*>(second.get()), firstAddress);
    d->addEventListener("x", runtime::listener(second.get(), &Recorder::onNothing));
    d->dispatchEventWith("x");
    EXPECT_EQ(second->log, std::vector<std::string> { "second" });
}

TEST(EventDispatch, RemoveEventListenersOfAndPruningOfGoneOwners)
{
    auto d = make<EventDispatcher>();
    auto a = make<Recorder>("a");
    auto b = make<Recorder>("b");
    d->addEventListener("x", runtime::listener(a.get(), &Recorder::onNothing));
    d->addEventListener("y", runtime::listener(a.get(), &Recorder::onEvent));
    d->addEventListener("x", runtime::listener(b.get(), &Recorder::onNothing));
    d->removeEventListenersOf(*a);
    d->dispatchEventWith("x");
    d->dispatchEventWith("y");
    EXPECT_TRUE(a->log.empty());
    EXPECT_EQ(b->log, std::vector<std::string> { "b" });
    EXPECT_FALSE(d->hasEventListener("y"));

    // A gone owner's entry is dropped after the next dispatch of its type.
    b.reset();
    EXPECT_TRUE(d->hasEventListener("x"));
    d->dispatchEventWith("x");
    EXPECT_FALSE(d->hasEventListener("x"));
}

// Removal is what lets go of what a listener holds, also when a dispatch was walking the list
// or the listener is removed again and again.
TEST(EventDispatch, ARemovedListenerLetsGoOfWhatItHolds)
{
    auto d = make<EventDispatcher>();
    auto owner = make<Recorder>();
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    auto holding = [&] { return Listener::fn(owner.get(), [kept = held] {}); };

    d->addEventListener("x", holding());
    d->removeEventListenersOf(*owner);
    d->addEventListener("x", holding());
    d->removeEventListeners();
    // Removed while a dispatch walks the list: let go once the dispatch is over.
    Listener remover = Listener::fn([&] { d->removeEventListeners("x"); });
    d->addEventListener("x", remover);
    d->addEventListener("x", holding());
    held.reset();
    EXPECT_FALSE(watch.expired());
    d->dispatchEventWith("x");
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(d->hasEventListener("x"));
}

// A bound member taken out and added again runs last, and only while its own object lives:
// an object at a freed one's address does not inherit the freed one's removed registration.
TEST(EventDispatch, AMemberAddedAgainRunsLastAndForItsOwnObjectOnly)
{
    std::vector<std::string> log;
    struct Named : runtime::Object {
        std::vector<std::string>* log;
        std::string name;
        Named(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
        void on() { log->push_back(name); }
    };
    auto d = make<EventDispatcher>();
    auto a = make<Named>(&log, "a");
    auto b = make<Named>(&log, "b");
    d->addEventListener("x", runtime::listener(a.get(), &Named::on));
    d->addEventListener("x", runtime::listener(b.get(), &Named::on));
    d->removeEventListener("x", runtime::listener(a.get(), &Named::on));
    d->addEventListener("x", runtime::listener(a.get(), &Named::on));
    d->dispatchEventWith("x");
    EXPECT_EQ(log, (std::vector<std::string> { "b", "a" }));

    testing_support::ReusedSlot slot;
    {
        auto first = slot.make<Named>(&log, "first");
        d->addEventListener("y", runtime::listener(first.get(), &Named::on));
        d->removeEventListener("y", runtime::listener(first.get(), &Named::on));
    }
    auto second = slot.make<Named>(&log, "second");
    d->addEventListener("y", runtime::listener(second.get(), &Named::on));
    log.clear();
    d->dispatchEventWith("y");
    EXPECT_EQ(log, std::vector<std::string> { "second" });
}
