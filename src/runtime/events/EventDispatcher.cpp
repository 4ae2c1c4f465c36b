#include "runtime/events/EventDispatcher.h"

#include <algorithm>

namespace runtime::events {

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListener(std::string_view type, Listener listener, bool useCapture, int priority, bool)
{
    if (!listener)
        return;
    if (!mEntries)
        mEntries = std::make_shared<EntryList>();
    for (auto& e : *mEntries) {
        if (!e->removed && e->type == type && e->capture == useCapture && e->listener == listener)
            return;
    }
    // Copy on write: a dispatch in flight keeps walking the list it started with.
    auto next = std::make_shared<EntryList>(*mEntries);
    auto entry = std::make_shared<Entry>(Entry { std::string(type), std::move(listener), priority, useCapture, false });
    auto at = std::find_if(next->begin(), next->end(), [&](const auto& e) { return e->priority < priority; });
    next->insert(at, std::move(entry));
    mEntries = std::move(next);
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool useCapture)
{
    if (!mEntries)
        return;
    auto next = std::make_shared<EntryList>();
    next->reserve(mEntries->size());
    for (auto& e : *mEntries) {
        if (e->type == type && e->capture == useCapture && e->listener == listener)
            e->removed = true;
        else
            next->push_back(e);
    }
    mEntries = std::move(next);
}

void EventDispatcher::removeAllEventListeners()
{
    if (!mEntries)
        return;
    for (auto& e : *mEntries)
        e->removed = true;
    mEntries.reset();
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    if (!mEntries)
        return false;
    return std::any_of(mEntries->begin(), mEntries->end(), [&](const auto& e) { return e->type == type; });
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase)
{
    if (!mEntries)
        return;
    // Keep ourselves and the list alive while listeners run: one may drop the last reference.
    Ref<Object> keepAlive = selfRef();
    std::shared_ptr<EntryList> snapshot = mEntries;
    event.mCurrentTarget = this;
    Value data;
    for (auto& e : *snapshot) {
        if (e->removed || e->capture != capturePhase || e->type != event.type())
            continue;
        e->listener(&event, data);
        if (event.mStopsImmediatePropagation)
            break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    event.mTarget = mTargetOverride ? mTargetOverride : this;
    event.mEventPhase = 2;
    invokeListeners(event, false);
    return !event.isDefaultPrevented();
}

}
