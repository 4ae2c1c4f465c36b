#pragma once

#include <string>

namespace runtime::ui {

// The pointer. Headless hosts report no cursor unless a test says otherwise.
class Mouse {
public:
    static bool supportsCursor();
    static void setSupportsCursor(bool value);
    // "auto", "arrow", "button", "hand", "ibeam".
    static std::string cursor();
    static void setCursor(const std::string& value);
    static void hide();
    static void show();
};

}
