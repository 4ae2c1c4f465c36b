#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "runtime/Listener.h"

namespace engine::events {

// The engine's dispatcher: listeners per type in the order added, bubbling along the
// display parent chain. A dispatch walks the list as it was when the dispatch began:
// additions append and wait for the next dispatch, and a removal while a dispatch walks the
// list edits a copy instead (otherwise lists are edited in place). Listeners whose object is
// gone are dropped when a listener of their type is added and after a dispatch of their type.
// Adding, removing and dispatching allocate nothing once warm: the copy's storage and the
// holders of removed bound members are kept for the next edit and the next addition.
class EventDispatcher : public runtime::Object {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    std::string className() const override { return "engine.events::EventDispatcher"; }

    virtual void addEventListener(std::string_view type, const runtime::Listener& listener);
    virtual void removeEventListener(std::string_view type, const runtime::Listener& listener);
    // An empty type removes every listener of every type.
    virtual void removeEventListeners(std::string_view type = {});
    // Removes every listener bound to `owner`, of every type.
    void removeEventListenersOf(const runtime::Object& owner);
    virtual void dispatchEvent(Event& event);
    void dispatchEvent(const runtime::Ref<Event>& event);
    // Engine-internal: runs this object's listeners; true when propagation was stopped.
    virtual bool invokeEvent(Event& event);
    // Engine-internal: runs the listeners of this object and its ancestors.
    virtual void bubbleEvent(Event& event);
    virtual void dispatchEventWith(std::string_view type, bool bubbles = false, const runtime::Value& data = {});
    virtual bool hasEventListener(std::string_view type) const;

protected:
    // The next dispatcher up the bubble chain; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Called whenever hasEventListener("enterFrame") turns true or false, so display objects
    // can keep track of which of them the enter-frame broadcast must reach.
    virtual void enterFrameListeningChanged(bool /*listening*/) {}

private:
    // Each listener sits behind its own pointer so that it stays put while it runs, even if
    // it appends to the list it was called from.
    using Holder = std::shared_ptr<const runtime::Listener>;
    using ListenerList = std::vector<Holder>;
    struct TypeEntry {
        std::string type;
        std::shared_ptr<ListenerList> listeners;
        // The list that the last copying removal replaced, emptied once no dispatch walks it;
        // the next copy is built in it.
        std::shared_ptr<ListenerList> spare;
        // Holders of bound members lately removed, reused when the same member is added again.
        ListenerList removed;
    };

    TypeEntry* findEntry(std::string_view type) const;
    // Takes the matching listeners out of the type's list, if any match.
    template <class Pred>
    void removeFrom(TypeEntry& entry, Pred pred);
    static void keepRemoved(TypeEntry& entry, const Holder& holder);
    static Holder holderFor(TypeEntry& entry, const runtime::Listener& listener);

    // Tells the hook when the enter-frame answer of hasEventListener changed.
    void noteEnterFrameListening();

    struct Listeners {
        std::vector<TypeEntry> entries;
        // Counts the lists replaced because a dispatch was walking them.
        uint32_t copies = 0;
        // What hasEventListener("enterFrame") last answered.
        bool listensForEnterFrame = false;
    };

    // Made with the first listener. Nothing follows it, so a display object's own fields fill
    // the rest of the vtable pointer's cache line.
    std::unique_ptr<Listeners> mEventListeners;
};

}
