#pragma once

#include <string>

namespace runtime::ui {

class Multitouch {
public:
    // "none" (touches arrive as mouse events), "touchPoint" or "gesture".
    static std::string inputMode();
    static void setInputMode(const std::string& value);
    static bool supportsTouchEvents();
    static void setSupportsTouchEvents(bool value);
    static int maxTouchPoints();
};

}
