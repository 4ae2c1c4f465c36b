/*
 * Spells the three mode strings that Multitouch::setInputMode() accepts.
 */
#pragma once

namespace runtime::ui {

class MultitouchInputMode {
public:
    static constexpr const char* GESTURE = "gesture";
    static constexpr const char* NONE = "none";
    static constexpr const char* TOUCH_POINT = "touchPoint";
};

}
