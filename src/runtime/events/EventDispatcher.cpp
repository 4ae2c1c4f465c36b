/*
 * Keeps one list of listeners, sorted by priority across types, and runs the matching ones for an
 * event. Additions and selective removals go through writableEntries, which copies the list when a
 * running dispatch shares it. A dropped entry is also marked as removed, so a dispatch still
 * walking the older list skips it. dispatchEvent sets the target and phase, then invokeListeners
 * walks the list as it stood at the start.
 */
#include "runtime/events/EventDispatcher.h"

#include <algorithm>

namespace runtime::events {

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

EventDispatcher::EntryList& EventDispatcher::writableEntries()
{
    // A use count above one means a dispatch is walking this list, and inserting or erasing in
    // place would break its iteration. The copy shares the Entry objects themselves.
    if (!mEntries)
        mEntries = std::make_shared<EntryList>();
    else if (mEntries.use_count() > 1)
        mEntries = std::make_shared<EntryList>(*mEntries);
    return *mEntries;
}

template <class Pred>
void EventDispatcher::removeEntries(Pred pred)
{
    // Looks for a match first, so that a removal that changes nothing never copies the list.
    if (!mEntries || std::none_of(mEntries->begin(), mEntries->end(), [&](const auto& e) { return pred(*e); }))
        return;
    EntryList& entries = writableEntries();
    std::erase_if(entries, [&](const auto& e) {
        if (!pred(*e))
            return false;
        // The entry is shared with any older copy of the list, so this flag reaches dispatches in
        // progress.
        e->removed = true;
        return true;
    });
}

void EventDispatcher::addEventListener(std::string_view type, Listener listener, bool useCapture, int priority, bool)
{
    if (!listener || listener.expired())
        return;
    removeEntries([](const Entry& e) { return e.listener.expired(); });
    if (mEntries) {
        for (auto& e : *mEntries) {
            // A repeated registration is ignored even when its priority differs; the first
            // priority stays.
            if (e->type == type && e->capture == useCapture && e->listener == listener)
                return;
        }
    }
    EntryList& entries = writableEntries();
    auto entry = std::make_shared<Entry>(Entry { std::string(type), std::move(listener), priority, useCapture, false });
    // Stops at the first lower priority, so equals keep their order of adding: with 5, 0, 0 in the
    // list, a new 3 goes second and a new 0 goes last.
    auto at = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->priority < priority; });
    entries.insert(at, std::move(entry));
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool useCapture)
{
    removeEntries([&](const Entry& e) { return e.type == type && e.capture == useCapture && e.listener == listener; });
}

void EventDispatcher::removeEventListenersOf(const Object& owner)
{
    removeEntries([&](const Entry& e) { return e.listener.isBoundTo(owner); });
}

void EventDispatcher::removeAllEventListeners()
{
    if (!mEntries)
        return;
    // Marking comes before the reset because a running dispatch holds its own reference to the
    // list and would otherwise go on calling these listeners.
    for (auto& e : *mEntries)
        e->removed = true;
    mEntries.reset();
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    if (!mEntries)
        return false;
    return std::any_of(mEntries->begin(), mEntries->end(), [&](const auto& e) { return e->type == type && !e->listener.expired(); });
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
    bool sawExpired = false;
    for (auto& e : *snapshot) {
        if (e->removed || e->capture != capturePhase || e->type != event.type())
            continue;
        if (e->listener.expired()) {
            sawExpired = true;
            continue;
        }
        e->listener(&event, data);
        if (event.mStopsImmediatePropagation)
            break;
    }
    // Letting go of the snapshot first allows the cleanup below to edit the list in place, unless
    // an outer dispatch still shares it.
    snapshot.reset();
    if (sawExpired)
        removeEntries([](const Entry& e) { return e.listener.expired(); });
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    event.mTarget = mTargetOverride ? mTargetOverride : this;
    event.mEventPhase = 2;
    // Runs only listeners added without useCapture, as this base class has no parent chain to
    // capture through.
    invokeListeners(event, false);
    return !event.isDefaultPrevented();
}

}
