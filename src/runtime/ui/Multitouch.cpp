/*
 * Stores the touch settings in one process-wide state, which a registered reset puts back to its
 * defaults. Nothing here detects hardware: touch support is whatever was last set.
 */
#include "runtime/ui/Multitouch.h"

#include "runtime/Singletons.h"

namespace runtime::ui {

namespace {

struct TouchState {
    std::string inputMode = "gesture";
    bool supportsTouchEvents = false;
};

TouchState& touchState()
{
    static TouchState& s = [] () -> TouchState& {
        static TouchState state;
        registerSingletonReset([] { state = TouchState {}; });
        return state;
    }();
    return s;
}

}

std::string Multitouch::inputMode() { return touchState().inputMode; }

void Multitouch::setInputMode(const std::string& value)
{
    // Any other string is ignored and the previous mode stays.
    if (value == "none" || value == "touchPoint" || value == "gesture")
        touchState().inputMode = value;
}

bool Multitouch::supportsTouchEvents() { return touchState().supportsTouchEvents; }
void Multitouch::setSupportsTouchEvents(bool value) { touchState().supportsTouchEvents = value; }
// Follows the support flag: 10 when set, otherwise 0.
int Multitouch::maxTouchPoints() { return touchState().supportsTouchEvents ? 10 : 0; }

}
