/*
 * The cursor names as constants; Mouse::setCursor() tells button, hand and ibeam from the rest.
 */
#pragma once

namespace runtime::ui {

class MouseCursor {
public:
    static constexpr const char* ARROW = "arrow";
    static constexpr const char* AUTO = "auto";
    static constexpr const char* BUTTON = "button";
    static constexpr const char* HAND = "hand";
    static constexpr const char* IBEAM = "ibeam";
};

}
