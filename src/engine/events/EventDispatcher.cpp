#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "runtime/Errors.h"

namespace engine::events {

namespace {

// A bubble chain keeps every dispatcher on it alive until the dispatch is over, since a
// listener may detach and drop any of them.
struct ChainLink {
    EventDispatcher* dispatcher;
    runtime::Ref<runtime::Object> keepAlive;
};
using BubbleChain = std::vector<ChainLink>;

// Emptied chains with their capacity kept, so nested bubbling dispatches allocate nothing
// in the steady state.
std::vector<BubbleChain>& bubbleChains()
{
    static std::vector<BubbleChain> chains;
    return chains;
}

}

EventDispatcher::~EventDispatcher() = default;

EventDispatcher::TypeEntry* EventDispatcher::findEntry(std::string_view type) const
{
    if (!mEventListeners)
        return nullptr;
    for (TypeEntry& entry : *mEventListeners) {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

template <class Pred>
void EventDispatcher::removeFrom(TypeEntry& entry, Pred pred)
{
    const ListenerList& list = *entry.listeners;
    if (std::none_of(list.begin(), list.end(), [&](const auto& l) { return pred(*l); }))
        return;
    auto next = std::make_shared<ListenerList>();
    next->reserve(list.size());
    for (const auto& l : list) {
        if (!pred(*l))
            next->push_back(l);
    }
    entry.listeners = std::move(next);
}

void EventDispatcher::noteEnterFrameListening()
{
    const TypeEntry* entry = findEntry(Event::ENTER_FRAME);
    const bool listening = entry && !entry->listeners->empty();
    if (listening == mListensForEnterFrame)
        return;
    mListensForEnterFrame = listening;
    enterFrameListeningChanged(listening);
}

void EventDispatcher::addEventListener(std::string_view type, const runtime::Listener& listener)
{
    if (!mEventListeners)
        mEventListeners = std::make_unique<std::vector<TypeEntry>>();
    TypeEntry* entry = findEntry(type);
    if (!entry) {
        auto list = std::make_shared<ListenerList>();
        list->push_back(std::make_shared<const runtime::Listener>(listener));
        mEventListeners->push_back(TypeEntry { std::string(type), std::move(list) });
    } else {
        removeFrom(*entry, [](const runtime::Listener& l) { return l.expired(); });
        auto& list = *entry->listeners;
        bool present = std::any_of(list.begin(), list.end(), [&](const auto& l) { return *l == listener; });
        if (!present)
            list.push_back(std::make_shared<const runtime::Listener>(listener));
    }
    noteEnterFrameListening();
}

void EventDispatcher::removeEventListener(std::string_view type, const runtime::Listener& listener)
{
    if (TypeEntry* entry = findEntry(type)) {
        removeFrom(*entry, [&](const runtime::Listener& l) { return l == listener; });
        noteEnterFrameListening();
    }
}

void EventDispatcher::removeEventListenersOf(const runtime::Object& owner)
{
    if (!mEventListeners)
        return;
    for (TypeEntry& entry : *mEventListeners)
        removeFrom(entry, [&](const runtime::Listener& l) { return l.isBoundTo(owner); });
    noteEnterFrameListening();
}

void EventDispatcher::removeEventListeners(std::string_view type)
{
    if (type.empty()) {
        mEventListeners.reset();
    } else if (mEventListeners) {
        auto& entries = *mEventListeners;
        entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const TypeEntry& e) { return e.type == type; }),
            entries.end());
    }
    noteEnterFrameListening();
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    TypeEntry* entry = findEntry(type);
    return entry && !entry->listeners->empty();
}

void EventDispatcher::dispatchEvent(const runtime::Ref<Event>& event)
{
    if (!event)
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    dispatchEvent(*event);
}

void EventDispatcher::dispatchEvent(Event& event)
{
    if (!event.bubbles() && !findEntry(event.type()))
        return;
    runtime::Ref<runtime::Object> keepAlive = selfRef();
    EventDispatcher* previousTarget = event.target();
    event.setTarget(this);
    if (event.bubbles())
        bubbleEvent(event);
    else
        invokeEvent(event);
    if (previousTarget)
        event.setTarget(previousTarget);
}

bool EventDispatcher::invokeEvent(Event& event)
{
    TypeEntry* entry = findEntry(event.type());
    if (!entry)
        return false;
    // The list as it is now: removals during the calls replace it, additions land beyond n.
    std::shared_ptr<ListenerList> list = entry->listeners;
    const size_t n = list->size();
    if (n == 0)
        return false;
    runtime::Ref<runtime::Object> keepAlive = selfRef();
    event.setCurrentTarget(this);
    bool sawExpired = false;
    bool stopped = false;
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<const runtime::Listener> listener = (*list)[i];
        if (listener->expired()) {
            sawExpired = true;
            continue;
        }
        (*listener)(&event, event.data());
        if (event.stopsImmediatePropagation()) {
            stopped = true;
            break;
        }
    }
    // A listener may have removed the type meanwhile, so look it up again.
    if (sawExpired) {
        if (TypeEntry* current = findEntry(event.type()))
            removeFrom(*current, [](const runtime::Listener& l) { return l.expired(); });
        noteEnterFrameListening();
    }
    return stopped || event.stopsPropagation();
}

void EventDispatcher::bubbleEvent(Event& event)
{
    auto& pool = bubbleChains();
    BubbleChain chain;
    if (!pool.empty()) {
        chain = std::move(pool.back());
        pool.pop_back();
    }
    for (EventDispatcher* d = this; d; d = d->bubbleParent())
        chain.push_back(ChainLink { d, d->selfRef() });
    for (const ChainLink& link : chain) {
        if (link.dispatcher->invokeEvent(event))
            break;
    }
    chain.clear();
    pool.push_back(std::move(chain));
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, const runtime::Value& data)
{
    if (!bubbles && !hasEventListener(type))
        return;
    runtime::Ref<Event> event = Event::fromPool(type, bubbles, data);
    dispatchEvent(*event);
    Event::toPool(std::move(event));
}

}
