/*
 * Carries one key press or release from whoever creates it to its listeners, as values fixed at
 * construction and read back through getters. The key code is stored twice, as the event's data
 * and in its own field, so both ways of reading it agree.
 */
#pragma once

#include <cstdint>

#include "engine/events/Event.h"

namespace engine::events {

// A key going down or up on the stage; its data is the key code. Never bubbles.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_UP = "keyUp";
    static constexpr const char* KEY_DOWN = "keyDown";

    // The arguments take ctrl before alt, while the fields are declared alt first. All three flags
    // are plain bools, so a swapped pair at a call site compiles without complaint.
    explicit KeyboardEvent(std::string_view type, uint32_t charCode = 0, uint32_t keyCode = 0, uint32_t keyLocation = 0,
        bool ctrlKey = false, bool altKey = false, bool shiftKey = false)
        : Event(type, false, keyCode), mCharCode(charCode), mKeyCode(keyCode), mKeyLocation(keyLocation), mAltKey(altKey),
          mCtrlKey(ctrlKey), mShiftKey(shiftKey)
    {
    }

    std::string className() const override { return "engine.events::KeyboardEvent"; }

    uint32_t charCode() const { return mCharCode; }
    uint32_t keyCode() const { return mKeyCode; }
    uint32_t keyLocation() const { return mKeyLocation; }
    bool altKey() const { return mAltKey; }
    bool ctrlKey() const { return mCtrlKey; }
    bool shiftKey() const { return mShiftKey; }

private:
    uint32_t mCharCode;
    uint32_t mKeyCode;
    uint32_t mKeyLocation;
    bool mAltKey;
    bool mCtrlKey;
    bool mShiftKey;
};

}
