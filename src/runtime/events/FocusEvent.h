/*
 * Reports a move of focus along with the object at its other end: Stage passes the object gaining
 * focus with focusOut and the one losing it with focusIn.
 */
#pragma once

#include "runtime/events/Event.h"

namespace runtime::events {

class FocusEvent : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* KEY_FOCUS_CHANGE = "keyFocusChange";
    static constexpr const char* MOUSE_FOCUS_CHANGE = "mouseFocusChange";

    explicit FocusEvent(std::string type, bool bubbles = true, bool cancelable = false, Object* relatedObject = nullptr)
        : Event(std::move(type), bubbles, cancelable), mRelatedObject(relatedObject) {}

    std::string className() const override { return "runtime.events::FocusEvent"; }

    Object* relatedObject() const { return mRelatedObject; }

private:
    /* Not owned, and null when there is no object at the other end. */
    Object* mRelatedObject;
};

}
