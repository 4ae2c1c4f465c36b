#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Listener.h"
#include "runtime/events/Event.h"

namespace runtime::events {

// The platform's dispatcher. Listeners of one type run by priority (higher first), then in
// the order added. Listeners added during a dispatch wait for the next one; listeners
// removed during a dispatch are not called. Every registration holds its object weakly, and
// registrations whose object is gone are dropped on the next add and after a dispatch.
class EventDispatcher : public Object {
public:
    EventDispatcher() = default;
    // A dispatcher that reports `target` as the events' target (for wrapped dispatchers).
    explicit EventDispatcher(EventDispatcher* target) : mTargetOverride(target) {}
    ~EventDispatcher() override;

    std::string className() const override { return "runtime.events::EventDispatcher"; }

    void addEventListener(std::string_view type, Listener listener, bool useCapture = false, int priority = 0,
        bool useWeakReference = false);
    void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false);
    bool hasEventListener(std::string_view type) const;
    // Whether this object or (for display objects) an ancestor listens.
    virtual bool willTrigger(std::string_view type) const { return hasEventListener(type); }
    // Returns false when a cancelable event was prevented.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEvent(const Ref<Event>& event) { return dispatchEvent(*event); }
    void removeAllEventListeners();
    // Removes every listener bound to `owner`, of every type.
    void removeEventListenersOf(const Object& owner);

protected:
    // Runs this object's listeners of one phase (used by dispatchers with a parent chain).
    void invokeListeners(Event& event, bool capturePhase);
    static void setEventPhase(Event& event, int phase) { event.mEventPhase = phase; }
    static void setEventTarget(Event& event, EventDispatcher* target) { event.mTarget = target; }

private:
    struct Entry {
        std::string type;
        Listener listener;
        int priority = 0;
        bool capture = false;
        bool removed = false;
    };
    // Shared with dispatches in flight, which walk the list they started with; while one is
    // shared that way a change copies it, otherwise it is edited in place.
    using EntryList = std::vector<std::shared_ptr<Entry>>;
    EntryList& writableEntries();
    template <class Pred>
    void removeEntries(Pred pred);

    std::shared_ptr<EntryList> mEntries;
    EventDispatcher* mTargetOverride = nullptr;
};

}
