/*
 * Carries a type, a data value and the state of a dispatch. The dispatcher sets the target and, at
 * each object whose listeners it calls, the current target; it then reads the stop flags to decide
 * whether to go on. Since reset restores a fresh state, one object can serve many dispatches,
 * which the static pool relies on.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Object.h"

namespace engine::events {

class EventDispatcher;

// A typed event of the engine. Events sent with dispatchEventWith come from a pool and go
// back to it after the dispatch, so a listener must not keep them.
class Event : public runtime::Object {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* FLATTEN = "flatten";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* GPU_CONTEXT_CREATE = "gpuContextCreate";
    static constexpr const char* ROOT_CREATED = "rootCreated";
    static constexpr const char* REMOVE_FROM_JUGGLER = "removeFromJuggler";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* SELECT = "select";

    explicit Event(std::string_view type, bool bubbles = false, runtime::Value data = {});

    std::string className() const override { return "engine.events::Event"; }

    // The remaining listeners of the current object still run; only the climb to its bubble parent
    // ends.
    void stopPropagation() { mStopsPropagation = true; }
    // Sets both flags, so the listener loop breaks after the current call and the bubbling ends
    // too.
    void stopImmediatePropagation() { mStopsPropagation = mStopsImmediatePropagation = true; }
    virtual std::string toString() const;

    bool bubbles() const { return mBubbles; }
    EventDispatcher* target() const { return mTarget; }
    // Moves up the chain while an event bubbles, whereas target stays at the object that
    // dispatched it.
    EventDispatcher* currentTarget() const { return mCurrentTarget; }
    // The referenced text changes when the event is reset, so copy it to keep it beyond the
    // dispatch.
    const std::string& type() const { return mType; }
    const runtime::Value& data() const { return mData; }

    // Engine-internal: the dispatchers and pools set these.
    void setTarget(EventDispatcher* target) { mTarget = target; }
    void setCurrentTarget(EventDispatcher* target) { mCurrentTarget = target; }
    void setData(runtime::Value data) { mData = std::move(data); }
    bool stopsPropagation() const { return mStopsPropagation; }
    bool stopsImmediatePropagation() const { return mStopsImmediatePropagation; }
    Event& reset(std::string_view type, bool bubbles = false, runtime::Value data = {});

    static runtime::Ref<Event> fromPool(std::string_view type, bool bubbles = false, runtime::Value data = {});
    // Keeps the type and the stop flags; fromPool's reset clears them.
    static void toPool(runtime::Ref<Event> event);

private:
    // Neither pointer owns its dispatcher; the dispatch itself holds references while listeners
    // run.
    EventDispatcher* mTarget = nullptr;
    EventDispatcher* mCurrentTarget = nullptr;
    std::string mType;
    bool mBubbles;
    bool mStopsPropagation = false;
    bool mStopsImmediatePropagation = false;
    runtime::Value mData;

    // Holds idle events only, so nested dispatches never share one. With one event pooled, an
    // outer dispatch takes it and an inner one makes a second; afterwards two are pooled.
    static std::vector<runtime::Ref<Event>>& pool();
};

}
