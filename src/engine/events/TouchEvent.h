#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/Touch.h"

namespace engine::events {

using TouchList = std::vector<runtime::Ref<Touch>>;

// One pass of the touch processor: every current touch, delivered once to each object on
// the chains of the touches that changed. Listeners tell the touches apart with getTouches.
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    // Shares the list (not a copy): the processor's live list of current touches.
    TouchEvent(std::string_view type, std::shared_ptr<const TouchList> touches, bool shiftKey = false, bool ctrlKey = false,
        bool bubbles = true);
    TouchEvent(std::string_view type, TouchList touches, bool shiftKey = false, bool ctrlKey = false, bool bubbles = true);

    std::string className() const override { return "engine.events::TouchEvent"; }

    // Appends the touches on the target (or its descendants), in the given phase if any.
    TouchList& getTouches(const display::DisplayObject* target, std::string_view phase, TouchList& result) const;
    TouchList getTouches(const display::DisplayObject* target, std::string_view phase = {}) const;
    Touch* getTouch(const display::DisplayObject* target, std::string_view phase = {}) const;
    // Whether a touch on the target is in any phase but "ended".
    bool interactsWith(const display::DisplayObject* target) const;
    // Engine-internal: delivers the event along a chain, skipping objects that heard it already.
    void dispatch(const std::vector<runtime::Ref<EventDispatcher>>& chain);
    // Engine-internal: makes the event new for another pass over the same touch list, keeping
    // its storage (the processor reuses an event no listener kept).
    void restart(bool shiftKey, bool ctrlKey);

    double timestamp() const { return mTimestamp; }
    TouchList touches() const { return *mTouches; }
    bool shiftKey() const { return mShiftKey; }
    bool ctrlKey() const { return mCtrlKey; }

private:
    void takeTimestamp();

    std::shared_ptr<const TouchList> mTouches;
    bool mShiftKey;
    bool mCtrlKey;
    double mTimestamp = -1.0;
    std::vector<EventDispatcher*> mVisitedObjects;
};

}
