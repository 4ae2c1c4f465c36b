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

// Holders of removed bound members kept per type: enough for the few owners that come and
// go on one type, such as the scrollers of a page on the stage's touches.
constexpr size_t kKeptRemovedListeners = 4;

}

EventDispatcher::~EventDispatcher() = default;

EventDispatcher::TypeEntry* EventDispatcher::findEntry(std::string_view type) const
{
    if (!mEventListeners)
        return nullptr;
    for (TypeEntry& entry : mEventListeners->entries) {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

template <class Pred>
void EventDispatcher::removeFrom(TypeEntry& entry, Pred pred)
{
    ListenerList& list = *entry.listeners;
    auto first = std::find_if(list.begin(), list.end(), [&](const Holder& l) { return pred(*l); });
    if (first == list.end())
        return;
    if (entry.listeners.use_count() == 1) {
        // No dispatch walks the list: close the gaps in place.
        auto kept = first;
        for (auto it = first; it != list.end(); ++it) {
            if (pred(**it))
                keepRemoved(entry, *it);
            else if (kept != it)
                *kept++ = std::move(*it);
            else
                ++kept;
        }
        list.erase(kept, list.end());
        return;
    }
    // A dispatch walks the list: the edited copy replaces it, and the walked list becomes the
    // spare once that dispatch is over.
    std::shared_ptr<ListenerList> next;
    if (entry.spare && entry.spare.use_count() == 1) {
        next = std::move(entry.spare);
        next->clear();
    } else {
        next = std::make_shared<ListenerList>();
    }
    next->reserve(list.size());
    for (const Holder& l : list) {
        if (pred(*l))
            keepRemoved(entry, l);
        else
            next->push_back(l);
    }
    entry.spare = std::move(entry.listeners);
    entry.listeners = std::move(next);
    ++mEventListeners->copies;
}

void EventDispatcher::keepRemoved(TypeEntry& entry, const Holder& holder)
{
    // A listener holding more than its object's address is let go at once: its removal is
    // what releases what it holds.
    if (!holder->isBoundMember() || holder->expired())
        return;
    ListenerList& kept = entry.removed;
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const Holder& h) { return h->expired() || *h == *holder; }),
        kept.end());
    if (kept.size() >= kKeptRemovedListeners)
        kept.erase(kept.begin());
    if (kept.capacity() == 0)
        kept.reserve(kKeptRemovedListeners);
    kept.push_back(holder);
}

EventDispatcher::Holder EventDispatcher::holderFor(TypeEntry& entry, const runtime::Listener& listener)
{
    ListenerList& kept = entry.removed;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (**it == listener) {
            Holder holder = std::move(*it);
            kept.erase(it);
            return holder;
        }
    }
    return std::make_shared<const runtime::Listener>(listener);
}

void EventDispatcher::noteEnterFrameListening()
{
    const TypeEntry* entry = findEntry(Event::ENTER_FRAME);
    const bool listening = entry && !entry->listeners->empty();
    // Listening, or having listened, made the listeners.
    if (listening == (mEventListeners && mEventListeners->listensForEnterFrame))
        return;
    mEventListeners->listensForEnterFrame = listening;
    enterFrameListeningChanged(listening);
}

void EventDispatcher::addEventListener(std::string_view type, const runtime::Listener& listener)
{
    if (!mEventListeners)
        mEventListeners = std::make_unique<Listeners>();
    TypeEntry* entry = findEntry(type);
    if (!entry) {
        mEventListeners->entries.push_back(TypeEntry { std::string(type), std::make_shared<ListenerList>(), nullptr, {} });
        entry = &mEventListeners->entries.back();
    } else {
        removeFrom(*entry, [](const runtime::Listener& l) { return l.expired(); });
    }
    auto& list = *entry->listeners;
    bool present = std::any_of(list.begin(), list.end(), [&](const Holder& l) { return *l == listener; });
    if (!present)
        list.push_back(holderFor(*entry, listener));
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
    for (TypeEntry& entry : mEventListeners->entries)
        removeFrom(entry, [&](const runtime::Listener& l) { return l.isBoundTo(owner); });
    noteEnterFrameListening();
}

void EventDispatcher::removeEventListeners(std::string_view type)
{
    // The entries stay, emptied, so that a pooled object registering again allocates nothing.
    if (mEventListeners) {
        for (TypeEntry& entry : mEventListeners->entries) {
            if (type.empty() || entry.type == type)
                removeFrom(entry, [](const runtime::Listener&) { return true; });
        }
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
    const uint32_t copiesBefore = mEventListeners->copies;
    bool sawExpired = false;
    bool stopped = false;
    for (size_t i = 0; i < n; ++i) {
        Holder listener = (*list)[i];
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
    list.reset();
    // A listener may have removed the type meanwhile, so look it up again.
    if (sawExpired || mEventListeners->copies != copiesBefore) {
        if (TypeEntry* current = findEntry(event.type())) {
            if (sawExpired)
                removeFrom(*current, [](const runtime::Listener& l) { return l.expired(); });
            // The list this dispatch walked, if a removal replaced it: what it holds goes now.
            if (current->spare && current->spare.use_count() == 1)
                current->spare->clear();
        }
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
