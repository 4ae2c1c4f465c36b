#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "runtime/Listener.h"

namespace engine::events {

// The engine's dispatcher: listeners per type in the order added, bubbling along the
// display parent chain. Removal replaces a type's listener list instead of editing it, so a
// dispatch in progress walks the list it started with; additions append in place and wait
// for the next dispatch. Listeners whose object is gone are dropped when a listener of their
// type is added and after a dispatch of their type.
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
    using ListenerList = std::vector<std::shared_ptr<const runtime::Listener>>;
    struct TypeEntry {
        std::string type;
        std::shared_ptr<ListenerList> listeners;
    };

    TypeEntry* findEntry(std::string_view type) const;
    // Replaces the type's list by one without the matching listeners, if any match.
    template <class Pred>
    static void removeFrom(TypeEntry& entry, Pred pred);

    // Tells the hook when the enter-frame answer of hasEventListener changed.
    void noteEnterFrameListening();

    std::unique_ptr<std::vector<TypeEntry>> mEventListeners;
    bool mListensForEnterFrame = false;
};

}
