#pragma once

#include <string_view>
#include "runtime/Forward.h"

namespace runtime::text {

// Typing into the focused native input field. The host calls text() for every piece of
// text input (already composed, UTF-8) and key() after it dispatched a "keyDown" that no
// listener prevented; both act on the stage's focus when it is an input text field.
class TextInput {
public:
    TextInput() = delete;

    static void text(std::string_view utf8);
    static void key(events::KeyboardEvent& event);
    // Whether an input field has the focus (the host may then start the platform's text
    // input, e.g. an on-screen keyboard).
    static bool active();
};

}
