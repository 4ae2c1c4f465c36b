#include "runtime/ui/Multitouch.h"

#include "runtime/Singletons.h"

namespace runtime::ui {

namespace {

struct State {
    std::string inputMode = "gesture";
    bool supportsTouchEvents = false;
};

State& state()
{
    static State& s = [] () -> State& {
        static State state;
        registerSingletonReset([] { state = State {}; });
        return state;
    }();
    return s;
}

}

std::string Multitouch::inputMode() { return state().inputMode; }

void Multitouch::setInputMode(const std::string& value)
{
    if (value == "none" || value == "touchPoint" || value == "gesture")
        state().inputMode = value;
}

bool Multitouch::supportsTouchEvents() { return state().supportsTouchEvents; }
void Multitouch::setSupportsTouchEvents(bool value) { state().supportsTouchEvents = value; }
int Multitouch::maxTouchPoints() { return state().supportsTouchEvents ? 10 : 0; }

}
