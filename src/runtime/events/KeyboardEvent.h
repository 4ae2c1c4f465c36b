/*
 * Carries one key action with its codes and modifier state. The constructor fills everything, and
 * only the key code can be changed afterwards. When a listener calls preventDefault(),
 * dispatchEvent returns false, which is how the sender learns that it should not go on.
 */
#pragma once

#include <cstdint>

#include "runtime/events/Event.h"

namespace runtime::events {

// A native key event. Cancelable, so that a listener may keep the platform from acting on
// the back key with preventDefault().
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, uint32_t charCode = 0, uint32_t keyCode = 0, uint32_t keyLocation = 0,
        bool ctrlKey = false, bool altKey = false, bool shiftKey = false, bool bubbles = true, bool cancelable = true)
        : Event(std::move(type), bubbles, cancelable), mCharCode(charCode), mKeyCode(keyCode),
          mKeyLocation(keyLocation), mCtrlKey(ctrlKey), mAltKey(altKey), mShiftKey(shiftKey) {}

    std::string className() const override { return "runtime.events::KeyboardEvent"; }

    uint32_t charCode() const { return mCharCode; }
    uint32_t keyCode() const { return mKeyCode; }
    // The event is shared by all listeners of a dispatch, so a new code set by one is what the
    // later ones read.
    void setKeyCode(uint32_t value) { mKeyCode = value; }
    uint32_t keyLocation() const { return mKeyLocation; }
    bool ctrlKey() const { return mCtrlKey; }
    bool altKey() const { return mAltKey; }
    bool shiftKey() const { return mShiftKey; }

private:
    uint32_t mCharCode;
    uint32_t mKeyCode;
    uint32_t mKeyLocation;
    bool mCtrlKey;
    bool mAltKey;
    bool mShiftKey;
};

}
