/*
 * Carries one pointer action with its stage position, button state, delta and modifier keys. The
 * constructor fixes all but the modifiers, which start as false; setModifiers must therefore run
 * before the dispatch for listeners to see them. The event bubbles by default but can be prevented
 * only if its creator asks for that.
 */
#pragma once

#include "runtime/events/Event.h"

namespace runtime::events {

// A native pointer event; stage coordinates in native stage pixels.
class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* CLICK = "click";
    static constexpr const char* RIGHT_MOUSE_DOWN = "rightMouseDown";
    static constexpr const char* RIGHT_MOUSE_UP = "rightMouseUp";

    MouseEvent(std::string type, double stageX = 0, double stageY = 0, bool buttonDown = false, int delta = 0,
        bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), mStageX(stageX), mStageY(stageY), mButtonDown(buttonDown), mDelta(delta) {}

    std::string className() const override { return "runtime.events::MouseEvent"; }

    double stageX() const { return mStageX; }
    double stageY() const { return mStageY; }
    // Local coordinates equal stage ones for objects at the stage origin (the stage itself).
    double localX() const { return mStageX; }
    // No offset of the current target is subtracted: a stageY of 80 reads as 80 here too.
    double localY() const { return mStageY; }
    bool buttonDown() const { return mButtonDown; }
    int delta() const { return mDelta; }
    bool ctrlKey() const { return mCtrlKey; }
    bool altKey() const { return mAltKey; }
    bool shiftKey() const { return mShiftKey; }
    // Replaces all three at once, so passing false clears a modifier set earlier.
    void setModifiers(bool ctrl, bool alt, bool shift) { mCtrlKey = ctrl; mAltKey = alt; mShiftKey = shift; }

private:
    double mStageX;
    double mStageY;
    bool mButtonDown;
    int mDelta;
    bool mCtrlKey = false;
    bool mAltKey = false;
    bool mShiftKey = false;
};

}
